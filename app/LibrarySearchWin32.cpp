// The start-up imports are only libraries Windows always takes from its
// own folder; the others (windows, drawing, shell, COM, common controls,
// GDI+) are delay-imported (cmake/DelayImports.cmake), and the hook below
// loads each of them from the system directory at the first call of one
// of its functions.
#include "app/LibrarySearchWin32.h"

#include <windows.h>

#include <delayimp.h>

#include <initializer_list>

namespace {

FARPROC WINAPI LoadFromSystemDirectory(unsigned reason, PDelayLoadInfo info) {
  if (reason != dliNotePreLoadLibrary) return nullptr;
  return reinterpret_cast<FARPROC>(
      LoadLibraryExA(info->szDll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

}  // namespace

// The delay-load helper asks this hook before it would search for a
// library the ordinary way.
extern "C" PfnDliHook __pfnDliNotifyHook2 = LoadFromSystemDirectory;

void RestrictLibrarySearch() {
  // Looked up rather than imported: a system without it still starts,
  // with at least the current folder taken out of the search.
  using SetDefaultDirectories = BOOL(WINAPI*)(DWORD);
  const auto setDefault = reinterpret_cast<SetDefaultDirectories>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
  if (setDefault == nullptr || !setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
  // System libraries load others by name: the themed common controls of
  // the file dialog msimg32, Wine's window library version and imm32, its
  // shell library shlwapi, its GDI+ windowscodecs and propsys; and Wine's
  // loader then looked beside the program first. Loaded here from the
  // system directory, each is found already loaded; they stay for the
  // program's life.
  for (const wchar_t* name : {L"msimg32.dll", L"version.dll", L"imm32.dll", L"shlwapi.dll",
                              L"propsys.dll", L"windowscodecs.dll"})
    LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}
