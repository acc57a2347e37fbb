#!/usr/bin/env bash
# Creates the build tree's Wine prefix once (about 13 s), with the CJK font
# mapped so that Chinese and Hungarian texts render. Safe to call from
# several processes at once: the first creates, the others wait.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh" "$1"

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9

# A new prefix links the user's folders (Documents and the like) to the
# Unix home: the programs under test would write into the developer's home,
# and every build tree's programs would share one Documents folder, each
# meeting the others' files halfway through their writes. Each prefix keeps
# folders of its own. Also done for a prefix made before this was.
own_user_folders() {
  local folder
  for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$folder" ]; then rm "$folder" && mkdir "$folder"; fi
  done
}

# The test display has no window manager. A window Wine leaves to one
# waits about 2 s at every hide for an answer that never comes, which made
# each closed dialog, box and program cost seconds. Unmanaged, Wine places,
# stacks and focuses the windows itself, as Windows does.
unmanaged_windows() {
  grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null && return
  "${WINE64[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  "$WINESERVER" -w
}

if [ ! -f "$WINEPREFIX/.mirel-ready" ]; then
  rm -rf "$WINEPREFIX"
  "${WINE64[@]}" wineboot -i >/dev/null 2>&1
  # The font names include Chinese ones (the names the installers' language
  # files ask for), which regedit reads only from UTF-16.
  fonts="$WINEPREFIX/wine-fonts.reg"
  { printf '\xef\xbb\xbf'; cat "$here/wine-fonts.reg"; } | iconv -f UTF-8 -t UTF-16LE >"$fonts"
  "${WINE64[@]}" regedit /S "Z:${fonts//\//\\}" >/dev/null 2>&1
  "$WINESERVER" -w
  touch "$WINEPREFIX/.mirel-ready"
fi
own_user_folders
unmanaged_windows
