#include "editor/MotionEdit.h"

#include <cstdint>

#include "editor/NumberField.h"
#include "editor/PointFields.h"
#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

namespace {

bool IsWord(const std::optional<long long>& v) {
  return v && *v >= INT16_MIN && *v <= INT16_MAX;
}

}  // namespace

int CMotionEdit::TemplateId() const { return IDD_EDIT_MOTION; }

void CMotionEdit::OpenFields(InstructionView& view) {
  const bool motion = Row().opcode == command_language::kMotion;
  OpenPointFields(view, motion ? SignedWord(Row(), 0) : 0, motion ? SignedWord(Row(), 2) : 0);
}

void CMotionEdit::Finish(const InstructionView& view, int delay) {
  const std::optional<long long> x = ReadNumberField(view.Text(IDC_EDIT_X));
  const std::optional<long long> y = ReadNumberField(view.Text(IDC_EDIT_Y));
  if (!IsWord(x) || !IsWord(y)) return;
  Edit(RowEdit{.opcode = command_language::kMotion, .p1 = int(*x), .p2 = int(*y)}, delay);
}
