// Writes that survive being cut off: every transfer to the mouse goes
// through its registers in the order OrderWrites gives, recorded in a
// journal in the data folder while it runs. A journal found at the next
// connect to the same mouse is offered to be finished or undone.
#include <set>

#include "app/FormIds.h"
#include "app/MainForm.h"
#include "config/JournalRecovery.h"
#include "editions/Edition.h"

std::vector<WriteStep> CMainForm::PlanWrites(const std::vector<int>& registers,
                                             bool keepUnchanged) const {
  std::vector<PendingRegister> pending;
  for (int reg : registers) {
    if (reg < 0 || reg >= CIcGM06Vx::kRegisterSpace) continue;
    const SRegisterEntry& entry = protocol_.Entry(reg);
    // A register the program holds no value for is never written, and
    // must not be switched off: nothing could switch it on again.
    if (!entry.valid && !entry.changed) continue;
    pending.push_back({reg, entry.changed, static_cast<std::uint8_t>(entry.value)});
  }
  std::vector<WriteStep> steps = OrderWrites(pending);
  if (keepUnchanged) return steps;
  std::set<int> switchedOff;
  std::vector<WriteStep> written;
  for (const WriteStep& step : steps) {
    if (step.interim) switchedOff.insert(step.reg);
    if (step.interim || protocol_.Entry(step.reg).changed || switchedOff.count(step.reg) != 0)
      written.push_back(step);
  }
  return written;
}

// A switch-off leaves the register's own value to come: it stays marked
// changed, so a transfer failing later writes it again next time.
bool CMainForm::TakeWriteStep(const WriteStep& step) {
  if (step.reg >= protocol_.RegisterCount()) return false;
  if (!step.interim) return protocol_.CommitRegister(step.reg) == 1;
  if (!protocol_.WriteRegister(step.reg, *step.interim)) return false;
  SRegisterEntry& entry = protocol_.Entry(step.reg);
  entry.changed = true;
  entry.mouseValue = *step.interim;
  return true;
}

MouseIdentity CMainForm::ConnectedMouse() const {
  return {hidClient_.GetDeviceVID(selectedDevice_), hidClient_.GetDevicePID(selectedDevice_),
          hidClient_.GetDeviceVer(selectedDevice_)};
}

// Each register the steps write, once, with what the mouse held before
// (when known) and what it is to hold.
void CMainForm::BeginJournal() {
  WriteJournal journal{ConnectedMouse(), {}};
  std::set<int> switchedOff;
  for (const WriteStep& step : writeSteps_) {
    const SRegisterEntry& entry = protocol_.Entry(step.reg);
    if (step.interim) {
      switchedOff.insert(step.reg);
      continue;
    }
    if (!entry.changed && switchedOff.count(step.reg) == 0) continue;
    std::optional<std::uint8_t> before;
    if (entry.valid) before = static_cast<std::uint8_t>(entry.mouseValue);
    journal.entries.push_back({step.reg, before, static_cast<std::uint8_t>(entry.value)});
  }
  if (!journal.entries.empty()) journal_.Record(journal);
}

void CMainForm::EndJournal() { journal_.Remove(); }

// Before the load: a journal of this mouse means its last write was cut
// off. Yes finishes it, no undoes it, cancel leaves it for the next start;
// a journal of another mouse or a file that is none stays untouched.
void CMainForm::OfferJournalRecovery() {
  const auto journal = journal_.Read();
  if (!journal || journal->mouse != ConnectedMouse()) return;
  const int answer = view_->AskYesNoCancel(Text(IDS_JOURNAL_QUESTION));
  if (answer == 0) return;
  const JournalChoice choice = answer == 1 ? JournalChoice::kFinish : JournalChoice::kUndo;
  RunRecoveryWrite(RecoveryRegisters(*journal, choice));
}

// The cache is empty before the load, so every register is written, and
// every unit of more than one register is switched off before it is.
// The write's last step removes the journal; a failed one leaves it.
void CMainForm::RunRecoveryWrite(const std::vector<PendingRegister>& registers) {
  if (registers.empty()) {
    EndJournal();
    return;
  }
  for (const PendingRegister& r : registers) {
    protocol_.SetCachedValue(r.reg, r.value);
    protocol_.Entry(r.reg).changed = true;
  }
  transferList_.clear();
  for (const PendingRegister& r : registers) transferList_.push_back(r.reg);
  writeSteps_ = OrderWrites(registers);
  if (page_ != 2) SetPage(2);
  PrepareTransfer();
  listPosition_ = 0;
  indicatorCursor_ = 0;
  protocol_.SendControl(6, 3, 0);
  BeginModalBox();
  view_->SetTimer(timer_id::kWriteList, timer_id::kStepPeriodMs);
  const int result =
      view_->RunBox(box_kind::kWritingToMouse, L"", static_cast<int>(transferList_.size()));
  if (result != 1) view_->KillTimer(timer_id::kWriteList);
  protocol_.SendControl(6, 3, 3);
  EndModalBox();
}
