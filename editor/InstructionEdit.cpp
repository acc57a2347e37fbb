#include "editor/InstructionEdit.h"

#include <climits>
#include <string>

#include "editor/NumberField.h"
#include "skin/InstructionIds.h"

void CInstructionEdit::Open(InstructionView& view) {
  view.LimitText(IDC_DELAY, kNumberLength);
  view.SetText(IDC_DELAY, std::to_wstring(Row().delay * List().TickLength()));
  OpenFields(view);
}

void CInstructionEdit::Ok(const InstructionView& view) {
  Finish(view, DelayCount(view.Text(IDC_DELAY), List().TickLength()));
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
  List().EditRow(row_, *edit);
}
