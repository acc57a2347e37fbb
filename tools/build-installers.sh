#!/usr/bin/env bash
# Builds the Windows installers, one per edition, from a fresh clone:
# installs the Debian packages the build needs when some are missing,
# configures the Windows build and builds its "installers" target only.
# The installers land in build/windows/installers/.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target installers
ls -l build/windows/installers/*-setup.exe
