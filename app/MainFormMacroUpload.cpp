// Editing one macro or script: its bytes are read from the mouse one
// register per tick behind a progress box, handed to the editor, and after
// the user's confirmation the registers the editor changed are written
// back one per tick behind the writing box.
#include <algorithm>
#include <vector>

#include "app/FormIds.h"
#include "app/MainForm.h"
#include "config/ButtonFunction.h"
#include "config/RegisterMap.h"
#include "config/ScriptMap.h"
#include "editions/Edition.h"
#include "macro/MacroChecker.h"
#include "macro/TickPresets.h"

namespace {

constexpr int kMacroEditorBackground = 406;
constexpr int kScriptEditorBackground = 405;
constexpr Clock::Duration kLengthReadPause{10};

int ReadTimer(const UploadArea& area) {
  return area.IsMacro() ? timer_id::kMacroRead : timer_id::kScriptRead;
}

int WriteTimer(const UploadArea& area) {
  return area.IsMacro() ? timer_id::kMacroWrite : timer_id::kScriptWrite;
}

// The question before a write-back, from the edition's table of 24 entries:
// the six scripts' own texts, then one entry per macro.
const wchar_t* ChangeQuestion(const UploadArea& area) {
  const EditionTexts& texts = TextsOf(CurrentEdition());
  if (area.IsMacro()) return texts.macroQuestions[area.macro];
  return texts.scriptQuestions[area.script];
}

int Cached(const CIcGM06Vx& protocol, int reg) { return protocol.Entry(reg).value; }

// The first finding that makes the edited bytes worth a second look before
// they are written: a key left held, a loop that keeps the mouse busy for
// good, a jump into nothing.
std::optional<SMacroFinding> WorthNaming(const CIcGM06Vx& protocol, const UploadArea& area) {
  const int stored = Cached(protocol, area.lengthLow) +
                     (area.lengthHigh >= 0 ? 256 * Cached(protocol, area.lengthHigh) : 0);
  const std::optional<int> length = area.UsableLength(stored);
  if (!length) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < *length; ++i)
    bytes.push_back(static_cast<std::uint8_t>(Cached(protocol, area.dataStart + i)));
  const int units = Cached(protocol, area.delayUnits);
  const SMacroCheck check = CheckMacro(
      bytes, {.tickMs = (units > 0 ? units : TickUnitsOf(0)) * kMsPerTickUnit,
              .macroArea = area.IsMacro()});
  for (const SMacroFinding& finding : check.findings) {
    switch (finding.kind) {
      case FindingKind::HeldAtEnd:
      case FindingKind::BusyLoop:
      case FindingKind::JumpInsideCommand:
      case FindingKind::JumpPastEnd: return finding;
      default: break;
    }
  }
  return std::nullopt;
}

}  // namespace

int CMainForm::OnMacroButton(int id) {
  const int group = id - form_id::kGroupMacro;
  if (group < 0 || group >= form_id::kGroupCount) return 0;
  const auto area = MacroAreaOfButton(currentProfile_, group);
  return area ? EditArea(*area) : 0;
}

int CMainForm::OnScriptButton(int id) {
  const int group = id - form_id::kGroupScript;
  if (group < 0 || group >= form_id::kGroupCount) return 0;
  const auto encoding =
      EncodeButtonFunction(group, groups_[static_cast<std::size_t>(group)].listIndex);
  const auto script = encoding ? ScriptOfFunctionCode(encoding->code) : std::nullopt;
  if (!script) return 0;
  return EditArea(*ScriptArea(*script));
}

// An edit declined at the question, or whose write-back failed, is still
// the user's: the editor opens on it again, from the cache, instead of
// what the mouse holds.
int CMainForm::EditArea(const UploadArea& area) {
  const bool pending = HoldsPendingEdit(area);
  if (!(pending ? PrepareCachedArea(area) : PrepareAreaRead(area))) return 0;
  BeginModalBox();
  const bool written = (pending || ReadArea(area)) && RunEditor(area) && ConfirmChange(area) &&
                       WriteArea(area);
  if (!written) KeepPendingEdit(area);
  EndModalBox();
  return written ? 1 : 0;
}

