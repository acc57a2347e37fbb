#include "cli/ProfileSettings.h"

#include <string>

#include "config/ButtonFunction.h"
#include "config/RegisterMap.h"

CProfileSettings::CProfileSettings(CIcGM06Vx& protocol) : protocol_(&protocol) {}

bool CProfileSettings::Swapped() const { return SensitivitySwapFlag(Value(kOptionRegister)); }

int CProfileSettings::ActiveProfile() const { return Value(kProfileRegister) & 0x03; }

int CProfileSettings::Cpi(int profile, SensitivityAxis axis, int level) const {
  const SensitivityTarget target = SensitivityTargetOf(profile, Swapped(), axis, level);
  return DecodeSensitivity(Generation(), target.group, Value(target.reg)) *
         SensitivityStep(Generation());
}

SProfileSettings CProfileSettings::Read(int profile) const {
  SProfileSettings settings{};
  settings.profile = profile;
  for (int group = 0; group < kButtonGroupCount; ++group) {
    SButtonSetting& button = settings.buttons[static_cast<std::size_t>(group)];
    if (profile == 0) {
      button.entry = kStandardProfileFunctions[static_cast<std::size_t>(group)];
      button.code = ButtonFunctions()[static_cast<std::size_t>(button.entry)].encoding.code;
      button.parameters =
          ButtonFunctions()[static_cast<std::size_t>(button.entry)].encoding.parameters;
      continue;
    }
    button.code = Value(FunctionCodeRegister(profile, group));
    for (int i = 0; i < kButtonParameterCount; ++i)
      button.parameters[static_cast<std::size_t>(i)] = Value(ParameterRegister(profile, group, i));
    const auto& p = button.parameters;
    const int listIndex = DecodeButtonFunction(group, button.code, p[0], p[1], p[2], p[3]);
    button.entry = listIndex < 0 ? -1 : EntryOfListIndex(group, listIndex).value_or(-1);
  }
  SSensitivitySetting& s = settings.sensitivity;
  s.activeLevel = ActiveSensitivityLevel(Value(SensitivityRegistersOf(profile).level));
  for (int level : {0, 1}) {
    s.x[static_cast<std::size_t>(level)] = Cpi(profile, SensitivityAxis::X, level);
    s.y[static_cast<std::size_t>(level)] = Cpi(profile, SensitivityAxis::Y, level);
  }
  return settings;
}

// A key combination's parameters belong to its key field: choosing the
// keyboard function leaves them as they are, as the form does.
bool CProfileSettings::SetButton(int profile, int group, int entry) {
  if (!IsCustomProfile(profile)) return false;
  const auto listIndex = ListIndexOfEntry(group, entry);
  const auto encoding = listIndex ? EncodeButtonFunction(group, *listIndex) : std::nullopt;
  if (!encoding) return false;
  protocol_->SetCachedValue(FunctionCodeRegister(profile, group), encoding->code);
  if (IsPlainKeyCombination(entry)) return true;
  for (int i = 0; i < kButtonParameterCount; ++i)
    protocol_->SetCachedValue(ParameterRegister(profile, group, i),
                              encoding->parameters[static_cast<std::size_t>(i)]);
  return true;
}

bool CProfileSettings::SetKeys(int profile, int group,
                               const std::array<std::uint8_t, 4>& combination) {
  if (!SetButton(profile, group, kKeyboardEntry)) return false;
  for (int i = 0; i < kButtonParameterCount; ++i)
    protocol_->SetCachedValue(ParameterRegister(profile, group, i),
                              combination[static_cast<std::size_t>(i)]);
  return true;
}

bool CProfileSettings::SetSensitivity(int profile, int level, SensitivityAxis axis, int cpi) {
  const auto text = std::to_wstring(cpi);
  const SensitivityEditResult edit = ReadSensitivityEdit(text, Generation());
  if (edit.rangeError || cpi < 0) return false;
  const SensitivityTarget target = SensitivityTargetOf(profile, Swapped(), axis, level);
  protocol_->SetCachedValue(target.reg,
                            EncodeSensitivity(Generation(), target.group, edit.index.index));
  return true;
}

void CProfileSettings::SetActiveLevel(int profile, int level) {
  const int reg = SensitivityRegistersOf(profile).level;
  protocol_->SetCachedValue(reg, LevelRegisterValue(Value(reg), level));
}
