// Holds the Wine desktop of a test session open. Wine starts its desktop
// process (explorer.exe /desktop) from the first program that needs the
// desktop window, and that process inherits the program's standard error;
// it ends only when no program uses the desktop any more. Started by a
// window test while other tests keep the desktop busy, it kept CTest's
// output pipe of that test open, and CTest waited for it until its timeout.
// Started here first, with no output of any test, the desktop is this
// program's: tools/with-wine.sh runs it before the tests and ends it with
// the session's wineserver.
#include <windows.h>

#include <cstdio>

int main() {
  if (GetDesktopWindow() == nullptr) return 1;
  // The session's script waits for this line before it starts any test.
  std::puts("desktop ready");
  std::fflush(stdout);
  std::fclose(stdout);
  Sleep(INFINITE);
}
