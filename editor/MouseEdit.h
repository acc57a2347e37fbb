// Template 604, a mouse button press or release or a wheel step: the list
// of buttons and wheel directions. Changing one button for another keeps
// its press and release paired.
#pragma once

#include "editor/InstructionEdit.h"

class CMouseEdit final : public CInstructionEdit {
 public:
  using CInstructionEdit::CInstructionEdit;
  int TemplateId() const override;

 protected:
  void OpenFields(InstructionView& view) override;
  void Finish(const InstructionView& view, int delay) override;
};
