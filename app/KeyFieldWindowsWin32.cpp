#include "app/KeyFieldWindowsWin32.h"

#include <commctrl.h>

#include "editions/CommonTexts.h"
#include "skin/FocusMark.h"

namespace {

// The one object of the process that the class's windows reach.
CKeyFieldWindows* registered = nullptr;

constexpr int kSmallFontHeights[] = {-11, -10};
// DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTCHARS: every key is the field's.
constexpr LRESULT kWantsEveryKey = 0x85;

}  // namespace

void CKeyFieldWindows::Register(CKeyFieldWindows* fields) {
  registered = fields;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &CKeyFieldWindows::Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kInputDialogClass;
  RegisterClassExW(&windowClass);
}

void CKeyFieldWindows::Attach(HWND dialog, int firstId, CKeyInWnd* logic, HFONT font) {
  for (int field = 0; field < kFieldCount; ++field) {
    windows_[static_cast<std::size_t>(field)] = GetDlgItem(dialog, firstId + field);
  }
  logic_ = logic;
  font_ = font;
  for (std::size_t n = 0; n < smallFonts_.size(); ++n) {
    smallFonts_[n].Reset(CreateFontW(kSmallFontHeights[n], 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                     CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Microsoft YaHei"));
  }
  for (HWND window : windows_) tips_.Add(dialog, window);
}

// The field's font when the text fits it, else the largest smaller one
// that fits; the smallest when none does (the text then ends in "...").
HFONT CKeyFieldWindows::FittingFont(HDC dc, const std::wstring& text, int width) const {
  HFONT chosen = font_;
  for (const CFont& font : smallFonts_) {
    HGDIOBJ old = chosen != nullptr ? SelectObject(dc, chosen) : nullptr;
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (old != nullptr) SelectObject(dc, old);
    if (size.cx <= width) return chosen;
    chosen = font.Get();
  }
  return chosen;
}

// A field with the focus alone takes only the Enter that begins a
// capture; a capturing one takes every key.
LRESULT CKeyFieldWindows::DialogCode(const MSG* key) const {
  if (gate_.Capturing()) return kWantsEveryKey;
  const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
  return enter ? DLGC_WANTMESSAGE : 0;
}

// Enter on a field that does not capture begins a new combination.
LRESULT CKeyFieldWindows::OnKeyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool before = gate_.Capturing();
  if (gate_.KeyDown(static_cast<int>(wParam))) {
    logic_->KeyDown(static_cast<int>(wParam));
    return 0;
  }
  if (before || !gate_.Capturing()) return DefWindowProcW(window, message, wParam, lParam);
  logic_->StartNewCombination();
  InvalidateRect(window, nullptr, TRUE);
  return 0;
}

int CKeyFieldWindows::FieldOf(HWND window) const {
  for (int field = 0; field < kFieldCount; ++field) {
    if (windows_[static_cast<std::size_t>(field)] == window) return field;
  }
  return -1;
}

// One line in the whole field. The logic pads the text with blanks to
// cover a longer one drawn before; the field is filled instead, so that
// the blanks never count toward the text's width.
void CKeyFieldWindows::DrawOn(HDC dc, HWND window, const KeyFieldDrawing& drawing) const {
  RECT rect;
  GetClientRect(window, &rect);
  if (drawing.opaque) {
    HBRUSH fill = CreateSolidBrush(drawing.background);
    FillRect(dc, &rect, fill);
    DeleteObject(fill);
  }
  std::wstring text = drawing.text;
  text.erase(text.find_last_not_of(L' ') + 1);
  HGDIOBJ oldFont = nullptr;
  if (HFONT font = FittingFont(dc, text, rect.right - rect.left)) oldFont = SelectObject(dc, font);
  SetTextColor(dc, drawing.textColour);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  if (oldFont != nullptr) SelectObject(dc, oldFont);
  tips_.SetText(window, text);
  // The window text carries the combination for screen readers and for
  // anything that reads the field from outside.
  SetWindowTextW(window, text.c_str());
}

void CKeyFieldWindows::Draw(int field, const KeyFieldDrawing& drawing) {
  if (field < 0 || field >= kFieldCount) return;
  HWND window = windows_[static_cast<std::size_t>(field)];
  if (window == nullptr) return;
  HDC dc = GetDC(window);
  DrawOn(dc, window, drawing);
  ReleaseDC(window, dc);
}

void CKeyFieldWindows::Focus(int field) {
  if (field >= 0 && field < kFieldCount) SetFocus(windows_[static_cast<std::size_t>(field)]);
}

bool CKeyFieldWindows::IsDown(int vk) const { return GetKeyState(vk) < 0; }

LRESULT CALLBACK CKeyFieldWindows::Procedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (registered == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return registered->Handle(window, message, wParam, lParam);
}

LRESULT CKeyFieldWindows::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int field = FieldOf(window);
  if (field < 0 || logic_ == nullptr || logic_->SelectField(field) == 0) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  switch (message) {
    case WM_GETDLGCODE:
      return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return OnKeyDown(window, message, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (!gate_.KeyUp(static_cast<int>(wParam))) return DefWindowProcW(window, message, wParam, lParam);
      logic_->KeyUp(static_cast<int>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
      gate_.Begin();
      logic_->StartNewCombination();
      [[fallthrough]];
    case WM_MOUSEMOVE:
      SetFocus(window);
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_KILLFOCUS:
      gate_.End();
      [[fallthrough]];
    case WM_SETFOCUS:
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      // The field is filled first: its text is drawn transparent, and a
      // shorter text must not leave pieces of a longer one behind.
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      RECT client;
      GetClientRect(window, &client);
      HBRUSH fill = CreateSolidBrush(CKeyInWnd::kBackground);
      FillRect(dc, &client, fill);
      DeleteObject(fill);
      DrawOn(dc, window, logic_->PaintDrawing());
      DrawFocusMark(window, dc, client);
      EndPaint(window, &ps);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}
