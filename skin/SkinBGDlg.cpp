#include "skin/SkinBGDlg.h"

#include "editions/Edition.h"

namespace {

constexpr int kClosePicture = 183;

}  // namespace

BOOL CSkinBGDlg::OnInitDialog() {
  const BOOL result = CTranslucentDlg::OnInitDialog();
  close_.Attach(Window(), kCloseButton);
  close_.SetBitmap(kClosePicture);
  // The button draws a cross: its window text is the name a screen reader
  // announces.
  SetWindowTextW(close_.Window(), Text(IDS_MENU_CLOSE));
  return result;
}

void CSkinBGDlg::LockTitleButtons(bool lock) { EnableWindow(Item(kCloseButton), !lock); }

void CSkinBGDlg::CloseBox() {
  close_.ClearHover();
  End(IDCANCEL);
}

void CSkinBGDlg::OnCommand(int id, int code, HWND control) {
  if (id == kCloseButton || id == IDCANCEL) {
    CloseBox();
    return;
  }
  // Enter that reaches the background means what it means on its controls.
  if (HWND controls = ControlsWindow(); id == IDOK && controls != nullptr) {
    SendMessageW(controls, WM_COMMAND, IDOK, 0);
    return;
  }
  CTranslucentDlg::OnCommand(id, code, control);
}

INT_PTR CSkinBGDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // Posted: the system finishes this activation first. Not after a
      // click on the background: it is on one of its title buttons or its
      // drag strip, and taking the activation away would drop the click.
      if (LOWORD(wParam) == WA_ACTIVE) PostMessageW(Window(), kKeyboardToControls, 0, 0);
      break;
    case kKeyboardToControls: {
      // Activated, a dialog window gives the focus back to the control
      // that had it, or to its first tab stop.
      HWND controls = ControlsWindow();
      if (controls != nullptr && IsWindowVisible(controls) && IsWindowEnabled(controls) &&
          GetActiveWindow() == Window()) {
        SetActiveWindow(controls);
      }
      return TRUE;
    }
    default:
      break;
  }
  return CTranslucentDlg::HandleMessage(message, wParam, lParam);
}
