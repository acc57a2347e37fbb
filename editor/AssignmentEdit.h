// Template 640, a variable assignment: the target variable and the
// expression of at most two operands that it gets.
#pragma once

#include "editor/InstructionEdit.h"

class CAssignmentEdit final : public CInstructionEdit {
 public:
  using CInstructionEdit::CInstructionEdit;
  int TemplateId() const override;

 protected:
  void OpenFields(InstructionView& view) override;
  void Finish(const InstructionView& view, int delay) override;
};
