// A profile's buttons and sensitivity as the register cache holds them,
// read and changed through the rules the program's form uses (the button
// function table, the sensitivity encodings of the controller generation
// and the swap flag of the option register).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "config/Sensitivity.h"
#include "device/IcGM06Vx.h"

struct SButtonSetting {
  int entry;  // function-table entry; -1 when the table does not know it
  std::uint8_t code;
  std::array<std::uint8_t, 4> parameters;
  // The text form of the macro or script the button runs, when shown.
  std::optional<std::string> commands;
  // Its macro or script states a length beyond its area.
  bool damaged = false;
};

struct SSensitivitySetting {
  std::optional<int> activeLevel;  // 0 or 1; empty for a value of no level
  std::array<int, 2> x;            // counts per inch of level 1 and 2
  std::array<int, 2> y;
};

struct SProfileSettings {
  int profile;
  std::array<SButtonSetting, 6> buttons;
  SSensitivitySetting sensitivity;
};

class CProfileSettings {
 public:
  // The cache must hold the configuration read from the mouse.
  explicit CProfileSettings(CIcGM06Vx& protocol);

  SProfileSettings Read(int profile) const;
  int ActiveProfile() const;
  SensitivityGeneration Generation() const { return protocol_->ControllerType(); }

  // Stores function-table `entry` on button `group` (0..5) of custom
  // profile 1..3; false when the group does not offer it.
  bool SetButton(int profile, int group, int entry);
  // Gives button `group` of custom profile 1..3 the keyboard function with
  // a key combination as its key field stores one: the modifier bits, then
  // up to three key codes.
  bool SetKeys(int profile, int group, const std::array<std::uint8_t, 4>& combination);
  // Stores `cpi` on an axis of level 0 or 1; false when the value is out
  // of range. The value kept is the one the encoding can hold.
  bool SetSensitivity(int profile, int level, SensitivityAxis axis, int cpi);
  // Selects the active level 0 or 1.
  void SetActiveLevel(int profile, int level);

 private:
  std::uint8_t Value(int reg) const {
    return static_cast<std::uint8_t>(protocol_->Entry(reg).value);
  }
  bool Swapped() const;
  int Cpi(int profile, SensitivityAxis axis, int level) const;

  CIcGM06Vx* protocol_;
};
