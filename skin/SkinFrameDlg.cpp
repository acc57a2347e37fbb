#include "skin/SkinFrameDlg.h"

#include <utility>

#include "skin/Pictures.h"

BOOL CSkinFrameDlg::OnInitDialog() {
  SetWindowTextW(Window(), L"Generic BaseFrame Diloag");
  layout_.RelayoutAt96Dpi(Window(), GetModuleHandleW(nullptr), TemplateId());
  SetWindowLongPtrW(Window(), GWL_EXSTYLE, GetWindowLongPtrW(Window(), GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(Window(), kKeyColour, 0, LWA_COLORKEY);
  if (pictureId_ != 0) {
    // This window draws no picture: its picture gives its size and shape.
    const SIZE size = PictureShape(pictureId_).size;
    if (size.cx > 0) {
      SetWindowPos(Window(), nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetShape(RegionFromPicture(pictureId_));
  }
  ShowWindow(Window(), SW_SHOW);
  return TRUE;
}

void CSkinFrameDlg::FollowTo(POINT topLeft) {
  SetWindowPos(Window(), nullptr, topLeft.x, topLeft.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSkinFrameDlg::LeaveTopTo(int height) {
  leftTop_ = height;
  RECT rect;
  GetWindowRect(Window(), &rect);
  CRegion shape(CreateRectRgn(0, 0, 0, 0));
  if (GetWindowRgn(Window(), shape.Get()) == ERROR) {
    shape.Reset(CreateRectRgn(0, 0, rect.right - rect.left, rect.bottom - rect.top));
  }
  SetShape(std::move(shape));
}

// The strip is painted in the key colour, but not every system lets a
// click through a colour-keyed pixel: cut out of the window's shape, it
// belongs to the window below on all of them.
void CSkinFrameDlg::SetShape(CRegion shape) {
  if (!shape) return;
  if (leftTop_ > 0) {
    RECT box;
    GetRgnBox(shape.Get(), &box);
    const CRegion strip(CreateRectRgn(box.left, 0, box.right, leftTop_));
    CombineRgn(shape.Get(), shape.Get(), strip.Get(), RGN_DIFF);
  }
  SetWindowRgn(Window(), shape.Release(), TRUE);
}

INT_PTR CSkinFrameDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLORDLG) return reinterpret_cast<INT_PTR>(green_.Get());
  if (message == WM_DESTROY) layout_.Restore();
  return CBaseDialog::HandleMessage(message, wParam, lParam);
}
