#include "tests/support/RealInputWin32.h"

#include <chrono>
#include <vector>

#include "tests/support/WindowsTestSupportWin32.h"

namespace {

constexpr int kDragSteps = 8;

INPUT KeyInput(WORD vk, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Absolute pointer positions are in 0..65535 across the primary screen.
INPUT PointerInput(POINT at, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return input;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

void SendKey(WORD vk, bool up) { Send({KeyInput(vk, up)}); }

void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD vk : keys) inputs.push_back(KeyInput(vk, false));
  for (auto vk = std::rbegin(keys); vk != std::rend(keys); ++vk) inputs.push_back(KeyInput(*vk, true));
  Send(inputs);
}

void TypeText(const std::wstring& text) {
  for (wchar_t c : text) {
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wScan = c;
    down.ki.dwFlags = KEYEVENTF_UNICODE;
    INPUT up = down;
    up.ki.dwFlags |= KEYEVENTF_KEYUP;
    Send({down, up});
  }
}

void ClickScreen(POINT at, int clicks) {
  std::vector<INPUT> inputs{PointerInput(at, 0)};
  for (int n = 0; n < clicks; ++n) {
    inputs.push_back(PointerInput(at, MOUSEEVENTF_LEFTDOWN));
    inputs.push_back(PointerInput(at, MOUSEEVENTF_LEFTUP));
  }
  Send(inputs);
}

POINT CentreOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void ClickWindow(HWND window, int clicks) { ClickScreen(CentreOf(window), clicks); }

void WheelScreen(POINT at, int notches) {
  INPUT wheel = PointerInput(at, MOUSEEVENTF_WHEEL);
  wheel.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
  Send({PointerInput(at, 0), wheel});
}

// Input sent here reaches the windows but leaves the display's own
// pointer where it was, and a tooltip asks the display where the pointer
// rests before it shows: the pointer goes there too.
void HoverWindow(HWND window) {
  const POINT centre = CentreOf(window);
  SetCursorPos(centre.x, centre.y);
  Send({PointerInput({centre.x - 1, centre.y}, 0), PointerInput(centre, 0)});
}

void DragScreen(POINT from, POINT to) {
  std::vector<INPUT> inputs{PointerInput(from, 0), PointerInput(from, MOUSEEVENTF_LEFTDOWN)};
  for (int step = 1; step <= kDragSteps; ++step) {
    const POINT at{from.x + (to.x - from.x) * step / kDragSteps,
                   from.y + (to.y - from.y) * step / kDragSteps};
    inputs.push_back(PointerInput(at, 0));
  }
  inputs.push_back(PointerInput(to, MOUSEEVENTF_LEFTUP));
  Send(inputs);
}

bool ClickUntil(HWND window, const std::function<bool()>& done,
                std::chrono::milliseconds perClick) {
  constexpr int kAttempts = 10;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (done()) return true;
    ClickWindow(window);
    if (WaitUntil(done, perClick)) return true;
  }
  return false;
}

bool PressKeysUntil(std::initializer_list<WORD> keys, const std::function<bool()>& done) {
  constexpr int kAttempts = 5;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (done()) return true;
    PressKeys(keys);
    if (WaitUntil(done, std::chrono::seconds(10))) return true;
  }
  return false;
}

bool ClickListRow(HWND list, int index) {
  const int rowHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  RECT place{};
  GetWindowRect(list, &place);
  const int rows = rowHeight > 0 ? (place.bottom - place.top) / rowHeight : 0;
  const auto top = [&] { return static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0)); };
  const auto shown = [&] { return top() <= index && index < top() + rows; };
  for (int turn = 0; turn < 20 && rows > 0 && !shown(); ++turn) {
    const int before = top();
    WheelScreen(CentreOf(list), index < before ? 1 : -1);
    WaitUntil([&] { return top() != before; }, std::chrono::seconds(5));
  }
  if (rows == 0 || !shown()) return false;
  // A click that comes while the list is still being placed is lost: click
  // again while the list stays open.
  constexpr int kAttempts = 3;
  const auto closed = [&] { return IsWindowVisible(list) == FALSE; };
  for (int attempt = 0; attempt < kAttempts && !closed(); ++attempt) {
    ClickScreen({place.left + 20, place.top + (index - top()) * rowHeight + rowHeight / 2});
    if (WaitUntil(closed, std::chrono::seconds(15))) return true;
  }
  return closed();
}

bool ClickUntilGone(HWND box, HWND button) {
  return ClickUntil(button, [&] { return !IsWindow(box); });
}
