#!/usr/bin/env bash
# Measures the Windows program under Wine against the virtual mouse, next
# to a plain window program of our own measured in the same runs, and
# prints min/median/max of each figure. Not a test: the figures depend on
# the machine and on what else it runs, so read medians and compare only
# figures taken in one call.
# Usage: tools/measure-program.sh [-n RUNS] [-e EDITION] [EXE ...]
#   With several EXEs (for instance a build before and after a change)
#   they take turns within each run, so a drift of the machine's speed
#   touches them alike. Default: the built edition's Mirel.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=5
edition=zh-TW
while getopts n:e: option; do
  case $option in
    n) runs=$OPTARG ;;
    e) edition=$OPTARG ;;
    *) echo "usage: $0 [-n RUNS] [-e EDITION] [EXE ...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
(( runs >= 1 )) || { echo "$0: RUNS must be at least 1" >&2; exit 2; }

if [ -z "${MIREL_MEASURE_INSIDE:-}" ]; then
  tools/install-deps.sh
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j2 --target "mirel_$edition" program_probe plain_window desktop_holder
  (( $# > 0 )) || set -- "$PWD/build/windows/bin/$edition/Mirel.exe"
  exes=()
  for exe in "$@"; do exes+=("$(realpath "$exe")"); done
  MIREL_MEASURE_INSIDE=1 exec tools/with-wine.sh build/windows "$0" -n "$runs" "${exes[@]}"
fi

# --- inside the Wine session -----------------------------------------------
build=$PWD/build/windows
source tools/wine-env.sh "$build"
probe=$build/tests/support/program_probe.exe
plain=$build/tests/support/PlainWindow.exe
work=$build/measure
mkdir -p "$work"
rm -f "$work"/*.fig
settle=1     # seconds after the page shows before idle figures are taken
idle=5       # seconds over which idle CPU and context switches are counted
ticks=112    # paced steps of the configuration load
hz=$(getconf CLK_TCK)
windows_path() { local p=$1; echo "Z:${p//\//\\}"; }

# The Linux process of the Windows program named `comm` in this prefix.
unix_pid() {
  local p
  for p in $(pgrep -x "$1" || true); do
    if { tr '\0' '\n' <"/proc/$p/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      echo "$p"; return
    fi
  done
}
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
record() { echo "$3" >>"$work/$1.$2.fig"; }   # record <who> <figure> <value>

# sample <who> <comm> <exe> <ready-id> <loading-id> [args...]
sample() {
  local who=$1 comm=$2 exe=$3 ready=$4 loading=$5; shift 5
  local line key value window="" loadingAt="" readyAt=""
  coproc PROBE { "${WINE64[@]}" "$probe" "$(windows_path "$exe")" "$ready" "$loading" -- "$@" 2>/dev/null; }
  while read -r -t 180 line <&"${PROBE[0]}"; do
    key=${line%% *}; value=${line#* }
    case $key in
      window) window=$value ;;
      loading) loadingAt=$value ;;
      ready) readyAt=$value; [ "$value" = none ] || record "$who" start "$value" ;;
      pid) break ;;
    esac
  done
  if [[ $window != none && -n $window && $loadingAt != none && -n $loadingAt ]]; then
    record "$who" build "$(awk -v a="$loadingAt" -v b="$window" 'BEGIN { print a - b }')"
    if [[ $readyAt != none && -n $readyAt ]]; then
      record "$who" load "$(awk -v a="$readyAt" -v b="$loadingAt" 'BEGIN { print a - b }')"
    fi
  fi
  local pid; pid=$(unix_pid "$comm")
  if [[ -n $pid && $readyAt != none ]]; then
    sleep "$settle"
    local c0 s0 t0 c1 s1 t1
    c0=$(cpu_ticks "$pid"); s0=$(switches "$pid"); t0=$(date +%s.%N)
    sleep "$idle"
    c1=$(cpu_ticks "$pid"); s1=$(switches "$pid"); t1=$(date +%s.%N)
    record "$who" cpu "$(awk -v c=$((c1 - c0)) -v hz="$hz" -v a="$t0" -v b="$t1" 'BEGIN { print 100 * c / hz / (b - a) }')"
    record "$who" switches "$(awk -v s=$((s1 - s0)) -v a="$t0" -v b="$t1" 'BEGIN { print s / (b - a) }')"
    record "$who" memory "$(awk '/^VmRSS/ { print $2 / 1024 }' "/proc/$pid/status")"
  fi
  local probePid=${PROBE_PID:-}
  [ -z "${PROBE[1]:-}" ] || echo quit >&"${PROBE[1]}" 2>/dev/null || true
  [ -z "$probePid" ] || wait "$probePid" 2>/dev/null || true
}

# min/median/max of a figure's values, or "not measured".
stats() {
  local file=$work/$1.$2.fig
  [ -s "$file" ] || { echo "not measured"; return; }
  sort -g "$file" | awk -v unit="$3" '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.3g / %.3g / %.3g %s", v[1], m, v[NR], unit }'
}
median() {
  sort -g "$work/$1.$2.fig" 2>/dev/null | awk '{ v[NR] = $1 }
    END { if (NR) print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

state=$work/mouse.state
export MIREL_VIRTUAL_MOUSE; MIREL_VIRTUAL_MOUSE=$(windows_path "$state")
for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  sample plain PlainWindow.exe "$plain" 0 0 plain
  sample timer PlainWindow.exe "$plain" 0 0 timer
  sample paced PlainWindow.exe "$plain" 1011 1003 paced "$ticks"
  for ((e = 1; e <= $# ; e++)); do
    rm -f "$state"   # every run meets a mouse with its factory settings
    sample "exe$e" Mirel.exe "${!e}" 1011 1003
  done
done

# --- report ----------------------------------------------------------------
echo
echo "Machine: $(nproc) cores, $(uname -r); load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Runs: $runs; each figure min / median / max"
floor=$(median paced load)
for ((e = 1; e <= $#; e++)); do
  exe=${!e}
  echo
  echo "== $exe ($(awk -v b="$(stat -c %s "$exe")" 'BEGIN { printf "%.2f MB", b / 1048576 }'), goal ≤ 4 MB)"
  printf '%-44s %-30s %-30s %s\n' figure program baseline goal
  printf '%-44s %-30s %-30s %s\n' "start to the painted settings page" "$(stats "exe$e" start s)" \
    "$(stats plain start s)" "≤ 1.5 s"
  printf '%-44s %-30s %-30s %s\n' "of which building, before the load starts" "$(stats "exe$e" build s)" \
    "—" "≤ 0.2 s"
  printf '%-44s %-30s %-30s %s\n' "configuration load" "$(stats "exe$e" load s)" \
    "$(stats paced load s)" "≤ $(awk -v f="${floor:-0}" 'BEGIN { printf "%.3g", 1.1 * f }') s"
  printf '%-44s %-30s %-30s %s\n' "idle CPU on the settings page" "$(stats "exe$e" cpu %)" \
    "$(stats timer cpu %)" "≤ baseline + 0.5"
  printf '%-44s %-30s %-30s %s\n' "context switches per second when idle" "$(stats "exe$e" switches /s)" \
    "$(stats timer switches /s)" "—"
  printf '%-44s %-30s %-30s %s\n' "resident memory after the page shows" "$(stats "exe$e" memory MB)" \
    "$(stats plain memory MB)" "≤ 30 MB"
done
echo
echo "Not measured here: the wineserver's share of the start's CPU, and which"
echo "page pictures show while pages change (take screenshots for those)."
