#include "editor/CmdListKeyFieldWin32.h"

#include "editions/CommonTexts.h"
#include "macro/KeyCaptureGate.h"

namespace {

// DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTCHARS: while capturing,
// the dialog's Enter, Escape and Tab are keys for the field too.
constexpr LRESULT kWantsEveryKey = 0x85;
constexpr POINT kTextOrigin{3, 1};

class CSystemKeyboard final : public KeyboardState {
 public:
  bool IsDown(int vk) const override { return GetKeyState(vk) < 0; }
};

// The dialog is modal: one field at a time has a gate.
CKeyCaptureGate gate;

// A field with the focus alone takes only the Enter that begins a
// capture; a capturing one takes every key.
LRESULT DialogCode(const MSG* key) {
  if (gate.Capturing()) return kWantsEveryKey;
  const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
  return enter ? DLGC_WANTMESSAGE : 0;
}

// Enter on a field that does not capture begins anew, as a click does.
LRESULT OnKeyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam, CKeyEdit& edit) {
  const bool before = gate.Capturing();
  const int vk = static_cast<int>(wParam);
  if (gate.KeyDown(vk)) {
    edit.KeyDown(vk, CSystemKeyboard());
  } else if (!before && gate.Capturing()) {
    edit.Erase();
  } else {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  InvalidateRect(window, nullptr, TRUE);
  return 0;
}

CKeyEdit* EditOf(HWND window) {
  return reinterpret_cast<CKeyEdit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace

void CCmdListKeyField::Register() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &CCmdListKeyField::Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kCmdListInputClass;
  // A second registration fails harmlessly: the class is the same.
  RegisterClassExW(&windowClass);
}

void CCmdListKeyField::Attach(HWND field, CKeyEdit* edit) {
  gate.End();
  SetWindowLongPtrW(field, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(edit));
  InvalidateRect(field, nullptr, TRUE);
}

void CCmdListKeyField::Paint(HWND window, const CKeyEdit& edit) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(GetParent(window), WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
  SetTextColor(dc, edit.FieldColour());
  SetBkMode(dc, TRANSPARENT);
  const std::wstring& text = edit.FieldText();
  TextOutW(dc, kTextOrigin.x, kTextOrigin.y, text.c_str(), static_cast<int>(text.size()));
  if (oldFont != nullptr) SelectObject(dc, oldFont);
  EndPaint(window, &ps);
}

LRESULT CALLBACK CCmdListKeyField::Procedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  CKeyEdit* edit = EditOf(window);
  if (edit == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_GETDLGCODE:
      return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return OnKeyDown(window, message, wParam, lParam, *edit);
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (!gate.KeyUp(static_cast<int>(wParam))) return DefWindowProcW(window, message, wParam, lParam);
      edit->KeyUp(static_cast<int>(wParam));
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN:
      if (GetFocus() != window) SetFocus(window);
      gate.Begin();
      edit->Erase();
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_KILLFOCUS:
      gate.End();
      return 0;
    case WM_MOUSEMOVE:
      if (GetFocus() != window) SetFocus(window);
      return 0;
    case WM_PAINT:
      Paint(window, *edit);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}
