// The script editor's form: the content window (template 104) over the
// editor's frame. It shows what the editor's logic (CScriptForm) tells
// its view and turns commands, list notifications and clicks into calls
// on that logic.
//
// [SECTION] window messages   SkinScriptFormWin32.cpp
// [SECTION] the form view     SkinScriptFormViewWin32.cpp
#pragma once

#include <memory>
#include <optional>

#include "editor/EditorHandOver.h"
#include "editor/ScriptForm.h"
#include "editor/ScriptFormControlsWin32.h"
#include "skin/GdiObject.h"
#include "skin/SkinFrameDlg.h"

class CSkinScriptDlgEx;

class CSkinScriptForm final : public CSkinFrameDlg, private ScriptFormView {
 public:
  static constexpr int kPicture = 158;

  CSkinScriptForm(CSkinScriptDlgEx& frame, EditorOptionStore& options, MessagePort& messages);

  // The hand-over of the next opening.
  void Prepare(const EditorHandOver& handOver) { handOver_ = handOver; }
  CScriptForm& Logic() { return logic_; }

 protected:
  BOOL OnInitDialog() override;
  void OnCommand(int id, int code, HWND control) override;
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ClipSiblingsUnder(HWND wrapper);
  void OnListNotify(const NMHDR& header);
  void OnSelectionChange(const NMLISTVIEW& change);

  // ScriptFormView
  CmdListView& CommandList() override { return controls_->commandList; }
  void EnableControl(int id, bool enable) override;
  void ShowOption(int id, bool on) override;
  void SetListItems(int id, const std::vector<std::wstring>& items) override;
  void SelectListItem(int id, int index) override;
  void ShowList(int id, bool show) override;
  void SetDropDownText(int id, const std::wstring& text) override;
  void SetUsageRange(int range) override;
  void SetUsagePosition(int position) override;
  void ShowByteText(const std::wstring& text) override;
  void SetRecording(bool on, CSkinLVCmdListEx& list, bool insertMode, bool withTiming) override;
  void MovePointerBy(int dx, int dy) override;
  std::optional<std::wstring> ChooseFileToSave(MacroFileKind kind,
                                               const std::wstring& folder) override;
  std::optional<std::wstring> ChooseFileToOpen(MacroFileKind kind,
                                               const std::wstring& folder) override;
  bool EditSelected(CSkinLVCmdListEx& list) override;
  void EndForm(int result) override;
  bool AskYesNo(const std::wstring& question) override;

  CSkinScriptDlgEx* frame_;
  CScriptForm logic_;
  std::optional<EditorHandOver> handOver_;
  std::unique_ptr<SScriptFormControls> controls_;
  CFont dropDownFont_;
  // A question is open: a click that reached its button while the question
  // was coming asks nothing more.
  bool asking_ = false;
};
