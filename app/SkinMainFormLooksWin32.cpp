// The profile looks on the main form's window: the four tabs with their
// names, pictures and small previews, and the big picture of the current
// profile with its name under it.
#include "app/FormIds.h"
#include "app/SkinMainFormWin32.h"
#include "skin/Pictures.h"

namespace {

constexpr int kDefaultBigPicture = 1021;
constexpr int kBigPreview = 1022;
constexpr COLORREF kCaption = RGB(200, 200, 200);
constexpr COLORREF kInactiveCaption = RGB(115, 130, 135);
// The name strip of the settings page picture, and the big picture's frame.
constexpr COLORREF kNameStrip = RGB(38, 44, 46);
constexpr COLORREF kPictureFrame = RGB(22, 26, 28);
// The frame's lower part, which the standard profile moves down over the
// name strip: from the big picture's lower edge to below the strip.
constexpr RECT kFrameOverName{40, 223, 187, 246};
constexpr int kFrameCorner = 12;
constexpr int kStripCorner = 8;

void FillRectWith(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void RoundRectWith(HDC dc, const RECT& rect, int corner, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, corner, corner);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
}

// The frame's square upper part joins the picture above; its lower
// corners are round like the picture's.
void PaintFrameOverName(HDC dc) {
  RECT upper = kFrameOverName;
  upper.bottom = upper.top + kFrameCorner;
  FillRectWith(dc, upper, kPictureFrame);
  RoundRectWith(dc, kFrameOverName, kFrameCorner, kPictureFrame);
}

// Word-broken, ended with an ellipsis when too long, and vertically
// centred: the broken text's height decides where it starts.
void DrawNameText(HDC dc, const std::wstring& name, RECT rect) {
  constexpr UINT kFormat = DT_CENTER | DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX;
  RECT measured = rect;
  DrawTextW(dc, name.c_str(), -1, &measured, kFormat | DT_CALCRECT);
  const LONG spare = (rect.bottom - rect.top) - (measured.bottom - measured.top);
  if (spare > 0) rect.top += spare / 2;
  DrawTextW(dc, name.c_str(), -1, &rect, kFormat);
}

}  // namespace

void CSkinMainForm::SetTabCaption(int profile, const std::wstring& name) {
  controls_.tabs[static_cast<std::size_t>(profile & 3)].SetCaption(
      name, groupFont_.Get(), &SMainFormControls::kTabCaption, kCaption, kInactiveCaption);
}

// The lit picture of the pair is the selected state of the tab's own strip.
void CSkinMainForm::SetTabPictures(int profile, int normalPicture, int) {
  auto& tab = controls_.tabs[static_cast<std::size_t>(profile & 3)];
  tab.SetBitmap(normalPicture);
  tab.RequestNewPatch();
}

// The small preview is a child of its tab, not of the form.
HWND CSkinMainForm::TabPreviewWindow(int profile) {
  return GetDlgItem(controls_.tabs[static_cast<std::size_t>(profile & 3)].Window(),
                    form_id::kFirstTabPreview + (profile & 3));
}

void CSkinMainForm::ShowTabPreview(int profile, const std::wstring& picturePath) {
  auto& preview = controls_.tabPreviews[static_cast<std::size_t>(profile & 3)];
  preview.SetFilename(picturePath);
  HWND window = TabPreviewWindow(profile);
  ShowWindow(window, SW_SHOWNA);
  InvalidateRect(window, nullptr, TRUE);
}

void CSkinMainForm::HideTabPreview(int profile) {
  ShowWindow(TabPreviewWindow(profile), SW_HIDE);
}

void CSkinMainForm::ClearTabSelected(int profile) {
  controls_.tabs[static_cast<std::size_t>(profile & 3)].SetSelected(false);
}

void CSkinMainForm::RepaintTab(int profile) {
  InvalidateRect(controls_.tabs[static_cast<std::size_t>(profile & 3)].Window(), nullptr, TRUE);
}

void CSkinMainForm::ShowBigPreview(const std::wstring& picturePath) {
  controls_.bigPreview.SetFilename(picturePath);
  ShowControl(kDefaultBigPicture, false);
  ShowControl(kBigPreview, true);
  InvalidateRect(Item(kBigPreview), nullptr, TRUE);
}

void CSkinMainForm::ShowDefaultBigPicture(int picture) {
  SendMessageW(Item(kDefaultBigPicture), STM_SETIMAGE, IMAGE_BITMAP,
               reinterpret_cast<LPARAM>(SharedPicture(picture)));
  ShowControl(kBigPreview, false);
  ShowControl(kDefaultBigPicture, true);
}

void CSkinMainForm::DrawProfileName(bool show) {
  nameShown_ = show;
  RECT area = kNameArea;
  InvalidateRect(Window(), &area, TRUE);
}

void CSkinMainForm::MovePictureFrame(bool intoNameArea) {
  frameOverName_ = intoNameArea;
  RECT area = kFrameOverName;
  InvalidateRect(Window(), &area, TRUE);
}

// Text drawn straight on the see-through green would keep green edges:
// the name is erased with the strip's own colour and drawn on that. The
// form paints the whole strip, so it reads as one piece even where the
// translucent frame under it is blended with the desktop.
void CSkinMainForm::PaintNameArea(HDC dc) {
  if (frameOverName_) {
    PaintFrameOverName(dc);
    return;
  }
  RoundRectWith(dc, kNameArea, kStripCorner, kNameStrip);
  const int profile = logic_->CurrentProfile();
  if (!nameShown_ || profile == 0) return;
  HGDIOBJ old = SelectObject(dc, nameFont_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kCaption);
  DrawNameText(dc, logic_->Looks().Name(profile), kNameRect);
  SelectObject(dc, old);
}
