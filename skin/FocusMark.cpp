#include "skin/FocusMark.h"

#include "skin/GdiObject.h"

namespace {

constexpr COLORREF kMarkColour = RGB(96, 178, 232);
constexpr int kMarkWidth = 2;

}  // namespace

void DrawFocusMark(HWND control, HDC dc, const RECT& rect) {
  if (GetFocus() != control) return;
  CBrush brush(CreateSolidBrush(kMarkColour));
  RECT edge = rect;
  for (int n = 0; n < kMarkWidth; ++n) {
    FrameRect(dc, &edge, brush.Get());
    InflateRect(&edge, -1, -1);
  }
}
