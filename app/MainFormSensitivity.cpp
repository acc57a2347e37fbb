// The sensitivity panel: two levels per profile, an X and a Y value per
// level, shown as sliders and edits and kept in the register cache in the
// encoding of the controller generation.
#include <algorithm>
#include <string>

#include "app/FormIds.h"
#include "app/MainForm.h"
#include "config/Blanks.h"
#include "config/RegisterMap.h"
#include "config/SensitivityControls.h"
#include "editions/Edition.h"

namespace {

// Slider/edit slot 0..3: level 1 X, level 2 X, level 1 Y, level 2 Y.
SensitivityAxis AxisOfSlot(int slot) { return slot < 2 ? SensitivityAxis::X : SensitivityAxis::Y; }
int LevelOfSlot(int slot) { return slot % 2; }
int SliderOf(int slot) { return form_id::kFirstSlider + slot; }
int EditOf(int slot) { return form_id::kFirstSensitivityEdit + slot; }
int SlotOfEdit(int id) {
  const int slot = id - form_id::kFirstSensitivityEdit;
  return slot >= 0 && slot < form_id::kSensitivityControls ? slot : -1;
}


}  // namespace

void CMainForm::ShowLevelPictures(int level) {
  if (level != 0 && level != 1) return;
  for (int button : {0, 1})
    view_->SetControlPicture(kLevelButtons[button], LevelButtonPicture(button, button == level));
}

void CMainForm::ShowSensitivity() {
  const SensitivityRegisters regs = SensitivityRegistersOf(currentProfile_);
  const auto active = ActiveSensitivityLevel(
      static_cast<std::uint8_t>(protocol_.Entry(regs.level).value));
  if (active) {
    ShowLevelPictures(*active);
    currentLevel_ = *active;
    ApplyLevelEnable(true);
  }
  const int step = SensitivityStep(generation_);
  const int highest = HighestSensitivityIndex(generation_);
  sensitivityEditStart_ = {};
  for (int slot = 0; slot < form_id::kSensitivityControls; ++slot) {
    const int index = StoredSensitivityIndex(slot);
    view_->SetSliderPosition(SliderOf(slot), std::clamp(index, 0, highest));
    view_->SetControlText(EditOf(slot), std::to_wstring(index * step));
  }
  view_->SetTimer(timer_id::kLevelRefresh, timer_id::kStepPeriodMs);
}

SensitivityTarget CMainForm::SensitivityTargetOfSlot(int slot) const {
  return SensitivityTargetOf(currentProfile_, sensitivitySwap_, AxisOfSlot(slot), LevelOfSlot(slot));
}

int CMainForm::StoredSensitivityIndex(int slot) {
  const SensitivityTarget target = SensitivityTargetOfSlot(slot);
  return DecodeSensitivity(generation_, target.group,
                           static_cast<std::uint8_t>(protocol_.Entry(target.reg).value));
}

void CMainForm::ApplyLevelEnable(bool enable) {
  if (currentLevel_ != 0 && currentLevel_ != 1) return;
  const int state = currentLevel_ * 2 + (enable ? 1 : 0);
  if (state == appliedLevelState_) return;
  appliedLevelState_ = state;
  for (int slot = 0; slot < form_id::kSensitivityControls; ++slot) {
    const bool active = LevelOfSlot(slot) == currentLevel_ && enable;
    view_->EnableControl(SliderOf(slot), active);
    view_->SetReadOnly(EditOf(slot), !active);
  }
}

void CMainForm::MarkSensitivityChanged() {
  const std::size_t p = Slot(currentProfile_);
  sensitivityChanged_[p] = true;
  unsaved_[p] = true;
  view_->EnableControl(form_id::kSensitivityReset, true);
  view_->EnableControl(form_id::kApply, true);
  view_->EnableControl(form_id::kDone, true);
}

void CMainForm::SetSensitivityLevel(int level, bool store) {
  ShowLevelPictures(level);
  if (level != 0 && level != 1) return;
  currentLevel_ = level;
  ApplyLevelEnable(true);
  if (!store) return;
  const int reg = SensitivityRegistersOf(currentProfile_).level;
  const auto cached = static_cast<std::uint8_t>(protocol_.Entry(reg).value);
  protocol_.SetCachedValue(reg, LevelRegisterValue(cached, level));
  if (protocol_.Entry(reg).changed) MarkSensitivityChanged();
}

// Stores the index of the edit's register; a changed register moves the
// slider and marks the profile.
void CMainForm::StoreSensitivityIndex(int edit, int index) {
  const int slot = edit - form_id::kFirstSensitivityEdit;
  const SensitivityTarget target = SensitivityTargetOfSlot(slot);
  protocol_.SetCachedValue(target.reg, EncodeSensitivity(generation_, target.group, index));
  if (!protocol_.Entry(target.reg).changed) return;
  view_->SetSliderPosition(SliderOf(slot), index);
  MarkSensitivityChanged();
}

