// Template 610, the start of a repeat block: how many times it runs,
// 1..255 (the command stores one less).
#pragma once

#include "editor/InstructionEdit.h"

class CLoopEdit final : public CInstructionEdit {
 public:
  using CInstructionEdit::CInstructionEdit;
  int TemplateId() const override;

 protected:
  void OpenFields(InstructionView& view) override;
  void Finish(const InstructionView& view, int delay) override;
};
