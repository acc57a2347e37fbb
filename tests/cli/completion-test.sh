#!/usr/bin/env bash
# The bash completion of mirelctl as bash runs it: the command words it
# offers are the commands of the tool's help, function names come from the
# tool, and numbers and file names where the command takes them.
# Usage: completion-test.sh COMPLETION MIRELCTL
set -euo pipefail
completion=$1
mirelctl=$2
# shellcheck disable=SC1090
source "$completion"

failures=0
# complete LINE: the replies for the last word of LINE, sorted, one line.
complete_line() {
  read -r -a COMP_WORDS <<<"$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_WORDS[0]=$mirelctl
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _mirelctl
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

expect() {
  local got
  got=$(complete_line "$1")
  if [[ $got != "$2" ]]; then
    echo "FAIL: '$1' completes to '$got', expected '$2'"
    failures=$((failures + 1))
  fi
}

# The commands of the help's list, in the same sorted form.
commands=$("$mirelctl" help | sed -n '/^commands:/,/^$/p' | sed -n 's/^  \([a-z][a-z]*\).*/\1/p' |
  sort -u | tr '\n' ' ' | sed 's/ $//')
[[ -n $commands ]] || { echo "FAIL: no commands in mirelctl help"; exit 1; }
expect "mirelctl " "$commands"
expect "mirelctl --json " "$commands"
expect "mirelctl help " "$commands"
expect "mirelctl --virtual x.state se" "set"
expect "mirelctl --dr" "--dry-run"
expect "mirelctl show " "0 1 2 3"
expect "mirelctl set " "button keys level sensitivity"
expect "mirelctl set button " "1 2 3"
expect "mirelctl set button 1 " "1 2 3 4 5 6"
expect "mirelctl set sensitivity 0 " "1 2"
expect "mirelctl macro get 2 3 " "bytes file text"
expect "mirelctl set button 1 3 volume-" \
  "$("$mirelctl" functions | grep '^volume-' | sort | tr '\n' ' ' | sed 's/ $//')"

# File operands: the files of the folder.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/mouse.backup" "$folder/sniper.POF"
expect "mirelctl diff $folder/mo" "$folder/mouse.backup"
expect "mirelctl import $folder/sn" "$folder/sniper.POF"
expect "mirelctl restore $folder/m" "$folder/mouse.backup"

if ((failures)); then
  echo "$failures completion case(s) failed"
  exit 1
fi
echo "completion: all cases passed"
