// The yardstick of tools/measure-program.sh: the least a window program
// costs under the same Wine, to set the program's figures against.
//   PlainWindow plain      one window, nothing else
//   PlainWindow timer      the same with a 10 ms timer that does nothing
//   PlainWindow paced N    shows control 1003, re-arms a 10 ms timer N times
//                          (one tick at a time, as a paced transfer does),
//                          then hides 1003 and shows control 1011
// It runs until it is ended from outside.
#include <windows.h>

#include <cwchar>

namespace {

constexpr int kLoadingId = 1003;
constexpr int kReadyId = 1011;
constexpr UINT_PTR kTimer = 1;
constexpr UINT kPeriodMs = 10;

enum class Mode { Plain, Timer, Paced };

Mode g_mode = Mode::Plain;
int g_ticksLeft = 0;

void Tick(HWND window) {
  if (g_mode != Mode::Paced) return;
  KillTimer(window, kTimer);
  if (--g_ticksLeft > 0) {
    SetTimer(window, kTimer, kPeriodMs, nullptr);
    return;
  }
  ShowWindow(GetDlgItem(window, kLoadingId), SW_HIDE);
  ShowWindow(GetDlgItem(window, kReadyId), SW_SHOW);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      Tick(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

HWND MakeWindow(HINSTANCE instance) {
  WNDCLASSW kind{};
  kind.lpfnWndProc = &Procedure;
  kind.hInstance = instance;
  kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  kind.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  kind.lpszClassName = L"PlainWindow";
  RegisterClassW(&kind);
  HWND window = CreateWindowExW(0, kind.lpszClassName, L"Plain window", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, nullptr, nullptr,
                                instance, nullptr);
  if (g_mode == Mode::Paced) {
    const DWORD shown = WS_CHILD | WS_VISIBLE;
    CreateWindowExW(0, L"Static", L"loading", shown, 10, 10, 120, 20, window,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLoadingId)), instance, nullptr);
    CreateWindowExW(0, L"Static", L"ready", WS_CHILD, 10, 40, 120, 20, window,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kReadyId)), instance, nullptr);
  }
  return window;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
  if (std::wcsncmp(commandLine, L"timer", 5) == 0) g_mode = Mode::Timer;
  if (std::wcsncmp(commandLine, L"paced", 5) == 0) {
    g_mode = Mode::Paced;
    g_ticksLeft = _wtoi(commandLine + 5);
  }
  HWND window = MakeWindow(instance);
  if (window == nullptr) return 1;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  if (g_mode != Mode::Plain) SetTimer(window, kTimer, kPeriodMs, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
