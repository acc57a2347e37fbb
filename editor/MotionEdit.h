// Template 613, relative pointer motion: X and Y, each -32768..32767.
// Every edit stores the five-byte motion: the one-byte 0x7F is the
// command language's NOP, and storing small motions that way would turn
// them into nothing. A 0x7F row opens at (0, 0) and, while X and Y read
// 0, stays a NOP with only its delay edited; other values make it a
// motion, refused when its four extra bytes do not fit the capacity.
#pragma once

#include "editor/InstructionEdit.h"

class CMotionEdit final : public CInstructionEdit {
 public:
  using CInstructionEdit::CInstructionEdit;
  int TemplateId() const override;

 protected:
  void OpenFields(InstructionView& view) override;
  void Finish(const InstructionView& view, int delay) override;
};
