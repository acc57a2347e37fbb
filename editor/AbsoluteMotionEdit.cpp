#include "editor/AbsoluteMotionEdit.h"

#include "editor/PointFields.h"
#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

namespace cl = command_language;

namespace {

// A position is 16 bits: typed signed or unsigned, it is stored as it was
// typed; a wider number would lose its high bits.
constexpr long long kLowest = -32768;
constexpr long long kHighest = 65535;

}  // namespace

int CAbsoluteMotionEdit::TemplateId() const { return IDD_EDIT_ABSOLUTE_MOTION; }

void CAbsoluteMotionEdit::OpenFields(InstructionView& view) {
  OpenPointFields(view, SignedWord(Row(), firstOperand_), SignedWord(Row(), firstOperand_ + 2));
}

void CAbsoluteMotionEdit::Finish(const InstructionView& view, int delay) {
  const auto x = ReadField(view, IDC_EDIT_X, IDS_FIELD_X, kLowest, kHighest);
  const auto y = ReadField(view, IDC_EDIT_Y, IDS_FIELD_Y, kLowest, kHighest);
  if (!x || !y) return;
  Edit(RowEdit{.opcode = cl::kScript,
               .sub = cl::kSubAbsoluteMove,
               .p1 = int(*x & 0xFFFF),
               .p2 = int(*y & 0xFFFF)},
       delay);
}
