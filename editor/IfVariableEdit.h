// Template 639, a jump on a comparison of variables: the left variable,
// the operator, the right operand (a variable or a number 0..255) and the
// line to go to. Opening shows the stored condition as it is coded; OK
// stores it in the command's normal form.
#pragma once

#include "editor/InstructionEdit.h"

class CIfVariableEdit final : public CInstructionEdit {
 public:
  using CInstructionEdit::CInstructionEdit;
  int TemplateId() const override;

 protected:
  void OpenFields(InstructionView& view) override;
  void Finish(const InstructionView& view, int delay) override;
};
