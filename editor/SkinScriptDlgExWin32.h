// The script editor's frame: the background window (template 107) with
// the macro's or script's picture, its shadow, the byte display drawn
// beside the usage bar, and the form kept on top of it. Held by the main
// form for its whole life; its windows exist while an edit is open.
#pragma once

#include <string>

#include "editor/EditorHandOver.h"
#include "editor/EditorOptionStore.h"
#include "editor/SkinScriptFormWin32.h"
#include "macro/MessagePort.h"
#include "skin/GdiObject.h"
#include "skin/SkinBGDlg.h"
#include "skin/WndShadow.h"

class CSkinScriptDlgEx final : public CSkinBGDlg {
 public:
  // Where the byte display stands in the frame's client area.
  static constexpr RECT kByteTextRect{270, 305, 410, 330};

  // The options are read here, once for the whole run.
  CSkinScriptDlgEx(EditorOptionStore& options, MessagePort& messages);

  // Runs the editor modally on the hand-over's macro or script: 1 when it
  // ended with OK (its bytes stored through the hand-over), 2 when cancelled.
  int Run(HWND owner, const EditorHandOver& handOver);

  // The form's byte display: the old text goes, the new one is drawn.
  void ShowByteText(const std::wstring& text);
  void DrawFrameText(bool show) override;
  // Ends the form and the frame with 1 (OK) or 2 (cancel).
  void EndWith(int result);
  // The close button cancels as the form's cancel button does.
  void CloseBox() override;

  CSkinScriptForm& Form() { return form_; }

 protected:
  BOOL OnInitDialog() override;
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HWND ControlsWindow() const override { return form_.Window(); }

 private:
  static constexpr int kDragStrip = 35;

  void PaintByteText();
  void FollowForm();

  CSkinScriptForm form_;
  CWndShadow shadow_;
  std::wstring byteText_;
  bool byteTextShown_ = false;
  CFont font_;
};