bool CMainForm::PrepareCachedArea(const UploadArea& area) {
  return CheckDeviceReady() && BuildAreaList(area, false);
}

bool CMainForm::HoldsPendingEdit(const UploadArea& area) const {
  const auto length = CachedLength(area);
  if (!length) return false;
  const std::vector<int> registers = area.WriteList(*length);
  return std::any_of(registers.begin(), registers.end(),
                     [&](int r) { return protocol_.Entry(r).changed; });
}

// An edit not written waits in the cache, marked changed, like any other
// change of the profile: apply, done and leaving the program take it.
void CMainForm::KeepPendingEdit(const UploadArea& area) {
  if (HoldsPendingEdit(area)) unsaved_[Slot(currentProfile_)] = true;
}

std::vector<int> CMainForm::PendingScriptRegisters() const {
  std::vector<int> registers;
  for (int s = 0; s < kScriptCount; ++s) {
    const UploadArea area = *ScriptArea(s);
    if (!HoldsPendingEdit(area)) continue;
    const std::vector<int> list = area.WriteList(*CachedLength(area));
    registers.insert(registers.end(), list.begin(), list.end());
  }
  return registers;
}

// The length registers come from the mouse first: they decide how many
// data registers the read list holds.
bool CMainForm::PrepareAreaRead(const UploadArea& area) {
  if (!CheckDeviceReady()) return false;
  PrepareTransfer();
  return ReadLengthFromMouse(area) && BuildAreaList(area, false);
}

// The area's list for the length the cache holds; a script too long for
// its registers is refused.
bool CMainForm::BuildAreaList(const UploadArea& area, bool forWrite) {
  const auto length = CachedLength(area);
  if (!length) {
    view_->ShowStopMessage(Text(IDS_BAD_FORMAT));
    return false;
  }
  transferList_ = forWrite ? area.WriteList(*length) : area.ReadList(*length);
  listPosition_ = 0;
  busy_ = true;
  return true;
}

// A length the mouse does not give is reported as any load from a mouse
// that does not answer.
bool CMainForm::ReadLengthFromMouse(const UploadArea& area) {
  const bool read = area.IsMacro() ? ReadUnlessChanged(area.lengthLow) : ReadScriptLengths(area.script);
  if (!read) view_->ShowStopMessage(Text(IDS_LOAD_CONFIG_FAILED));
  return read;
}

bool CMainForm::ReadScriptLengths(int script) {
  const ScriptRegisters& s = kScripts[static_cast<std::size_t>(script)];
  for (int reg : {s.lengthHigh, s.lengthLow}) {
    if (!ReadUnlessChanged(reg)) return false;
    clock_->Sleep(kLengthReadPause);
  }
  return true;
}

// A register the user changed and that is not yet written keeps the
// user's value: a read must not undo an edit.
bool CMainForm::ReadUnlessChanged(int reg) {
  if (protocol_.Entry(reg).changed) return true;
  int value = 0;
  if (!protocol_.ReadRegister(reg, value)) return false;
  protocol_.StoreReadValue(reg, value);
  return true;
}

std::optional<int> CMainForm::CachedLength(const UploadArea& area) const {
  int stored = protocol_.Entry(area.lengthLow).value;
  if (area.lengthHigh >= 0) stored += 256 * protocol_.Entry(area.lengthHigh).value;
  return area.UsableLength(stored);
}

bool CMainForm::ReadArea(const UploadArea& area) {
  const int timer = ReadTimer(area);
  const int kind = area.IsMacro() ? box_kind::kReadingMacro : box_kind::kReadingScript;
  view_->SetTimer(timer, timer_id::kStepPeriodMs);
  const int result = view_->RunBox(kind, L"", static_cast<int>(transferList_.size()));
  if (result == 1) return true;
  view_->KillTimer(timer);
  return false;
}

