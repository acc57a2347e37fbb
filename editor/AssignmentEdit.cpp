#include "editor/AssignmentEdit.h"

#include "editor/AssignmentCode.h"
#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

namespace ac = assignment_code;
namespace cl = command_language;

int CAssignmentEdit::TemplateId() const { return IDD_EDIT_ASSIGNMENT; }

void CAssignmentEdit::OpenFields(InstructionView& view) {
  const int code = Row().operands[1];
  view.SetItems(IDC_ASSIGNMENT_TARGET, {L"A", L"B", L"C"});
  view.Select(IDC_ASSIGNMENT_TARGET, ac::TargetOf(code));
  view.LimitText(IDC_ASSIGNMENT_EXPRESSION, kLineLength);
  view.SetText(IDC_ASSIGNMENT_EXPRESSION, ac::ExpressionOf(code, Row().operands[2]));
}

void CAssignmentEdit::Finish(const InstructionView& view, int delay) {
  const std::optional<ac::Assignment> assignment =
      ac::AssignmentOf(view.Selection(IDC_ASSIGNMENT_TARGET), view.Text(IDC_ASSIGNMENT_EXPRESSION));
  if (!assignment) {
    Refuse(IDS_EXPRESSION_REFUSED);
    return;
  }
  Edit(RowEdit{.opcode = cl::kScript,
               .sub = cl::kSubAssign,
               .p1 = assignment->code,
               .p2 = assignment->constant},
       delay);
}
