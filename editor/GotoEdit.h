// Template 638, an unconditional jump: the line to go to.
#pragma once

#include "editor/InstructionEdit.h"

class CGotoEdit final : public CInstructionEdit {
 public:
  using CInstructionEdit::CInstructionEdit;
  int TemplateId() const override;

 protected:
  void OpenFields(InstructionView& view) override;
  void Finish(const InstructionView& view, int delay) override;
};
