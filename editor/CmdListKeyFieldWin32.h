// The keyboard dialog's key field: windows of the class
// "Mirel-CmdLst-Input" (white, arrow cursor, redrawn when resized). Once
// entered on purpose (a click, or Enter on it) it takes every key, arrows
// and characters included, until the keys pressed are released; it hands
// them to the key edit's logic and paints what that logic shows.
#pragma once

#include <windows.h>

#include "editor/KeyEdit.h"

class CCmdListKeyField {
 public:
  // Registers the window class once per process; before any dialog that
  // holds a field is created.
  static void Register();
  // Gives the field window `field` to `edit` for the dialog's lifetime.
  static void Attach(HWND field, CKeyEdit* edit);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void Paint(HWND window, const CKeyEdit& edit);
};