int CMainForm::UploadReadStep(int timer) {
  view_->KillTimer(timer);
  const int count = static_cast<int>(transferList_.size());
  if (!ReadListedRegister()) {
    view_->ShowStopMessage(Text(IDS_LOAD_CONFIG_FAILED));
    view_->CloseBox(2);
    return 0;
  }
  if (listPosition_ < count) {
    view_->SetBoxProgress(listPosition_);
    view_->SetTimer(timer, timer_id::kStepPeriodMs);
    return 1;
  }
  view_->CloseBox(1);
  return 1;
}

// The data follow the header registers of the read list; the data start
// comes from the area itself, so an empty macro or script names it too.
bool CMainForm::RunEditor(const UploadArea& area) {
  const int header = area.IsMacro() ? 2 : 4;
  FormView::EditorHandOver handOver{
      &keyRegisters_,
      area.capacity,
      area.script,
      area.macro,
      area.mode,
      area.delayUnits,
      area.dataStart,
      static_cast<int>(transferList_.size()) - header,
      folders_.LibraryFolder(),
      area.IsMacro() ? kMacroEditorBackground : kScriptEditorBackground,
      [this](const FormView::EditedBytes& edit) { return StoreEditedBytes(edit); }};
  editArea_ = area;
  const int result = view_->RunScriptEditor(handOver);
  editArea_.reset();
  return result == 1;
}

int CMainForm::StoreEditedBytes(const FormView::EditedBytes& edit) {
  if (!editArea_) return 0;
  const UploadArea& area = *editArea_;
  protocol_.SetCachedValue(area.delayUnits, edit.delayUnits);
  protocol_.SetCachedValue(area.mode, edit.modeByte);
  const int total = static_cast<int>(edit.bytes.size());
  if (total > area.capacity) return 0;
  for (int i = 0; i < total; ++i)
    protocol_.SetCachedValue(area.dataStart + i, edit.bytes[static_cast<std::size_t>(i)]);
  protocol_.SetCachedValue(area.lengthLow, total & 0xFF);
  if (area.lengthHigh >= 0) protocol_.SetCachedValue(area.lengthHigh, total >> 8);
  return 1;
}

// Declining leaves what the editor stored as a pending change. A finding
// worth naming comes first in the question; the user decides.
bool CMainForm::ConfirmChange(const UploadArea& area) {
  std::wstring question = ChangeQuestion(area);
  if (const std::optional<SMacroFinding> finding = WorthNaming(protocol_, area))
    question = FindingEditionText(*finding) + L"\n\n" + question;
  return view_->RunBox(box_kind::kChange, question, 0) == 1;
}

bool CMainForm::WriteArea(const UploadArea& area) {
  busy_ = false;
  if (!CheckDeviceReady()) return false;
  PrepareTransfer();
  if (!BuildAreaList(area, true)) return false;
  writeSteps_ = PlanWrites(transferList_, true);
  BeginJournal();
  const int timer = WriteTimer(area);
  view_->SetTimer(timer, timer_id::kStepPeriodMs);
  busyAnimation_ = 0;
  view_->SetTimer(timer_id::kBusyAnimation, timer_id::kBusyAnimationPeriodMs);
  const int result = view_->RunBox(box_kind::kSaving, L"", 8);
  view_->KillTimer(timer_id::kBusyAnimation);
  if (result != 1) view_->KillTimer(timer);
  return result == 1;
}

// A failed write is reported: the writing box alone would close as it does
// after a good one.
int CMainForm::UploadWriteStep(int timer) {
  view_->KillTimer(timer);
  const int count = static_cast<int>(writeSteps_.size());
  if (listPosition_ < count) {
    if (!TakeWriteStep(writeSteps_[static_cast<std::size_t>(listPosition_)])) {
      view_->ShowStopMessage(Text(IDS_SAVE_CONFIG_FAILED));
      view_->CloseBox(2);
      return 0;
    }
    if (++listPosition_ < count) {
      view_->SetTimer(timer, timer_id::kStepPeriodMs);
      return 1;
    }
  }
  EndJournal();
  if (timer == timer_id::kScriptWrite) AfterWriteCommit();
  view_->CloseBox(1);
  return 1;
}
