// Moving registers between the cache and the mouse: the load at connect
// time and the saves, one register per 10 ms tick with progress, or at once
// when fewer than 15 registers are to be written.
#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/FormIds.h"
#include "app/MainForm.h"
#include "config/ActivityIndicator.h"
#include "config/LoadList.h"
#include "config/RegisterMap.h"
#include "config/UploadArea.h"
#include "editions/Edition.h"

namespace {

constexpr int kDirectWriteLimit = 15;
constexpr Clock::Duration kSettlePause{40};
constexpr Clock::Duration kWritePause{10};

}  // namespace

// Every transfer the user starts gives a mouse that an earlier one gave up
// on its chance again.
void CMainForm::PrepareTransfer() {
  protocol_.Resume();
  protocol_.SendControl(5, 0, 0);
  clock_->Sleep(kSettlePause);
}

void CMainForm::IndicatorStep() {
  const auto step = NextIndicatorStep(indicatorCursor_);
  if (step.switchOff) protocol_.SendControl(6, 0, *step.switchOff);
  if (step.switchOn) protocol_.SendControl(6, 1, *step.switchOn);
  indicatorCursor_ = step.cursor;
}

void CMainForm::AfterWriteCommit() {
  if (connected_) protocol_.SendControl(0, 0, 0);
}

// --- load ------------------------------------------------------------------

// Reads the first register at once, as every step does; the rest follow
// on the load's timer, a failed attempt's retry after the pause.
int CMainForm::StartLoadConfiguration() {
  if (!connected_) {
    view_->ShowStopMessage(Text(IDS_NO_MOUSE));
    return 0;
  }
  if (page_ != 2) SetPage(2);
  view_->SetProgressRange(form_id::kLoadProgress, kLoadListCount);
  view_->ShowControl(form_id::kLoadProgress, true);
  PrepareTransfer();
  indicatorCursor_ = 0;
  protocol_.SendControl(6, 3, 0);
  load_.emplace(protocol_, kLoadList);
  busy_ = true;
  LoadConfigurationStep();
  return 1;
}

// A mouse that cannot give its settings leaves nothing to edit: like one
// that is not identified, it ends on the no-mouse page, whose try-again
// connects anew.
void CMainForm::FailLoad() {
  load_.reset();
  protocol_.SendControl(6, 3, 3);
  view_->ShowControl(form_id::kLoadProgress, false);
  busy_ = false;
  connected_ = false;
  tabDuringLoad_.reset();
  if (page_ != 0) SetPage(0);
  view_->ShowStopMessage(Text(IDS_LOAD_CONFIG_FAILED));
}

// One read attempt per tick. The indicator moves after every register
// read but the first and the last.
int CMainForm::LoadConfigurationStep() {
  view_->KillTimer(timer_id::kLoadConfig);
  if (!load_) return 0;
  const bool first = load_->Position() == 0;
  switch (load_->Step()) {
    case CPacedRegisterRead::Outcome::Retry:
      view_->SetTimer(timer_id::kLoadConfig,
                      static_cast<int>(CPacedRegisterRead::kPauseAfterFailure.count()));
      return 1;
    case CPacedRegisterRead::Outcome::GivenUp:
      FailLoad();
      return 0;
    case CPacedRegisterRead::Outcome::Read:
      busy_ = true;
      if (!first) IndicatorStep();
      view_->SetProgressPosition(form_id::kLoadProgress, load_->Position());
      view_->SetTimer(timer_id::kLoadConfig, timer_id::kStepPeriodMs);
      return 1;
    case CPacedRegisterRead::Outcome::Done: break;
  }
  load_.reset();
  protocol_.SendControl(6, 3, 3);
  busy_ = false;
  view_->ShowControl(form_id::kLoadProgress, false);
  FinishLoad();
  return 1;
}

void CMainForm::FinishLoad() {
  sensitivitySwap_ = (protocol_.Entry(kOptionRegister).value & kSensitivitySwapBit) != 0;
  ApplySensitivityGeneration();
  looks_.ApplyProfileLooks();
  unsaved_ = {};
  sensitivityChanged_ = {};
  buttonsChanged_ = {};
  // A mouse lost during a box left the controls disabled; they follow the
  // profile just selected. Both come before the page shows, so that its
  // controls are painted once, as they are to stay.
  SelectProfile(std::exchange(tabDuringLoad_, std::nullopt).value_or(startupProfile_), false);
  EnableFormControls(true);
  if (page_ != 3) SetPage(3);
  SnapshotPreviousValues();
}

