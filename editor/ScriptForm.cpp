// The script editor's opening, its buttons, recording on and off and the
// move buttons.
#include "editor/ScriptForm.h"

#include <vector>

#include "editions/Edition.h"
#include "macro/TickPresets.h"
#include "skin/EditorIds.h"

namespace {

// Where the record button sends the pointer: into the recording area.
constexpr int kPointerToAreaX = -200;
constexpr int kPointerToAreaY = 10;

// Usable exactly while recording is off.
constexpr int kIdleControls[] = {IDC_WITH_TIMING, IDC_INSERT_MODE, IDC_RECORD,     IDC_CLEAR_ALL,
                                 IDC_DELETE_ROWS, IDC_TICK_BUTTON, IDC_MODE_BUTTON, IDC_SAVE_FILE,
                                 IDC_LOAD_FILE,   CScriptForm::kOk, CScriptForm::kCancel};

}  // namespace

CScriptForm::CScriptForm(const Ports& ports)
    : view_(&ports.view),
      options_(&ports.options),
      messages_(&ports.messages),
      withTiming_(ports.options.ReadOption(EditorOption::WithTiming)),
      insertMode_(ports.options.ReadOption(EditorOption::InsertMode)) {}

void CScriptForm::Open(const EditorHandOver& handOver) {
  handOver_ = handOver;
  view_->ShowOption(IDC_WITH_TIMING, withTiming_);
  view_->ShowOption(IDC_INSERT_MODE, insertMode_);
  view_->SetUsageRange(handOver.capacity);
  FillLists();
  openList_ = kNoList;
  list_->Initialise(&view_->CommandList(), true);
  list_->SetCapacity(handOver.capacity);
  ReadTickAndMode();
  DecodeRegisters();
  if (list_->RowCount() > 0) list_->SelectRow(list_->RowCount() - 1);
  canMoveUp_ = canMoveDown_ = true;
  SetRecording(false);
  MoveFlagsFromHotRow(false);
  RefreshBytes();
  openedBytes_ = list_->Encode();
  openedUnits_ = delayUnits_;
  openedMode_ = modeIndex_;
}

// The delays show on the register's own tick, whatever preset the list
// can offer for it. A value the mouse cannot hold (0, above 63) opens as
// the tick OK will store for it, so what is shown is what is stored.
void CScriptForm::ReadTickAndMode() {
  const RegisterStore& registers = *handOver_->registers;
  delayUnits_ = UsableTickUnits(registers.Value(handOver_->delayUnitRegister));
  list_->SetTickLength(delayUnits_ * kMsPerTickUnit);
  ShowTick(TickPresetIndexOf(delayUnits_));
  ShowMode(ModeIndexOfByte(registers.Value(handOver_->modeRegister)));
}

void CScriptForm::DecodeRegisters() {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < handOver_->dataLength; ++i)
    bytes.push_back(handOver_->registers->Value(handOver_->firstDataRegister + i));
  list_->Decode(bytes);
}

// While recording only the stop button answers: keys that stand for
// disabled buttons (Enter, Escape) must not reach them either.
void CScriptForm::OnCommand(int id) {
  if (recording_ && id != IDC_STOP_RECORDING) return;
  switch (id) {
    case IDC_RECORD:
      SetRecording(true);
      view_->MovePointerBy(kPointerToAreaX, kPointerToAreaY);
      break;
    case IDC_STOP_RECORDING:
      canMoveUp_ = list_->CurrentRow() != 0;
      canMoveDown_ = list_->CurrentRow() < list_->RowCount() - 1;
      SetRecording(false);
      break;
    case IDC_CLEAR_ALL: Clear(); break;
    case IDC_DELETE_ROWS: Delete(); break;
    case IDC_MOVE_UP: MoveUp(); break;
    case IDC_MOVE_DOWN: MoveDown(); break;
    case IDC_SAVE_FILE: SaveFile(); break;
    case IDC_LOAD_FILE: LoadFile(); break;
    case IDC_TICK_BUTTON: ToggleList(kTickList); break;
    case IDC_MODE_BUTTON: ToggleList(kModeList); break;
    case IDC_WITH_TIMING: FlipOption(id, EditorOption::WithTiming, withTiming_); break;
    case IDC_INSERT_MODE: FlipOption(id, EditorOption::InsertMode, insertMode_); break;
    case kOk: Ok(); break;
    case kCancel: Cancel(); break;
    default: break;
  }
}

