// What a macro or script will do wrong, found before it is written: keys
// left held, loops without end, jumps into nothing, script commands where
// the mouse expects a macro, and (for information) releases of keys never
// pressed and rows that no path reaches. It plays the bytes once with the
// given input and reads the bytes themselves for what playing cannot show.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editions/TextId.h"
#include "macro/MacroPlayer.h"

enum class FindingKind {
  HeldAtEnd,          // subject: the key or button
  BusyLoop,           // loops forever and sends nothing
  EndlessLoop,        // repeats the same steps forever
  NoEnd,              // still playing at the limit; subject: the limit
  JumpInsideCommand,  // subject: the target offset
  JumpPastEnd,        // subject: the target offset
  ScriptInMacro,
  ReleaseWithoutPress,  // subject: the key or button
  Unreachable,          // subject: how many rows in a row
};

struct SMacroFinding {
  FindingKind kind;
  int offset;  // where the command starts
  int row;     // the command list's row of that command, from 1
  std::string subject;
};

struct SMacroCheck {
  std::vector<SMacroFinding> findings;
  // The playing time of one pass; none when playing does not end.
  std::optional<int> passMs;
};

struct SMacroCheckInput {
  int tickMs = 12;
  bool macroArea = false;
  SPlayInput input;
  SPlayLimits limits;
};

SMacroCheck CheckMacro(std::span<const std::uint8_t> bytes, const SMacroCheckInput& check);

// Information only: the macro plays as its author may well have meant.
bool IsInformational(FindingKind kind);
// One line in English, for mirelctl.
std::string FindingText(const SMacroFinding& finding);
// The edition's text: its template with "%s" standing for the subject.
TextId FindingTextId(FindingKind kind);
std::wstring FindingEditionText(const SMacroFinding& finding);
