// The dialog manager's keys (Tab, Shift+Tab, arrows between buttons,
// Enter, Escape, Space on a button) for the windows made with Create: the
// skinned dialogs show their controls in such a window over a modal
// background, and the modal loop offers its keys only to the background.
// A message hook of the thread offers each key meant for a registered
// window to that window's dialog manager first.
#pragma once

#include <windows.h>

class CDialogKeys {
 public:
  // Sent to a registered dialog before its dialog manager sees a key, with
  // the MSG as lParam; the dialog answers (DWLP_MSGRESULT) nonzero when it
  // took the key itself: shortcuts the dialog manager would read as its own
  // (Ctrl+Tab is Tab to it).
  static constexpr UINT kPreviewKey = WM_APP + 0x3F1;

  // `dialog` is a top-level dialog window of this thread.
  static void Register(HWND dialog);
  static void Unregister(HWND dialog);

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
};
