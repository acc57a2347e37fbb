#!/usr/bin/env bash
# Builds the mirelctl Debian package from a fresh clone of this
# repository's committed HEAD, so that nothing left in the work tree goes
# into it, checks it with lintian (no errors allowed), and copies it into
# OUTPUT (default build/packages). Prints the package's path.
#
#   tools/build-deb.sh [OUTPUT]
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=$(realpath -m "${1:-$source_dir/build/packages}")
"$source_dir/tools/install-deps.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone --quiet "$source_dir" "$work/source"

# Only what the package holds is built: packing installs without building
# the rest of the project (tests, benchmarks).
cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMIREL_BENCHMARKS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$work/build" --target mirelctl mirelctl_documents
(cd "$work/build" && cpack -G DEB -B "$work/packages" >/dev/null)

package=$(find "$work/packages" -maxdepth 1 -name 'mirelctl_*.deb')
[ -n "$package" ] || { echo "build-deb: cpack made no package" >&2; exit 1; }
lintian --fail-on error "$package" >&2
mkdir -p "$output"
cp "$package" "$output/"
echo "$output/$(basename "$package")"
