#include "editor/LoopEdit.h"

#include <string>

#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

namespace {

constexpr int kMostRepeats = 255;

}  // namespace

int CLoopEdit::TemplateId() const { return IDD_EDIT_LOOP; }

void CLoopEdit::OpenFields(InstructionView& view) {
  view.LimitText(IDC_LOOP_COUNT, kNumberLength);
  view.SetText(IDC_LOOP_COUNT, std::to_wstring(Row().operands[0] + 1));
}

void CLoopEdit::Finish(const InstructionView& view, int delay) {
  const auto count = ReadField(view, IDC_LOOP_COUNT, IDS_FIELD_LOOP_COUNT, 1, kMostRepeats);
  if (!count) return;
  Edit(RowEdit{.opcode = command_language::kLoopStart, .p1 = int(*count)}, delay);
}
