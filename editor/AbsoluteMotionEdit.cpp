#include "editor/AbsoluteMotionEdit.h"

#include "editor/NumberField.h"
#include "editor/PointFields.h"
#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

namespace cl = command_language;

int CAbsoluteMotionEdit::TemplateId() const { return IDD_EDIT_ABSOLUTE_MOTION; }

void CAbsoluteMotionEdit::OpenFields(InstructionView& view) {
  OpenPointFields(view, SignedWord(Row(), firstOperand_), SignedWord(Row(), firstOperand_ + 2));
}

void CAbsoluteMotionEdit::Finish(const InstructionView& view, int delay) {
  const std::optional<long long> x = ReadNumberField(view.Text(IDC_EDIT_X));
  const std::optional<long long> y = ReadNumberField(view.Text(IDC_EDIT_Y));
  if (!x || !y) return;
  Edit(RowEdit{.opcode = cl::kScript,
               .sub = cl::kSubAbsoluteMove,
               .p1 = int(*x & 0xFFFF),
               .p2 = int(*y & 0xFFFF)},
       delay);
}
