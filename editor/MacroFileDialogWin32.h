// The save-as and open dialogs of macro (".mac") and script (".sh")
// files: their filter by kind, starting in the given folder, leaving the
// process's current directory as it was.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "macro/MacroFileFormat.h"

// The chosen path, or nothing when the user cancelled.
std::optional<std::wstring> ChooseMacroFileToSave(HWND owner, MacroFileKind kind,
                                                  const std::wstring& folder);
std::optional<std::wstring> ChooseMacroFileToOpen(HWND owner, MacroFileKind kind,
                                                  const std::wstring& folder);
