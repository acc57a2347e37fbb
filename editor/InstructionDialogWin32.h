// One instruction dialog window: the template of its edit's logic, its
// controls as that logic's view. OK ends the dialog with OK once the
// logic has applied the edit; an edit it refuses is explained in a message
// box and the dialog stays open. Cancel (and the close box) ends it with
// cancel.
#pragma once

#include <windows.h>

#include "editor/InstructionEdit.h"
#include "skin/BaseDialog.h"

class CInstructionDialog final : public CBaseDialog, private InstructionView {
 public:
  explicit CInstructionDialog(CInstructionEdit& edit)
      : CBaseDialog(edit.TemplateId()), edit_(&edit) {}

 protected:
  BOOL OnInitDialog() override;
  void OnCommand(int id, int code, HWND control) override;

 private:
  // InstructionView
  void SetText(int id, const std::wstring& text) override;
  std::wstring Text(int id) const override;
  void LimitText(int id, int characters) override;
  void SetItems(int id, const std::vector<std::wstring>& items) override;
  void Select(int id, int index) override;
  int Selection(int id) const override;
  void Show(int id, bool shown) override;
  void Focus(int id) override;

  CInstructionEdit* edit_;
};
