#include "editor/SmartInWin32.h"

#include "editions/Edition.h"
#include "skin/EditorIds.h"

namespace {

constexpr COLORREF kIdleBackground = RGB(30, 36, 38);
constexpr COLORREF kRecordingBackground = RGB(58, 24, 24);
constexpr COLORREF kIdleText = RGB(124, 143, 151);
constexpr COLORREF kRecordingText = RGB(236, 237, 239);
// The prompt is in the edition's language: a face with Chinese letters as
// well as Hungarian ones, where Arial would show empty boxes.
constexpr const wchar_t* kPromptFace = L"Microsoft YaHei";
// Every key, Tab and the arrows included, belongs to the recording.
constexpr LRESULT kWantsEveryKey =
    DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;

CSmartIn::KeyMessage KeyOf(WPARAM wParam, LPARAM lParam, bool release) {
  const WORD flags = HIWORD(lParam);
  return {static_cast<int>(wParam), release, !release && (flags & KF_REPEAT) != 0,
          LOBYTE(flags), (flags & KF_EXTENDED) != 0};
}

std::uint8_t ExtraButton(WPARAM wParam, bool release) {
  const std::uint8_t down =
      GET_XBUTTON_WPARAM(wParam) == XBUTTON1 ? CSmartIn::kButton4Down : CSmartIn::kButton5Down;
  return release ? std::uint8_t(down | CSmartIn::kRelease) : down;
}

}  // namespace

CSmartInWin32::CSmartInWin32()
    : font_(CreateFontW(16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                        kPromptFace)),
      recorder_({*this, clock_, *this}) {}

void CSmartInWin32::Register() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &CSmartInWin32::Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
}

void CSmartInWin32::Attach(HWND dialog, int id) {
  window_ = GetDlgItem(dialog, id);
  if (window_ == nullptr) return;
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  EnableArea(recorder_.Recording());
}

void CSmartInWin32::SetRecording(bool on, CSkinLVCmdListEx& list, bool withTiming,
                                 bool insertMode) {
  recorder_.SetRecording(on, &list, withTiming, insertMode);
}

void CSmartInWin32::SetChangeCallback(std::function<void()> callback) {
  recorder_.SetChangeCallback(std::move(callback));
}

// The area's look says whether it takes input now.
void CSmartInWin32::EnableArea(bool enable) {
  if (window_ == nullptr) return;
  EnableWindow(window_, enable ? TRUE : FALSE);
  InvalidateRect(window_, nullptr, TRUE);
}

void CSmartInWin32::FocusArea() {
  if (window_ != nullptr && GetFocus() != window_) SetFocus(window_);
}

void CSmartInWin32::ShowBufferFull() {
  MessageBoxW(window_, L"Buffer Full!", Text(IDS_APP_TITLE), MB_OK | MB_ICONERROR | MB_TOPMOST);
}

bool CSmartInWin32::IsDown(int vk) const { return GetKeyState(vk) < 0; }

void CSmartInWin32::Paint(HWND window) const {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT rect;
  GetClientRect(window, &rect);
  const bool on = recorder_.Recording();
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

// The input messages of a recording; nothing for the others. A full list
// can end the recording inside any call on the recorder, and then the
// area, disabled, must not take the keyboard.
// Escape is how a keyboard user leaves the recording: it is not recorded
// but stands for the stop button, which the editor handles once this
// message is done.
void CSmartInWin32::StopByEscape() {
  HWND form = GetParent(window_);
  HWND stop = GetDlgItem(form, IDC_STOP_RECORDING);
  PostMessageW(form, WM_COMMAND, MAKEWPARAM(IDC_STOP_RECORDING, BN_CLICKED),
               reinterpret_cast<LPARAM>(stop));
}

std::optional<LRESULT> CSmartInWin32::OnInput(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (wParam == VK_ESCAPE) {
        StopByEscape();
        return 0;
      }
      recorder_.AddKeyEvent(KeyOf(wParam, lParam, false));
      return 0;
    case WM_KEYUP:
      // The input method's stand-in key is no key of the keyboard.
      if (wParam != VK_PROCESSKEY) recorder_.AddKeyEvent(KeyOf(wParam, lParam, true));
      return 0;
    case WM_SYSKEYUP:
      recorder_.AddKeyEvent(KeyOf(wParam, lParam, true));
      return 0;
    case WM_LBUTTONDOWN: recorder_.AddMouseEvent(CSmartIn::kLeftDown); return 0;
    case WM_LBUTTONUP:
      recorder_.AddMouseEvent(CSmartIn::kLeftDown | CSmartIn::kRelease);
      if (recorder_.Recording()) FocusArea();
      return 0;
    case WM_RBUTTONDOWN: recorder_.AddMouseEvent(CSmartIn::kRightDown); return 0;
    case WM_RBUTTONUP: recorder_.AddMouseEvent(CSmartIn::kRightDown | CSmartIn::kRelease); return 0;
    case WM_MBUTTONDOWN: recorder_.AddMouseEvent(CSmartIn::kMiddleDown); return 0;
    case WM_MBUTTONUP:
      recorder_.AddMouseEvent(CSmartIn::kMiddleDown | CSmartIn::kRelease);
      return 0;
    // The message names its button; the key-state flags would name button
    // 4 whenever it is held, also when button 5 goes down.
    case WM_XBUTTONDOWN: recorder_.AddMouseEvent(ExtraButton(wParam, false)); return TRUE;
    case WM_XBUTTONUP: recorder_.AddMouseEvent(ExtraButton(wParam, true)); return TRUE;
    case WM_MOUSEWHEEL:
      recorder_.AddWheelEvent(GET_WHEEL_DELTA_WPARAM(wParam));
      if (recorder_.Recording()) FocusArea();
      return 1;
    case WM_MOUSEMOVE: FocusArea(); return 0;
    default: return std::nullopt;
  }
}

LRESULT CALLBACK CSmartInWin32::Procedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  auto* self = reinterpret_cast<CSmartInWin32*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_ERASEBKGND) return 1;
  if (message == WM_GETDLGCODE) return kWantsEveryKey;
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: self->Paint(window); return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      self->window_ = nullptr;
      break;
    default:
      if (!self->recorder_.Recording()) break;
      if (std::optional<LRESULT> result = self->OnInput(message, wParam, lParam)) return *result;
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
