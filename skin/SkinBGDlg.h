// A background window with the close button 2003 in its title strip.
// Its controls live in a window over it; whenever the background becomes
// active, that window takes the keyboard, so keys reach the controls the
// user sees rather than the background's title buttons.
#pragma once

#include "skin/HoverButtonEx.h"
#include "skin/TranslucentDlg.h"

class CSkinBGDlg : public CTranslucentDlg {
 public:
  static constexpr int kCloseButton = 2003;

  using CTranslucentDlg::CTranslucentDlg;

  virtual void LockTitleButtons(bool lock);
  virtual void DrawFrameText(bool) {}
  virtual void CloseBox();

 protected:
  BOOL OnInitDialog() override;
  void OnCommand(int id, int code, HWND control) override;
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The window over this one that holds its controls, if any.
  virtual HWND ControlsWindow() const { return nullptr; }

  CHoverButtonEx close_;

 private:
  static constexpr UINT kKeyboardToControls = WM_APP + 0x3F0;
};
