#include "skin/MainFrameDlgEx.h"

#include <shellapi.h>

#include <string>

#include "editions/Edition.h"
#include "skin/ScreenPlacement.h"
#include "skin/SkinIds.h"

namespace {

constexpr int kDragStrip = 37;
constexpr int kMinimisePicture = 181;
constexpr int kClosePicture = 182;
constexpr int kWebPicture = 184;
constexpr RECT kVersionRect{42, 679, 122, 699};

}  // namespace

CMainFrameDlgEx::CMainFrameDlgEx() : CSkinBGDlg(IDD_MAIN_FRAME, true) {
  // Moving the frame redraws two layered windows and the shadow; outlines
  // only while dragging keep that smooth. The user's choice comes back at the end.
  SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &dragFullWindows_, 0);
  SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, FALSE, nullptr, 0);
  font_.Reset(CreateFontW(15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                          DEFAULT_PITCH, L"Arial"));
}

CMainFrameDlgEx::~CMainFrameDlgEx() {
  SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, dragFullWindows_, nullptr, 0);
}

BOOL CMainFrameDlgEx::OnInitDialog() {
  CWndShadow::Initialize();
  SetBackgroundId(kPlaceholder);
  SetDragHeight(kDragStrip);
  web_.Attach(Window(), IDC_WEB_PAGE);
  minimise_.Attach(Window(), IDC_MINIMISE);
  closeButton_.Attach(Window(), IDCANCEL);
  web_.SetBitmap(kWebPicture);
  minimise_.SetBitmap(kMinimisePicture);
  closeButton_.SetBitmap(kClosePicture);
  web_.SetToolTipText(Text(IDS_TIP_WEB));
  minimise_.SetToolTipText(L"Minimized");
  closeButton_.SetToolTipText(L"Close");
  const BOOL result = CSkinBGDlg::OnInitDialog();
  PlaceOnScreen();
  shadow_.CreateShadow(Window());
  if (content_ != nullptr && content_->Create(Window())) {
    RECT rect;
    GetWindowRect(Window(), &rect);
    content_->FollowTo(POINT{rect.left, rect.top});
    content_->LeaveTopTo(kDragStrip);
  }
  return result;
}

// The frame's later pages keep its centre, so every page sits where the
// placement puts a window of its size.
void CMainFrameDlgEx::PlaceOnScreen() {
  RECT rect;
  GetWindowRect(Window(), &rect);
  const ScreenPoint at =
      MainWindowPosition(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                         rect.right - rect.left, rect.bottom - rect.top);
  SetWindowPos(Window(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMainFrameDlgEx::SetBackground(int pictureId) {
  if (Background() == kPlaceholder) {
    pictureId = firstPage_;
  } else if (pictureId == Background()) {
    return;
  }
  CSkinBGDlg::SetBackground(pictureId);
  const bool settings = pictureId == kSettingsPage;
  const bool closeOnly = pictureId == 151 || pictureId == 153;
  for (int id : {IDC_WEB_PAGE, IDC_MINIMISE, IDCANCEL}) {
    ShowWindow(Item(id), settings ? SW_SHOW : SW_HIDE);
  }
  ShowWindow(Item(IDC_TITLE_CLOSE), closeOnly ? SW_SHOW : SW_HIDE);
  shadow_.UpdateShadow();
}

void CMainFrameDlgEx::LockTitleButtons(bool lock) {
  for (int id : {IDC_WEB_PAGE, IDC_MINIMISE, IDCANCEL, IDC_TITLE_CLOSE}) {
    EnableWindow(Item(id), !lock);
  }
}

void CMainFrameDlgEx::PaintVersion() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Window(), &ps);
  RECT rect = kVersionRect;
  HGDIOBJ old = SelectObject(dc, font_.Get());
  SetTextColor(dc, RGB(200, 200, 200));
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, L"Ver 1.1", -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  SelectObject(dc, old);
  EndPaint(Window(), &ps);
}

void CMainFrameDlgEx::OpenWebPage() {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(Window(), L"open", kWebAddress, nullptr, nullptr, SW_SHOWNORMAL));
  if (result > 32) return;
  const std::wstring text = std::wstring(Text(IDS_CANNOT_CONNECT)) + kWebAddress;
  MessageBoxW(Window(), text.c_str(), Text(IDS_APP_TITLE), MB_OK | MB_ICONSTOP | MB_TOPMOST);
}

