// The four profiles: which one is shown, applying one and making it the
// mouse's active profile, and putting one back to its factory values.
#include "app/FormIds.h"
#include "app/FileAssociation.h"
#include "app/MainForm.h"
#include "config/Blanks.h"
#include "config/RegisterMap.h"
#include "editions/Edition.h"

namespace {

constexpr Clock::Duration kPause{10};

}  // namespace

void CMainForm::OnProfileTab(int index) {
  if (index < 0 || index > 3) return;
  if (page_ == 2) {
    tabDuringLoad_ = index;
    return;
  }
  SelectProfile(index, true);
}

int CMainForm::SelectProfile(int index, bool skipIfCurrent) {
  if (skipIfCurrent && index == currentProfile_) return 1;
  if (index < 0 || index > 3) return 0;
  view_->PressProfileTab(index);
  looksView_->DrawProfileName(false);
  SetCurrentProfile(index);
  const std::size_t p = Slot(index);
  view_->EnableControl(form_id::kSensitivityReset, sensitivityChanged_[p]);
  view_->EnableControl(form_id::kButtonsReset, index != 0 && buttonsChanged_[p]);
  // The page keeps its layout through a reconnect: what it shows, not the
  // profile shown before, decides whether it changes.
  const bool standard = index == 0;
  if (standardLayout_ != standard) {
    standardLayout_ = standard;
    view_->ShowControl(form_id::kPencil, !standard);
    looksView_->MovePictureFrame(standard);
    for (int group = 0; group < 6; ++group) {
      view_->EnableControl(form_id::kGroupTitles + group, !standard);
      view_->EnableControl(form_id::kGroupLists + group, !standard);
    }
  }
  if (openGroup_ >= 0) {
    ShowFunctionList(openGroup_, false);
  } else {
    view_->EnableControl(form_id::kApply, unsaved_[p]);
  }
  return 1;
}

int CMainForm::SetCurrentProfile(int index) {
  if (index < 0 || index > 3) return 0;
  if (index != currentProfile_) {
    looksView_->DrawProfileName(false);
    currentProfile_ = index;
    looksView_->DrawProfileName(IsCustomProfile(index));
  }
  const std::wstring picture = looks_.PictureName(index);
  if (IsCustomProfile(index) && !picture.empty()) {
    looksView_->ShowBigPreview(looks_.GetProfilePicturePath(index));
  } else {
    looksView_->ShowDefaultBigPicture(index == 0 ? kStandardProfilePicture : kCustomProfilePicture);
  }
  ShowSensitivity();
  RefreshButtonGroups();
  return 1;
}

void CMainForm::ApplyProfile() {
  if (busy_) return;
  const SRegisterEntry& profileRegister = protocol_.Entry(kProfileRegister);
  activationEntry_ = JournalEntry{
      kProfileRegister,
      profileRegister.valid ? std::optional(static_cast<std::uint8_t>(profileRegister.mouseValue))
                            : std::nullopt,
      ActivatedProfileValue(static_cast<std::uint8_t>(profileRegister.value), currentProfile_)};
  // An apply that did not get through shows what the mouse now holds.
  if (!SaveAndActivateProfile()) RefreshButtonGroups();
  ShowSensitivity();
}

bool CMainForm::SaveAndActivateProfile() {
  int count = 0;
  if (!StartSaveProfile(count)) {
    activationEntry_.reset();
    return false;
  }
  if (count < 15 || view_->RunBox(box_kind::kSaving, L"", count) != 2) return ActivateProfile();
  activationEntry_.reset();
  StopAllTimers();
  SendControlAfterPause(6, 3, 3);
  EndModalBox();
  return false;
}

// After an apply's save, the profile register is the journal's last entry:
// the journal goes once it is written. False when that write failed.
bool CMainForm::ActivateProfile() {
  unsaved_[Slot(currentProfile_)] = false;
  view_->EnableControl(form_id::kApply, false);
  StoreStartupProfileIfChanged();
  const auto cached = static_cast<std::uint8_t>(protocol_.Entry(kProfileRegister).value);
  const int activated =
      protocol_.WriteThrough(kProfileRegister, ActivatedProfileValue(cached, currentProfile_));
  if (activationEntry_) {
    activationEntry_.reset();
    if (activated) {
      EndJournal();
    } else {
      // Saved but not made active: the apply is still to be done.
      unsaved_[Slot(currentProfile_)] = true;
      view_->EnableControl(form_id::kApply, true);
      view_->ShowStopMessage(Text(IDS_SAVE_CONFIG_FAILED));
    }
  }
  clock_->Sleep(kPause);
  protocol_.SendControl(0, 0, 0);
  return activated != 0;
}

