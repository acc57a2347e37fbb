#include "editor/GotoEdit.h"

#include <string>

#include "editor/JumpLine.h"
#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

namespace cl = command_language;

int CGotoEdit::TemplateId() const { return IDD_EDIT_GOTO; }

void CGotoEdit::OpenFields(InstructionView& view) {
  view.LimitText(IDC_GOTO_LINE, kLineLength);
  view.SetText(IDC_GOTO_LINE, std::to_wstring(jump_line::LineOf(List(), cl::JumpTarget(Row()))));
}

void CGotoEdit::Finish(const InstructionView& view, int delay) {
  const std::optional<int> target = ReadLine(view, IDC_GOTO_LINE);
  if (!target) return;
  Edit(RowEdit{.opcode = cl::kScript, .sub = cl::kSubGoto, .jumpRow = *target}, delay);
}
