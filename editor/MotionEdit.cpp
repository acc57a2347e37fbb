#include "editor/MotionEdit.h"

#include <cstdint>

#include "editor/PointFields.h"
#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

int CMotionEdit::TemplateId() const { return IDD_EDIT_MOTION; }

void CMotionEdit::OpenFields(InstructionView& view) {
  const bool motion = Row().opcode == command_language::kMotion;
  OpenPointFields(view, motion ? SignedWord(Row(), 0) : 0, motion ? SignedWord(Row(), 2) : 0);
}

// A NOP whose fields still read (0, 0) asks for no motion: it stays a NOP.
void CMotionEdit::Finish(const InstructionView& view, int delay) {
  const auto x = ReadField(view, IDC_EDIT_X, IDS_FIELD_X, INT16_MIN, INT16_MAX);
  const auto y = ReadField(view, IDC_EDIT_Y, IDS_FIELD_Y, INT16_MIN, INT16_MAX);
  if (!x || !y) return;
  if (Row().opcode != command_language::kMotion && *x == 0 && *y == 0) {
    EditDelay(delay);
    return;
  }
  Edit(RowEdit{.opcode = command_language::kMotion, .p1 = int(*x), .p2 = int(*y)}, delay);
}
