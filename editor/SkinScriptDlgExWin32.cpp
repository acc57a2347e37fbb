#include "editor/SkinScriptDlgExWin32.h"

#include "editor/SmartInWin32.h"
#include "skin/EditorIds.h"

namespace {

constexpr COLORREF kByteTextColour = RGB(236, 237, 239);

}  // namespace

CSkinScriptDlgEx::CSkinScriptDlgEx(EditorOptionStore& options, MessagePort& messages)
    : CSkinBGDlg(IDD_SCRIPT_FRAME, true),
      form_(*this, options, messages),
      font_(CreateFontW(15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                        L"Arial")) {}

int CSkinScriptDlgEx::Run(HWND owner, const EditorHandOver& handOver) {
  SetBackgroundId(handOver.background);
  form_.Prepare(handOver);
  byteText_.clear();
  byteTextShown_ = false;
  return DoModal(owner) == IDOK ? 1 : 2;
}

BOOL CSkinScriptDlgEx::OnInitDialog() {
  CWndShadow::Initialize();
  CSmartInWin32::Register();
  SetDragHeight(kDragStrip);
  const BOOL result = CSkinBGDlg::OnInitDialog();
  shadow_.CreateShadow(Window());
  if (form_.Create(Window())) {
    FollowForm();
    form_.LeaveTopTo(kDragStrip);
  }
  return result;
}

void CSkinScriptDlgEx::FollowForm() {
  if (form_.Window() == nullptr) return;
  RECT rect;
  GetWindowRect(Window(), &rect);
  form_.FollowTo(POINT{rect.left, rect.top});
}

void CSkinScriptDlgEx::ShowByteText(const std::wstring& text) {
  DrawFrameText(false);
  byteText_ = text;
  DrawFrameText(true);
}

// The picture under the display is its erased look: repainting the
// rectangle without the text erases it.
void CSkinScriptDlgEx::DrawFrameText(bool show) {
  byteTextShown_ = show;
  if (Window() != nullptr) InvalidateRect(Window(), &kByteTextRect, TRUE);
}

void CSkinScriptDlgEx::PaintByteText() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Window(), &ps);
  if (byteTextShown_) {
    RECT rect = kByteTextRect;
    HGDIOBJ old = SelectObject(dc, font_.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kByteTextColour);
    DrawTextW(dc, byteText_.c_str(), -1, &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    SelectObject(dc, old);
  }
  EndPaint(Window(), &ps);
}

void CSkinScriptDlgEx::EndWith(int result) {
  form_.End(0);
  End(result == 1 ? IDOK : IDCANCEL);
}

void CSkinScriptDlgEx::CloseBox() {
  close_.ClearHover();
  if (!form_.Logic().Recording()) form_.Logic().OnCommand(CScriptForm::kCancel);
}

INT_PTR CSkinScriptDlgEx::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintByteText();
      return TRUE;
    case WM_MOVE:
      FollowForm();
      break;
    // The form is see-through where it has no control: a click there
    // reaches the frame under it, and closes an open list all the same.
    case WM_LBUTTONUP:
      if (form_.Window() != nullptr) form_.Logic().OnLeftButtonUp();
      break;
    default:
      break;
  }
  return CSkinBGDlg::HandleMessage(message, wParam, lParam);
}
