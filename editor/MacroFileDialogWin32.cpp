#include "editor/MacroFileDialogWin32.h"

#include <commdlg.h>

#include <iterator>

namespace {

// Resizable, no read-only box, the current directory left alone.
constexpr DWORD kCommonFlags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

const wchar_t* Filter(MacroFileKind kind) {
  return kind == MacroFileKind::Script
             ? L"Mouse Script Files (*.sh)\0*.sh\0All Files (*.*)\0*.*\0"
             : L"Mouse Macro Files (*.mac)\0*.mac\0All Files (*.*)\0*.*\0";
}

std::optional<std::wstring> Choose(HWND owner, MacroFileKind kind, const std::wstring& folder,
                                   bool save) {
  wchar_t file[1024] = L"";
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = Filter(kind);
  ofn.lpstrFile = file;
  ofn.nMaxFile = static_cast<DWORD>(std::size(file));
  ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ofn.Flags = kCommonFlags | (save ? OFN_OVERWRITEPROMPT : 0u);
  if (save) ofn.lpstrDefExt = kind == MacroFileKind::Script ? L"SH" : L"MAC";
  const BOOL chosen = save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
  if (!chosen) return std::nullopt;
  return std::wstring(file);
}

}  // namespace

std::optional<std::wstring> ChooseMacroFileToSave(HWND owner, MacroFileKind kind,
                                                  const std::wstring& folder) {
  return Choose(owner, kind, folder, true);
}

std::optional<std::wstring> ChooseMacroFileToOpen(HWND owner, MacroFileKind kind,
                                                  const std::wstring& folder) {
  return Choose(owner, kind, folder, false);
}
