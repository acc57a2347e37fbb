// What the window tests that drive the real Mirel.exe with real input
// share: the controls they reach by id, the virtual mouse's generation,
// where the program's keyboard focus is and how Tab moves it, the skin's
// focus mark, and the steps they all take (profile 1 opened with a click,
// the program closed with Alt+F4).
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <vector>

#include "config/Sensitivity.h"
#include "tests/app/ProgramWindowTest.h"
#include "tests/support/RealInputWin32.h"
#include "tests/support/ScreenImageWin32.h"

inline constexpr int kPencil = 1016;
inline constexpr int kLevel1XEdit = 1029;
inline constexpr SensitivityGeneration kVirtualMouseGeneration = 0x0704;

// The window of the program's thread that has the keyboard focus.
inline HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

// Presses `keys` once and waits until the program's focus moves.
inline bool FocusMovesWith(HWND window, std::initializer_list<WORD> keys) {
  const HWND before = FocusOf(window);
  PressKeys(keys);
  return WaitUntil([&] { return FocusOf(window) != before; }, std::chrono::seconds(5));
}

// Presses `keys` (Tab or Shift+Tab) until `target` has the focus; false
// when it never does.
inline bool MoveFocusTo(HWND window, HWND target, std::initializer_list<WORD> keys) {
  constexpr int kMostPresses = 40;
  for (int n = 0; n < kMostPresses && FocusOf(window) != target; ++n) FocusMovesWith(window, keys);
  return FocusOf(window) == target;
}

inline bool TabTo(HWND window, HWND target) { return MoveFocusTo(window, target, {VK_TAB}); }
inline bool ShiftTabTo(HWND window, HWND target) {
  return MoveFocusTo(window, target, {VK_SHIFT, VK_TAB});
}

// The ids of the controls `count` presses of Tab visit from where the
// keyboard is, turned to begin at `first` (as seen when it never comes).
inline std::vector<int> TabCycle(HWND window, std::size_t count, int first) {
  std::vector<int> seen;
  for (std::size_t n = 0; n < count; ++n) {
    FocusMovesWith(window, {VK_TAB});
    seen.push_back(GetDlgCtrlID(FocusOf(window)));
  }
  const auto at = std::find(seen.begin(), seen.end(), first);
  if (at != seen.end()) std::rotate(seen.begin(), at, seen.end());
  return seen;
}

// The skin's focus mark shows along the top edge of `control`.
inline bool ShowsFocusMark(HWND control) {
  const CScreenImage image = CScreenImage::OfClient(control);
  for (int x = 0; x < image.Width(); ++x) {
    if (image.At(x, 0) == RGB(96, 178, 232)) return true;
  }
  return false;
}

inline bool Ended(CTestProcess& program) {
  return program.WaitForExit(std::chrono::milliseconds(0)) != STILL_ACTIVE;
}

// A click on profile 1's tab, again while the page just shown lets the
// first one go by, until the profile is open.
inline bool OpenProfileOne(HWND form) {
  return ClickUntil(GetDlgItem(form, ProgramWindowTest::kFirstTab + 1),
                    [&] { return IsWindowVisible(GetDlgItem(form, kPencil)) != FALSE; });
}

// Alt+F4 until the program ends or asks.
inline bool CloseWithAltF4(CTestProcess& program) {
  return PressKeysUntil({VK_MENU, VK_F4}, [&] {
    return Ended(program) ||
           WaitForWindowWithControl(program.Id(), IDOK, std::chrono::milliseconds(0)) != nullptr;
  });
}
