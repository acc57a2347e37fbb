#include "editor/IfVariableEdit.h"

#include <iterator>
#include <string>

#include "editor/ConditionCode.h"
#include "editor/JumpLine.h"
#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

namespace cc = condition_code;
namespace cl = command_language;

namespace {

// The right operand alone, with blanks around it.
std::optional<ScriptOperand> ReadRight(const std::wstring& text) {
  std::size_t pos = 0;
  SkipBlanks(text, pos);
  std::optional<ScriptOperand> operand = ReadScriptOperand(text, pos);
  SkipBlanks(text, pos);
  if (pos != text.size()) return std::nullopt;
  return operand;
}

}  // namespace

int CIfVariableEdit::TemplateId() const { return IDD_EDIT_IF_VARIABLES; }

void CIfVariableEdit::OpenFields(InstructionView& view) {
  view.SetItems(IDC_VARIABLE_LEFT, {L"A", L"B", L"C"});
  view.SetItems(IDC_VARIABLE_OPERATOR, {std::begin(cc::kOperatorTexts), std::end(cc::kOperatorTexts)});
  view.LimitText(IDC_VARIABLE_RIGHT, kLineLength);
  view.LimitText(IDC_VARIABLE_LINE, kLineLength);
  if (const std::optional<cc::Comparison> c = cc::ComparisonOf(Row().operands[1], Row().operands[2])) {
    view.Select(IDC_VARIABLE_LEFT, c->left);
    view.Select(IDC_VARIABLE_OPERATOR, c->op);
    view.SetText(IDC_VARIABLE_RIGHT, ScriptOperandText(c->right));
  }
  view.SetText(IDC_VARIABLE_LINE,
               std::to_wstring(jump_line::LineOf(List(), cl::JumpTarget(Row()))));
}

void CIfVariableEdit::Finish(const InstructionView& view, int delay) {
  const std::optional<ScriptOperand> right = ReadRight(view.Text(IDC_VARIABLE_RIGHT));
  const std::optional<int> target = ReadLine(view, IDC_VARIABLE_LINE);
  if (!right) Refuse(IDS_CONDITION_REFUSED);
  if (!right || !target) return;
  const std::optional<int> code = cc::CodeOf(
      {view.Selection(IDC_VARIABLE_LEFT), view.Selection(IDC_VARIABLE_OPERATOR), *right});
  if (!code) {
    Refuse(IDS_CONDITION_REFUSED);
    return;
  }
  const int constant = right->variable ? 0 : right->value;
  Edit(RowEdit{.opcode = cl::kScript, .sub = cl::kSubIfVariable, .p1 = *code + 256 * constant,
               .jumpRow = *target},
       delay);
}
