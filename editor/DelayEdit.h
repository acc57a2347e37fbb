// Template 614, commands without parameters of their own (release all,
// pause, loop end, end of script): only the delay changes; the command
// keeps every operand, a loop end its target.
#pragma once

#include "editor/InstructionEdit.h"

class CDelayEdit final : public CInstructionEdit {
 public:
  using CInstructionEdit::CInstructionEdit;
  int TemplateId() const override;

 protected:
  void OpenFields(InstructionView&) override {}
  void Finish(const InstructionView& view, int delay) override;
};