// The macro-area headers are not part of the load: their entries hold no
// value, so a reset never writes a made-up one over the mouse's.
void CMainForm::SnapshotPreviousValues() {
  for (int profile = 0; profile < kProfileCount; ++profile) {
    const auto entries = previous_.Entries(profile);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const SRegisterEntry& cached = protocol_.Entry(entries[i].reg);
      std::optional<std::uint8_t> value;
      if (cached.valid) value = static_cast<std::uint8_t>(cached.value);
      previous_.SetValue(profile, static_cast<int>(i), value);
    }
  }
}

// --- saves -----------------------------------------------------------------

int CMainForm::CountChanged(const std::vector<int>& registers) const {
  return static_cast<int>(std::count_if(registers.begin(), registers.end(),
                                        [&](int r) { return protocol_.Entry(r).changed; }));
}

int CMainForm::CountChangedInProfile() const { return CountChanged(ProfileWriteRegisters()); }

// The profile's own registers and the scripts' edits declined at the
// editor's question, the command bytes before what makes them count.
std::vector<int> CMainForm::ProfileWriteRegisters() const {
  std::vector<int> registers = ProfileSaveRegisters(previous_, currentProfile_);
  const std::vector<int> scripts = PendingScriptRegisters();
  registers.insert(registers.end(), scripts.begin(), scripts.end());
  return DataRegistersFirst(std::move(registers));
}

// The load list, every profile's macro areas and the scripts' declined
// edits, each register once, the command bytes first.
std::vector<int> CMainForm::AllWriteRegisters() const {
  std::vector<int> registers(kLoadList.begin(), kLoadList.end());
  std::set<int> listed(registers.begin(), registers.end());
  auto add = [&](const std::vector<int>& more) {
    for (int r : more)
      if (listed.insert(r).second) registers.push_back(r);
  };
  for (int profile = 0; profile < kProfileCount; ++profile) add(ProfileSaveRegisters(previous_, profile));
  add(PendingScriptRegisters());
  return DataRegistersFirst(std::move(registers));
}

void CMainForm::FailSave() {
  protocol_.SendControl(6, 3, 3);
  ShowWriteFailure();
  EndModalBox();
}

// Switch-offs ahead of a unit's new value leave the mouse, after a write
// it stopped taking, with what the cache no longer holds: what the mouse
// now has in the registers the write went through is read back, so that
// the page shows that and not what was to be written. A mouse that no
// longer answers leaves the cache as it was; the journal stays either way.
// One attempt each: the failed write has just given up on the mouse, and
// one that takes no writes may still answer reads, while one that answers
// nothing costs the window that attempt, not its retries.
void CMainForm::ShowWriteFailure() {
  std::set<int> read;
  for (const WriteStep& step : writeSteps_) {
    if (!read.insert(step.reg).second) continue;
    int value = 0;
    if (!protocol_.ReadRegisterAttempt(step.reg, value)) break;
    protocol_.StoreReadValue(step.reg, value);
  }
  view_->ShowStopMessage(Text(IDS_SAVE_CONFIG_FAILED));
}

// Takes the planned steps at once, 10 ms apart, up to the first that
// fails: a step after a failed switch-off would change a unit that is
// still on. True when all succeeded, and only then is the journal removed.
bool CMainForm::WriteStepsDirectly() {
  BeginJournal();
  for (const WriteStep& step : writeSteps_) {
    if (!TakeWriteStep(step)) return false;
    clock_->Sleep(kWritePause);
  }
  EndJournal();
  return true;
}

int CMainForm::CommitsTaken() const {
  const auto taken = writeSteps_.begin() + transferPosition_;
  return static_cast<int>(
      std::count_if(writeSteps_.begin(), taken, [](const WriteStep& s) { return !s.interim; }));
}

