#include "skin/DropDownList.h"

namespace {

constexpr int kTiles = 647;
constexpr int kScrollBars = 282;
constexpr COLORREF kText = RGB(217, 218, 219);
constexpr COLORREF kBackground = RGB(52, 62, 64);
constexpr COLORREF kSelectedText = RGB(162, 188, 206);
constexpr COLORREF kSelectedBackground = RGB(10, 82, 126);

}  // namespace

// The list's own look is set before the wrapper takes its place.
void AttachDropDownList(HWND dialog, int id, CColorListBoxEx& list, CSkinScrollWnd& bars,
                        int itemHeight, HFONT font) {
  list.Attach(dialog, id);
  list.SetColours(kText, kBackground, kSelectedText, kSelectedBackground);
  list.SetBackgroundPicture(kTiles);
  if (font != nullptr) SendMessageW(list.Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(list.Window(), LB_SETITEMHEIGHT, 0, itemHeight);
  bars.Attach(kScrollBars, dialog, id);
}
