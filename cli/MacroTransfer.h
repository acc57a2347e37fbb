// A button's macro or script between the mouse and mirelctl's three forms:
// the readable text (one command per line), the raw command bytes, and the
// program's macro (".mac") and script (".sh") file format.
//
// A button that runs a script (functions script1..script6) carries that
// script; any other button of a custom profile its own macro area.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/MouseSession.h"
#include "config/UploadArea.h"

enum class MacroForm { Text, Bytes, File };

// The largest macro or script in any of its forms.
inline constexpr std::size_t kLargestMacroInput = 64 * 1024;

struct SMacroContents {
  UploadArea area;
  std::vector<std::uint8_t> commands;
  std::uint8_t tickUnits;
  std::uint8_t modeByte;
};

// The area of button `group` (0..5) of custom profile 1..3, from the
// function the cache holds for it: its script, or the macro the program's
// macro button of that group edits. Throws CliFailure (usage) for the
// right button (group 0), which has no macro, unless it runs a script.
UploadArea AreaOfButton(CIcGM06Vx& protocol, int profile, int group);

// "macro of profile 1 button 3" or "script 2": the area as a user knows it.
std::string AreaName(const UploadArea& area);

// Throws CliFailure when the area's stored length lies beyond it.
SMacroContents ReadMacro(CMouseSession& session, const UploadArea& area);
// The same, or nothing when the stored length lies beyond the area (its
// macro or script is damaged): the caller decides whether that fails.
std::optional<SMacroContents> ReadWholeMacro(CMouseSession& session, const UploadArea& area);
// The contents in one of the forms.
std::vector<std::uint8_t> RenderMacro(const SMacroContents& contents, MacroForm form);
// Reads `bytes` of a form for `area`; throws CliFailure (bad file) naming
// `source` (and the line and column of a text error). Tick and mode stay as
// `current` has them unless the form carries its own.
SMacroContents ParseMacro(const std::vector<std::uint8_t>& bytes, MacroForm form,
                          const SMacroContents& current, const std::string& source);
// Writes the commands, then the header that makes them count.
void WriteMacro(CMouseSession& session, const SMacroContents& contents);
