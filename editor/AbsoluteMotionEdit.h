// Template 607, absolute pointer position: X and Y, any numbers, of which
// the low 16 bits are stored. Script lists read them from the command's
// bytes 2..5 (after the sub); other lists open every 0x83 row here and read
// bytes 1..4.
#pragma once

#include "editor/InstructionEdit.h"

class CAbsoluteMotionEdit final : public CInstructionEdit {
 public:
  CAbsoluteMotionEdit(CSkinLVCmdList& list, int row, bool scriptList)
      : CInstructionEdit(list, row), firstOperand_(scriptList ? 1 : 0) {}
  int TemplateId() const override;

 protected:
  void OpenFields(InstructionView& view) override;
  void Finish(const InstructionView& view, int delay) override;

 private:
  int firstOperand_;
};
