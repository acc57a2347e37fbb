#include "editor/PointFields.h"

#include <cstdint>
#include <string>

#include "editor/InstructionEdit.h"
#include "skin/InstructionIds.h"

int SignedWord(const CommandRow& row, int i) {
  return std::int16_t(std::uint16_t(row.operands[i] | (row.operands[i + 1] << 8)));
}

void OpenPointFields(InstructionView& view, int x, int y) {
  view.LimitText(IDC_EDIT_X, CInstructionEdit::kNumberLength);
  view.LimitText(IDC_EDIT_Y, CInstructionEdit::kNumberLength);
  view.SetText(IDC_EDIT_X, std::to_wstring(x));
  view.SetText(IDC_EDIT_Y, std::to_wstring(y));
}
