#include "editor/InstructionEdit.h"

#include <climits>
#include <initializer_list>
#include <string>
#include <utility>

#include "editions/Edition.h"
#include "editor/JumpLine.h"
#include "editor/NumberField.h"
#include "skin/InstructionIds.h"

namespace {

// The edition's text with {0}, {1}, ... replaced by the arguments.
std::wstring Filled(TextId id, std::initializer_list<std::wstring> arguments) {
  std::wstring text = Text(id);
  int n = 0;
  for (const std::wstring& argument : arguments) {
    const std::wstring mark = L"{" + std::to_wstring(n++) + L"}";
    if (const std::size_t at = text.find(mark); at != std::wstring::npos)
      text.replace(at, mark.size(), argument);
  }
  return text;
}

}  // namespace

void CInstructionEdit::Open(InstructionView& view) {
  view.LimitText(IDC_DELAY, kNumberLength);
  view.SetText(IDC_DELAY, std::to_wstring(Row().delay * List().TickLength()));
  OpenFields(view);
}

std::optional<std::wstring> CInstructionEdit::Ok(const InstructionView& view) {
  refusal_.reset();
  Finish(view, DelayCount(view.Text(IDC_DELAY), List().TickLength()));
  return refusal_;
}

void CInstructionEdit::OnChoice(InstructionView&, int) {}

int CInstructionEdit::DelayCount(const std::wstring& text, int tickMs) {
  const long long value = ReadDecimalPrefix(text);
  if (value == 0 || tickMs <= 0) return 0;
  // Rounded up: a delay never comes out shorter than what was typed.
  const long long count = value > 0 ? (value + tickMs - 1) / tickMs : -(-value / tickMs);
  if (count < 2) return 1;
  return count > INT_MAX ? INT_MAX : int(count);
}

void CInstructionEdit::Edit(std::optional<RowEdit> edit, int delay) {
  if (!edit) return;
  edit->delay = delay;
  if (!List().EditFits(row_, *edit)) {
    RefuseNoRoom();
    return;
  }
  List().EditRow(row_, *edit);
}

void CInstructionEdit::EditDelay(int delay) {
  if (delay > 0 && List().ResizeRow(row_, delay) == CSkinLVCmdList::kFull) RefuseNoRoom();
}

std::optional<long long> CInstructionEdit::ReadField(const InstructionView& view, int id,
                                                     TextId name, long long min, long long max) {
  const std::optional<long long> value = ReadNumberField(view.Text(id));
  if (value && *value >= min && *value <= max) return value;
  SetRefusal(Filled(IDS_FIELD_RANGE, {Text(name), std::to_wstring(min), std::to_wstring(max)}));
  return std::nullopt;
}

std::optional<int> CInstructionEdit::ReadLine(const InstructionView& view, int id) {
  const std::optional<int> row = jump_line::RowOf(view.Text(id));
  if (!row)
    SetRefusal(Filled(IDS_FIELD_RANGE, {Text(IDS_FIELD_LINE), L"1", std::to_wstring(jump_line::kLastLine)}));
  return row;
}

void CInstructionEdit::Refuse(TextId message) { SetRefusal(Text(message)); }

void CInstructionEdit::SetRefusal(std::wstring message) {
  if (!refusal_) refusal_ = std::move(message);
}

void CInstructionEdit::RefuseNoRoom() {
  SetRefusal(Filled(IDS_EDIT_NO_ROOM, {std::to_wstring(List().Capacity() - List().UsedBytes())}));
}
