// Saving the editor's macro or script to a file and loading one back in its
// place. Failures are shown through the message port and leave the list (on
// loading) or the existing file (on saving) as they were.
#pragma once

#include <optional>
#include <string>

#include "macro/MacroFileFormat.h"
#include "macro/MessagePort.h"
#include "macro/SkinLVCmdList.h"

// What a loaded file brings besides its commands: its delay units (1..63;
// a value the mouse cannot hold loads as 1) and its mode list entry.
struct MacroFileSettings {
  int delayUnits;
  int modeIndex;
};

// Writes the list with the delay units the editor would store (outside
// 1..63: 1) and the selected mode, so a tick no preset has comes back as
// it was saved. A new file is written beside the target and only then
// takes its place, so a failed write never leaves a half-written file
// where a good one was.
bool SaveMacroFile(const std::wstring& path, MacroFileKind kind, const CSkinLVCmdList& list,
                   int delayUnits, int modeIndex, MessagePort& messages);

// Replaces the list by the file's commands and sets its tick to the
// file's delay units. A file that states more command bytes than the list
// can hold, or holds more or fewer than it states, is refused whole.
std::optional<MacroFileSettings> LoadMacroFile(const std::wstring& path, MacroFileKind kind,
                                               CSkinLVCmdList& list, MessagePort& messages);