int CMainForm::SaveAllChanges(int& count) {
  if (!connected_) {
    view_->ShowStopMessage(Text(IDS_NO_MOUSE));
    return 0;
  }
  transferCount_ = kLoadListCount;
  transferPosition_ = 0;
  PrepareTransfer();
  indicatorCursor_ = 0;
  protocol_.SendControl(6, 3, 0);
  const std::vector<int> registers = AllWriteRegisters();
  count = CountChanged(registers);
  writeSteps_ = PlanWrites(registers, false);
  if (count < kDirectWriteLimit) {
    const int result = count > 0 && WriteStepsDirectly() ? 1 : 0;
    if (count > 0 && result == 0) ShowWriteFailure();
    protocol_.SendControl(6, 3, 3);
    protocol_.SendControl(0, 0, 0);
    return result;
  }
  BeginJournal();
  if (!TakeWriteStep(writeSteps_[0])) {
    FailSave();
    return 0;
  }
  transferPosition_ = 1;
  view_->SetTimer(timer_id::kSaveAll, timer_id::kStepPeriodMs);
  BeginModalBox();
  return 1;
}

void CMainForm::EndTimedWrite(int boxResult) {
  view_->CloseBox(boxResult);
  EndModalBox();
}

// The progress box counts the load list's registers: the steps are
// spread over that range.
int CMainForm::SaveAllChangesStep() {
  view_->KillTimer(timer_id::kSaveAll);
  if (transferPosition_ >= static_cast<int>(writeSteps_.size())) {
    EndJournal();
    EndTimedWrite(1);
    AfterWriteCommit();
    return 1;
  }
  const WriteStep& step = writeSteps_[static_cast<std::size_t>(transferPosition_)];
  if (!TakeWriteStep(step)) {
    protocol_.SendControl(6, 3, 3);
    ShowWriteFailure();
    EndTimedWrite(2);
    return 0;
  }
  ++transferPosition_;
  view_->SetBoxProgress(transferPosition_ * kLoadListCount / static_cast<int>(writeSteps_.size()));
  IndicatorStep();
  view_->SetTimer(timer_id::kSaveAll, timer_id::kStepPeriodMs);
  return 1;
}

// The transfer count is the number of registers this save writes: the
// progress box counts them as they go.
int CMainForm::StartSaveProfile(int& count) {
  if (!connected_) {
    view_->ShowStopMessage(Text(IDS_NO_MOUSE));
    return 0;
  }
  if (currentProfile_ < 0 || currentProfile_ > 3) return 0;
  transferPosition_ = 0;
  PrepareTransfer();
  count = CountChangedInProfile();
  transferCount_ = count;
  writeSteps_ = PlanWrites(ProfileWriteRegisters(), false);
  if (count < kDirectWriteLimit) {
    if (WriteStepsDirectly()) return 1;
    // Say so rather than leave the user to guess whether it took.
    protocol_.SendControl(6, 3, 3);
    ShowWriteFailure();
    return 0;
  }
  indicatorCursor_ = 0;
  protocol_.SendControl(6, 3, 0);
  BeginJournal();
  if (!TakeWriteStep(writeSteps_[0])) {
    FailSave();
    return 0;
  }
  transferPosition_ = 1;
  view_->SetTimer(timer_id::kSaveProfile, timer_id::kStepPeriodMs);
  BeginModalBox();
  return 1;
}

// The progress counts the registers written with their own value; the
// switch-offs before them do not move it.
int CMainForm::SaveProfileStep() {
  view_->KillTimer(timer_id::kSaveProfile);
  if (currentProfile_ < 0 || currentProfile_ > 3) return 0;
  if (transferPosition_ >= static_cast<int>(writeSteps_.size())) {
    EndJournal();
    EndTimedWrite(1);
    return 1;
  }
  if (TakeWriteStep(writeSteps_[static_cast<std::size_t>(transferPosition_)])) {
    ++transferPosition_;
    view_->SetBoxProgress(std::min(transferCount_, CommitsTaken()));
    IndicatorStep();
    view_->SetTimer(timer_id::kSaveProfile, timer_id::kStepPeriodMs);
    return 1;
  }
  protocol_.SendControl(6, 3, 3);
  ShowWriteFailure();
  EndTimedWrite(2);
  return 0;
}
