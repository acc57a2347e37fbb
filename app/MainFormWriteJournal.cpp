// Writes that survive being cut off: every transfer to the mouse first
// reads the old values an undo would need, then goes through its registers
// in the order OrderWrites gives, recorded in a journal in the data folder
// while it runs. A journal found at the next connect to the same mouse is
// offered to be finished or undone.
#include <string>
#include <utility>

#include "app/FormIds.h"
#include "app/MainForm.h"
#include "config/JournalRecovery.h"
#include "config/JournalledWrite.h"
#include "config/RegisterMap.h"
#include "config/TransferRegisters.h"
#include "editions/Edition.h"

namespace {

// The most old values read before a write: about 2 s at the paced 10 ms a
// transfer, as long as the user should wait without a box. A full profile
// would take 2,864 reads (its six macros and six scripts, 29 s); what is
// left unread an undo switches off, and its question names.
constexpr int kPastReadBudget = 200;

// `text` with {0} and {1} replaced by the numbers.
std::wstring Filled(const wchar_t* text, int first, int second) {
  std::wstring filled = text;
  const std::pair<const wchar_t*, int> fields[] = {{L"{0}", first}, {L"{1}", second}};
  for (const auto& [field, number] : fields) {
    const auto at = filled.find(field);
    if (at != std::wstring::npos) filled.replace(at, 3, std::to_wstring(number));
  }
  return filled;
}

// A unit as the user knows it: a button of a custom profile as the page
// numbers them, a macro by its profile and place, a script by its number.
std::wstring UnitName(int unit) {
  if (const auto area = AreaOfUnit(unit)) {
    if (!area->IsMacro()) return Filled(Text(IDS_JOURNAL_SCRIPT), area->script + 1, 0);
    return Filled(Text(IDS_JOURNAL_MACRO), area->macro / kMacroAreasPerProfile + 1,
                  area->macro % kMacroAreasPerProfile + 1);
  }
  return Filled(Text(IDS_JOURNAL_BUTTON), unit / kButtonGroupCount + 1,
                unit % kButtonGroupCount + 1);
}

}  // namespace

std::vector<WriteStep> CMainForm::PlanWrites(const std::vector<int>& registers,
                                             bool keepUnchanged) {
  std::vector<int> held;
  for (int reg : registers)
    if (reg >= 0 && reg < CIcGM06Vx::kRegisterSpace) held.push_back(reg);
  LearnPast(held, Cache(), [this](int reg) { return protocol_.LearnMouseValue(reg) == 1; },
            kPastReadBudget);
  return PlanWriteSteps(held, Cache(), keepUnchanged);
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

CacheView CMainForm::Cache() const {
  return [this](int reg) {
    const SRegisterEntry& e = protocol_.Entry(reg);
    return CachedRegister{e.valid, e.changed, static_cast<std::uint8_t>(e.value),
                          static_cast<std::uint8_t>(e.mouseValue)};
  };
}

void CMainForm::BeginJournal() {
  WriteJournal journal{ConnectedMouse(), JournalEntriesOf(writeSteps_, Cache())};
  if (activationEntry_) journal.entries.push_back(*activationEntry_);
  if (!journal.entries.empty()) journal_.Record(journal);
}

void CMainForm::EndJournal() {
  if (!activationEntry_) journal_.Remove();
}

// Before the load: a journal of this mouse means its last write was cut
// off. Yes finishes it, no undoes it, cancel leaves it for the next start;
// a journal of another mouse or a file that is none stays untouched.
// A journal naming a register no transfer writes, or one this mouse does
// not have, was not written by the program: none of it is trusted, and it
// is set aside with a word to the user rather than offered, or left to
// be found again, at every start.
void CMainForm::OfferJournalRecovery() {
  const auto journal = journal_.Read();
  if (!journal || journal->mouse != ConnectedMouse()) return;
  for (const JournalEntry& e : journal->entries) {
    if (e.reg >= protocol_.RegisterCount() || !IsTransferRegister(e.reg)) {
      journal_.SetAside();
      view_->ShowStopMessage(Text(IDS_JOURNAL_REFUSED));
      return;
    }
  }
  const int answer = view_->AskYesNoCancel(JournalQuestion(*journal));
  if (answer == 0) return;
  const JournalChoice choice = answer == 1 ? JournalChoice::kFinish : JournalChoice::kUndo;
  RunRecoveryWrite(RecoveryRegisters(*journal, choice));
}

// The question, and when an undo would switch units off because what they
// held was never known, which ones.
std::wstring CMainForm::JournalQuestion(const WriteJournal& journal) const {
  std::wstring question = Text(IDS_JOURNAL_QUESTION);
  const std::vector<int> lost = UnitsUndoSwitchesOff(journal);
  if (lost.empty()) return question;
  question += L"\n\n";
  question += Text(IDS_JOURNAL_SWITCHED_OFF);
  for (int unit : lost) question += L"\n" + UnitName(unit);
  return question;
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