void CMainForm::RestoreFactoryProfile() {
  BeginModalBox();
  const int answer = view_->RunBox(box_kind::kChange, Text(IDS_FACTORY_QUESTION), 0);
  EndModalBox();
  if (answer == 2) return;
  looksView_->DrawProfileName(false);
  looks_.ResetProfilePicture(currentProfile_, true);
  looksView_->DrawProfileName(true);
  if (!StartFactoryRestore()) return;

  BeginModalBox();
  busyAnimation_ = 0;
  view_->SetTimer(timer_id::kBusyAnimation, timer_id::kBusyAnimationPeriodMs);
  const int result = view_->RunBox(box_kind::kResetting, L"", 8);
  view_->KillTimer(timer_id::kBusyAnimation);
  protocol_.SendControl(6, 3, 3);
  // After a failed write too: the page shows what the mouse now holds.
  SelectProfile(currentProfile_, false);
  if (result == 1) {
    unsaved_[Slot(currentProfile_)] = false;
    view_->EnableControl(form_id::kApply, false);
    view_->EnableControl(form_id::kDone, true);
  } else {
    view_->KillTimer(timer_id::kFactoryRestore);
  }
  EndModalBox();
  looksView_->DrawProfileName(true);
}

int CMainForm::StartFactoryRestore() {
  if (currentProfile_ < 0 || currentProfile_ > 3) return 0;
  if (!connected_) {
    view_->ShowStopMessage(Text(IDS_NO_MOUSE));
    return 0;
  }
  if (busy_) {
    view_->ShowStopMessage(Text(IDS_PLEASE_WAIT));
    return 0;
  }
  PrepareTransfer();
  std::vector<int> registers;
  for (const ProfileEntry& entry : factory_.Entries(currentProfile_)) {
    protocol_.SetCachedValue(entry.reg, entry.value);
    registers.push_back(entry.reg);
  }
  writeSteps_ = PlanWrites(registers, true);
  BeginJournal();
  transferPosition_ = 0;
  busy_ = true;
  indicatorCursor_ = 0;
  protocol_.SendControl(6, 3, 0);
  view_->SetTimer(timer_id::kFactoryRestore, timer_id::kStepPeriodMs);
  return 1;
}

int CMainForm::FactoryRestoreStep() {
  view_->KillTimer(timer_id::kFactoryRestore);
  if (currentProfile_ < 0 || currentProfile_ > 3) return 0;
  const int count = static_cast<int>(writeSteps_.size());
  if (transferPosition_ < count) {
    if (!TakeWriteStep(writeSteps_[static_cast<std::size_t>(transferPosition_)])) {
      ShowWriteFailure();
      view_->CloseBox(2);
      return 0;
    }
    ++transferPosition_;
    if (transferPosition_ < count) {
      IndicatorStep();
      view_->SetTimer(timer_id::kFactoryRestore, timer_id::kStepPeriodMs);
      return 1;
    }
  }
  EndJournal();
  protocol_.SendControl(6, 3, 3);
  AfterWriteCommit();
  view_->CloseBox(1);
  return 1;
}

void CMainForm::EditProfileNameAndPicture() {
  if (!IsCustomProfile(currentProfile_)) return;
  BeginModalBox();
  const auto edit = view_->RunProfileEditBox(looks_.Name(currentProfile_),
                                              looks_.GetProfilePicturePath(currentProfile_));
  EndModalBox();
  if (!edit) return;
  // A blank typed at either end would show as part of the name and end
  // up in the file name of an export.
  looks_.SetProfileName(currentProfile_, std::wstring(TrimBlanks(edit->name)));
  if (!edit->picturePath.empty())
    looks_.SetProfilePicture(currentProfile_, FileNameOf(edit->picturePath), edit->picturePath);
  // Name and picture count as sensitivity changes: that reset brings them back.
  MarkSensitivityChanged();
  looksView_->DrawProfileName(true);
}

void CMainForm::ShowModeSwitcherInfo() {
  BeginModalBox();
  view_->RunModeSwitcherBox({looks_.Name(0), looks_.Name(1), looks_.Name(2), looks_.Name(3)});
  EndModalBox();
}
