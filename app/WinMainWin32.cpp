// The program's entry: the library search is limited before anything else
// runs, then the application object runs the program.
#include <windows.h>

#include "app/LibrarySearchWin32.h"
#include "app/MirelAppWin32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  RestrictLibrarySearch();
  CMirelApp app(instance);
  app.InitInstance();
  return app.ExitInstance();
}
