// The order in which a transfer writes its registers, so that stopping it
// after any write leaves every button, macro and script of the mouse as it
// was, as it was to become, or switched off.
//
// A button is its function code and four parameters; a macro its length,
// mode, delay units and command bytes; a script the same with a two-byte
// length. The code or the length is the unit's switch: 0 switches it off
// (no function uses code 0; a length of 0 plays nothing). A unit of which
// one register changes is written as it comes, in one step. Otherwise it is
// switched off before its first register, its other registers follow in
// place, and its switch gets its new value after its last other register.
//
// Switching off first, rather than writing a button's parameters before its
// code, is the choice because parameters written under the old code would
// give that code another function's parameters: a key combination would
// play other keys, a mouse-button code another button.
//
// A switch register that holds 0 and keeps it is not written again. A
// script's two length registers cannot change in one write. Its high byte
// is cleared first and set last, so the length in between never exceeds
// the bytes under it: a shorter stretch of the old bytes while switching
// off, a shorter stretch of the new ones while switching on.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "config/UploadArea.h"

// A register a transfer goes through, with the value the cache holds for
// it and whether that value is still to be written.
struct PendingRegister {
  int reg;
  bool changed;
  std::uint8_t value;
};

// One tick of a transfer: the register's own value from the cache (commit),
// or a switch-off value written ahead of it.
struct WriteStep {
  int reg;
  std::optional<std::uint8_t> interim;
  friend bool operator==(const WriteStep&, const WriteStep&) = default;
};

inline constexpr std::uint8_t kSwitchedOff = 0;

// Every register of `registers` once as a commit step, in their order apart
// from the moves described above, plus the switch-off steps.
std::vector<WriteStep> OrderWrites(std::span<const PendingRegister> registers);

// The unit a register belongs to (buttons 0..17, macros 100..117, scripts
// 200..205), and whether it is the unit's switch.
struct SettingUnit {
  int id;
  bool isSwitch;
  // Switch registers are cleared in falling, set in rising rank.
  int switchRank = 0;
};
std::optional<SettingUnit> UnitOfRegister(int reg);

// The macro or script area of a unit; empty for a button.
std::optional<UploadArea> AreaOfUnit(int id);
