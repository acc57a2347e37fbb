// Template 637, a jump on a lock key or mouse button: the condition, its
// state (down or up) and the line to go to. The dialog writes exactly one
// condition; a row from a file or the mouse may hold several. When the
// user leaves the condition and the state as they opened, the row keeps
// its condition bytes as they were, and only the line and delay change.
#pragma once

#include "editor/InstructionEdit.h"

class CIfInputEdit final : public CInstructionEdit {
 public:
  using CInstructionEdit::CInstructionEdit;
  int TemplateId() const override;

 protected:
  void OpenFields(InstructionView& view) override;
  void Finish(const InstructionView& view, int delay) override;

 private:
  int LockByte() const { return Row().operands[1]; }
  int ButtonByte() const { return Row().operands[2]; }
  int OpeningCondition() const;

  int openedCondition_ = InstructionView::kNoSelection;
  int openedState_ = InstructionView::kNoSelection;
};
