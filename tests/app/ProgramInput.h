// What the window tests that drive the real Mirel.exe with real input
// share: the controls they reach by id, the virtual mouse's generation,
// where the program's keyboard focus is, and the steps they all take
// (profile 1 opened with a click, the program closed with Alt+F4).
#pragma once

#include <windows.h>

#include <chrono>

#include "config/Sensitivity.h"
#include "tests/app/ProgramWindowTest.h"
#include "tests/support/RealInputWin32.h"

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