// The value an edit held when the user entered it: a value refused later
// puts it back, so the keystrokes on the way to the refused one (each of
// them stored as typed) leave nothing behind.
void CMainForm::OnSensitivityEditEntered(int id) {
  const int slot = SlotOfEdit(id);
  if (slot < 0) return;
  sensitivityEditStart_ = {id, protocol_.Entry(SensitivityTargetOfSlot(slot).reg).value};
}

// An edit left empty shows what is stored again rather than standing for
// the lowest value.
void CMainForm::OnSensitivityEditLeft(int id) {
  const int slot = SlotOfEdit(id);
  if (slot < 0 || !TrimBlanks(view_->ControlText(id)).empty()) return;
  ShowStoredSensitivityText(slot);
}

void CMainForm::ShowStoredSensitivityText(int slot) {
  view_->SetControlText(EditOf(slot),
                        std::to_wstring(StoredSensitivityIndex(slot) * SensitivityStep(generation_)));
  view_->SetCaretToEnd(EditOf(slot));
}

void CMainForm::RefuseSensitivityText(int slot) {
  // The box moves the focus away and back, which enters the edit anew.
  const SensitivityEditStart start = sensitivityEditStart_;
  BeginModalBox();
  view_->RunBox(box_kind::kInformation, Text(IDS_SENSITIVITY_RANGE), 0);
  EndModalBox();
  if (start.edit == EditOf(slot)) {
    protocol_.SetCachedValue(SensitivityTargetOfSlot(slot).reg, start.value);
    view_->SetSliderPosition(SliderOf(slot), std::clamp(StoredSensitivityIndex(slot), 0,
                                                        HighestSensitivityIndex(generation_)));
  }
  ShowStoredSensitivityText(slot);
  view_->FocusControl(EditOf(slot));
}

void CMainForm::OnSensitivityEdit(int id) {
  const int slot = SlotOfEdit(id);
  if (slot < 0) return;
  const std::wstring text = view_->ControlText(id);
  // Emptied on the way to a new value: nothing to store yet.
  if (TrimBlanks(text).empty()) return;
  const SensitivityEditResult result = ReadSensitivityEdit(text, generation_);
  if (result.rangeError) {
    RefuseSensitivityText(slot);
    return;
  }
  if (result.index.rewrite) {
    view_->SetControlText(id, *result.index.rewrite);
    view_->SetCaretToEnd(id);
  }
  StoreSensitivityIndex(id, result.index.index);
}

void CMainForm::OnSensitivitySlider(int id, bool byKeyboard) {
  if (busy_ || !connected_) return;
  const int slot = id - form_id::kFirstSlider;
  if (slot < 0 || slot >= form_id::kSensitivityControls) return;
  const int edit = EditOf(slot);
  const int position = view_->SliderPosition(id);
  if (!byKeyboard) view_->FocusControl(edit);
  view_->SetControlText(edit, std::to_wstring(position * SensitivityStep(generation_)));
  if (!byKeyboard) view_->SetCaretToEnd(edit);
  StoreSensitivityIndex(edit, position);
}

void CMainForm::ResetSensitivityToPrevious() {
  if (currentProfile_ < 0 || currentProfile_ > 3) return;
  BeginModalBox();
  const int answer = view_->RunBox(box_kind::kResetQuestion, Text(IDS_REVERT_QUESTION), 0);
  EndModalBox();
  if (answer != 1) return;
  if (IsCustomProfile(currentProfile_)) looks_.RevertProfileLooks(currentProfile_);
  const auto entries = previous_.Entries(currentProfile_);
  for (std::size_t i = 0; i < kSensitivityEntries && i < entries.size(); ++i)
    if (entries[i].known) protocol_.SetCachedValue(entries[i].reg, entries[i].value);
  ShowSensitivity();
  sensitivityChanged_[Slot(currentProfile_)] = false;
  view_->EnableControl(form_id::kSensitivityReset, false);
}

void CMainForm::ApplySensitivityGeneration() {
  const SensitivityGeneration type = protocol_.ControllerType();
  if (type == generation_) return;
  generation_ = type;
  factory_.SetSensitivityFactoryValues(generation_);
  previous_.SetSensitivityFactoryValues(generation_);
  for (int slot = 0; slot < form_id::kSensitivityControls; ++slot)
    view_->SetSliderRange(SliderOf(slot), HighestSensitivityIndex(generation_));
}
