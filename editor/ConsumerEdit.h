// Template 608, a consumer-control usage: the list of named usages and
// "User Defined", under which the HID code field (with its label) shows and
// takes a usage 0..65535, the 16 bits the command stores.
#pragma once

#include "editor/InstructionEdit.h"

class CConsumerEdit final : public CInstructionEdit {
 public:
  using CInstructionEdit::CInstructionEdit;
  int TemplateId() const override;
  void OnChoice(InstructionView& view, int id) override;

 protected:
  void OpenFields(InstructionView& view) override;
  void Finish(const InstructionView& view, int delay) override;

 private:
  int Usage() const;
  static void ShowCode(InstructionView& view, bool shown);
};
