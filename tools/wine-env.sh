# Sourced by the Wine scripts: the environment every Wine run of the project
# uses. $1 is the build tree that holds the prefix.
export WINEARCH=win64
export WINEPREFIX="${WINEPREFIX:-$1/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko install prompts, no menu entries written into $HOME.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# Wine's loader is linked at a fixed address below the page every Windows
# process maps at 0x7ffe0000, and this kernel starts the loader's heap
# anywhere in the gigabyte above it. About one start in two thousand the
# heap covers that page and the new process dies before it runs ("failed to
# map the shared user data"; CreateProcess says ERROR_INTERNAL_ERROR).
# Without address randomization the heap follows the loader, far below it.
# Children inherit the setting, so every process of the session has it.
WINE64=(setarch "$(uname -m)" -R /usr/lib/wine/wine64)
WINESERVER=/usr/lib/wine/wineserver64
