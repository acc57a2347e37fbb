#!/usr/bin/env bash
# The mirelctl .deb that cpack makes from the native build: what
# `dpkg-deb -c` lists, its dependencies as dpkg-shlibdeps computed them,
# and lintian's verdict (no errors).
# Usage: deb-test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
package=$(find "$out" -maxdepth 1 -name 'mirelctl_*.deb')
[ -n "$package" ] || { echo "FAIL: cpack made no mirelctl package"; exit 1; }

failures=0
contents=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in ./usr/bin/mirelctl ./usr/lib/udev/rules.d/70-orvo-mirel.rules \
  ./usr/share/man/man1/mirelctl.1.gz ./usr/share/bash-completion/completions/mirelctl \
  ./usr/share/doc/mirelctl/copyright ./usr/share/doc/mirelctl/changelog.gz; do
  if ! grep -qxF "$file" <<<"$contents"; then
    echo "FAIL: the package does not hold $file"
    failures=$((failures + 1))
  fi
done
if grep -v '^\./usr/' <<<"$contents" | grep -qv '^\./$'; then
  echo "FAIL: the package holds files outside /usr:"
  grep -v '^\./usr/' <<<"$contents"
  failures=$((failures + 1))
fi
depends=$(dpkg-deb -f "$package" Depends)
if ! grep -q 'libc6 (>= ' <<<"$depends" || ! grep -q 'libstdc++6' <<<"$depends"; then
  echo "FAIL: the dependencies were not computed: '$depends'"
  failures=$((failures + 1))
fi
if ! lintian --fail-on error "$package" 2>/dev/null; then
  echo "FAIL: lintian reports errors"
  failures=$((failures + 1))
fi

if ((failures)); then exit 1; fi
echo "deb: $(basename "$package") holds what it should; lintian reports no errors"
