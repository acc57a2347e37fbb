#!/usr/bin/env bash
# `cmake --install` of the native build into a staging folder: mirelctl,
# its manual page, its bash completion, the udev rule and the package
# documents land where a Linux system looks for them, and each is usable
# there (the page renders, the completion registers for mirelctl).
# Usage: install-test.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/usr" >/dev/null

failures=0
for file in bin/mirelctl share/man/man1/mirelctl.1.gz share/bash-completion/completions/mirelctl \
  lib/udev/rules.d/70-orvo-mirel.rules share/doc/mirelctl/copyright share/doc/mirelctl/changelog.gz; do
  if [ ! -f "$stage/usr/$file" ]; then
    echo "FAIL: $file is not installed"
    failures=$((failures + 1))
  fi
done
if ! zcat "$stage/usr/share/man/man1/mirelctl.1.gz" | groff -man -Tascii -P-cbou 2>&1 |
  grep -q '^EXIT STATUS'; then
  echo "FAIL: the installed manual page does not render with its EXIT STATUS section"
  failures=$((failures + 1))
fi
if ! bash -c 'source "$1" && complete -p mirelctl' _ \
  "$stage/usr/share/bash-completion/completions/mirelctl" | grep -q '_mirelctl mirelctl$'; then
  echo "FAIL: the installed completion does not register for mirelctl"
  failures=$((failures + 1))
fi
if ! "$stage/usr/bin/mirelctl" --version | grep -q '^mirelctl '; then
  echo "FAIL: the installed mirelctl does not run"
  failures=$((failures + 1))
fi

if ((failures)); then exit 1; fi
echo "install: all files in place"