void CMainFrameDlgEx::Minimise() {
  web_.ClearHover();
  minimise_.ClearHover();
  closeButton_.ClearHover();
  ShowWindow(Window(), SW_MINIMIZE);
}

// Hiding a window can wait for the window manager, under X up to seconds
// for each window, one after the other: the form's controls stood on black
// for two seconds while the frame went. Turned fully transparent first, the
// three leave the screen together, whatever the hiding then takes.
void CMainFrameDlgEx::HideAtOnce() {
  if (shadow_.Window() != nullptr) ShowWindow(shadow_.Window(), SW_HIDE);
  for (HWND window : {content_ != nullptr ? content_->Window() : nullptr, Window()}) {
    if (window == nullptr) continue;
    SetLayeredWindowAttributes(window, CSkinFrameDlg::kKeyColour, 0, LWA_COLORKEY | LWA_ALPHA);
  }
}

// The form over the frame has the keyboard, so the system's own menu of
// the frame would never open; this one offers what the title buttons do,
// each item usable as its button is.
void CMainFrameDlgEx::RunWindowMenu(HWND owner) {
  const auto usable = [&](int id) {
    return IsWindowVisible(Item(id)) != FALSE && IsWindowEnabled(Item(id)) != FALSE;
  };
  const int close = usable(IDCANCEL) ? IDCANCEL : IDC_TITLE_CLOSE;
  HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return;
  AppendMenuW(menu, MF_STRING | (usable(IDC_MINIMISE) ? 0 : MF_GRAYED), IDC_MINIMISE,
              Text(IDS_MENU_MINIMISE));
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | (usable(close) ? 0 : MF_GRAYED), static_cast<UINT_PTR>(close),
              Text(IDS_MENU_CLOSE));
  RECT rect;
  GetWindowRect(Window(), &rect);
  constexpr UINT kFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN;
  const int chosen = TrackPopupMenu(menu, kFlags, rect.left + kDragStrip / 2,
                                    rect.top + kDragStrip, 0, owner, nullptr);
  DestroyMenu(menu);
  if (chosen != 0 && usable(chosen)) OnCommand(chosen, BN_CLICKED, Item(chosen));
}

void CMainFrameDlgEx::OnCommand(int id, int code, HWND control) {
  // The system turns Alt+F4, the taskbar's and the system menu's close into
  // the cancel command as well.
  const bool close = id == IDCANCEL || id == IDC_TITLE_CLOSE;
  if (close && closeHandler_) {
    closeButton_.ClearHover();
    closeHandler_();
    return;
  }
  switch (id) {
    case IDC_WEB_PAGE: OpenWebPage(); break;
    case IDC_MINIMISE: Minimise(); break;
    default: CSkinBGDlg::OnCommand(id, code, control); break;
  }
}

INT_PTR CMainFrameDlgEx::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintVersion();
      return TRUE;
    case WM_QUERYENDSESSION:
      // The session ends with the program: the question comes now, while
      // the settings can still reach the mouse.
      if (closeHandler_) closeHandler_();
      SetResult(TRUE);
      return TRUE;
    case WM_MOVE:
      if (content_ != nullptr && content_->Window() != nullptr) {
        RECT rect;
        GetWindowRect(Window(), &rect);
        content_->FollowTo(POINT{rect.left, rect.top});
      }
      break;
    default:
      break;
  }
  return CSkinBGDlg::HandleMessage(message, wParam, lParam);
}
