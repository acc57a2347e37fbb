#include "editor/SmartInWin32.h"

#include "editions/Edition.h"

namespace {

constexpr COLORREF kIdleBackground = RGB(30, 36, 38);
constexpr COLORREF kRecordingBackground = RGB(58, 24, 24);
constexpr COLORREF kIdleText = RGB(124, 143, 151);
constexpr COLORREF kRecordingText = RGB(236, 237, 239);
// The prompt is in the edition's language: a face with Chinese letters as
// well as Hungarian ones, where Arial would show empty boxes.
constexpr const wchar_t* kPromptFace = L"Microsoft YaHei";

}  // namespace

CSmartIn::CSmartIn()
    : font_(CreateFontW(16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                        kPromptFace)) {}

void CSmartIn::Register() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &CSmartIn::Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
}

void CSmartIn::Attach(HWND dialog, int id) {
  window_ = GetDlgItem(dialog, id);
  if (window_ == nullptr) return;
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetRecording(false);
}

// The area's look says whether it takes input now.
void CSmartIn::SetRecording(bool on) {
  recording_ = on;
  if (window_ == nullptr) return;
  EnableWindow(window_, on ? TRUE : FALSE);
  InvalidateRect(window_, nullptr, TRUE);
}

void CSmartIn::Paint(HWND window) const {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT rect;
  GetClientRect(window, &rect);
  const bool on = recording_;
  CBrush fill(CreateSolidBrush(on ? kRecordingBackground : kIdleBackground));
  FillRect(dc, &rect, fill.Get());
  HGDIOBJ old = SelectObject(dc, font_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, on ? kRecordingText : kIdleText);
  DrawTextW(dc, Text(IDS_MOUSE_INPUT_AREA), -1, &rect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, old);
  EndPaint(window, &ps);
}

LRESULT CALLBACK CSmartIn::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<CSmartIn*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self != nullptr && message == WM_PAINT) {
    self->Paint(window);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  if (self != nullptr && message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