void CScriptForm::SetRecording(bool on) {
  CloseList();
  view_->SetRecording(on, *list_, insertMode_, withTiming_);
  for (int id : kIdleControls) view_->EnableControl(id, !on);
  view_->EnableControl(IDC_STOP_RECORDING, on);
  recording_ = on;
  EnableMoveButtons();
}

void CScriptForm::FlipOption(int id, EditorOption option, bool& value) {
  value = !value;
  view_->ShowOption(id, value);
  options_->StoreOption(option, value);
}

void CScriptForm::Clear() {
  if (list_->RowCount() > 0 && !view_->AskYesNo(Text(IDS_CLEAR_ALL_QUESTION))) return;
  list_->Clear();
  RefreshBytes();
  canMoveUp_ = canMoveDown_ = false;
  EnableMoveButtons();
}

void CScriptForm::Delete() {
  list_->DeleteSelected();
  RefreshBytes();
  MoveFlagsFromHotRow(true);
}

void CScriptForm::MoveUp() {
  list_->MoveSelectedUp();
  canMoveUp_ = list_->CurrentRow() != 0;
  canMoveDown_ = true;
  EnableMoveButtons();
}

void CScriptForm::MoveDown() {
  list_->MoveSelectedDown();
  canMoveUp_ = true;
  canMoveDown_ = list_->CurrentRow() != list_->RowCount() - 1;
  EnableMoveButtons();
}

// While recording the list only shows what is recorded: a click or a
// double click would move the insertion point or open a dialog.
void CScriptForm::OnListClick(int row) {
  if (recording_) return;
  list_->SetHotRow(row);
  MoveFlagsFromHotRow(false);
}

// A recording the recorder ended leaves the editor as the stop button does.
void CScriptForm::OnRecordedChange(bool stillRecording) {
  RefreshBytes();
  if (recording_ && !stillRecording) OnCommand(IDC_STOP_RECORDING);
}

void CScriptForm::OnListDoubleClick() {
  if (recording_) return;
  if (view_->EditSelected(*list_)) RefreshBytes();
}

// No row under the mouse means the buttons stay usable after a click
// beside the rows, but not after a delete has renumbered them.
void CScriptForm::MoveFlagsFromHotRow(bool afterDelete) {
  const int hot = list_->HotRow();
  const int last = list_->RowCount() - 1;
  if (last < 1) {
    canMoveUp_ = canMoveDown_ = false;
  } else if (hot < 0) {
    canMoveUp_ = canMoveDown_ = !afterDelete;
  } else {
    canMoveUp_ = hot != 0;
    canMoveDown_ = hot != last;
  }
  EnableMoveButtons();
}

void CScriptForm::EnableMoveButtons() {
  view_->EnableControl(IDC_MOVE_UP, canMoveUp_ && !recording_);
  view_->EnableControl(IDC_MOVE_DOWN, canMoveDown_ && !recording_);
}

void CScriptForm::Cancel() {
  if (Changed() && !view_->AskYesNo(Text(IDS_DISCARD_QUESTION))) return;
  view_->EndForm(kCancel);
}

bool CScriptForm::Changed() const {
  return delayUnits_ != openedUnits_ || modeIndex_ != openedMode_ || list_->Encode() != openedBytes_;
}

void CScriptForm::Ok() {
  handOver_->store(EditedBytes{delayUnits_, ModeByteOf(modeIndex_), list_->Encode()});
  view_->EndForm(kOk);
}
