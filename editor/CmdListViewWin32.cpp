#include "editor/CmdListViewWin32.h"

#include <vector>

namespace {

constexpr DWORD kExtendedStyles = LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                                  LVS_EX_TWOCLICKACTIVATE | LVS_EX_SUBITEMIMAGES;

}  // namespace

CCmdListViewWin32::~CCmdListViewWin32() {
  if (icons_ != nullptr) ImageList_Destroy(icons_);
}

bool CCmdListViewWin32::Attach(HWND dialog, int id) {
  if (!list_.Attach(dialog, id)) return false;
  SendMessageW(Window(), LVM_SETEXTENDEDLISTVIEWSTYLE, kExtendedStyles, kExtendedStyles);
  if (icons_ == nullptr) {
    icons_ = ImageList_Create(16, 16, ILC_COLOR16 | ILC_MASK, kIconCount, 0);
    for (int n = 0; n < kIconCount; ++n) {
      auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                                MAKEINTRESOURCEW(kFirstIcon + n), IMAGE_ICON, 16,
                                                16, LR_SHARED));
      ImageList_AddIcon(icons_, icon);
    }
  }
  SendMessageW(Window(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons_));
  barShown_ = true;
  return true;
}

void CCmdListViewWin32::AddColumn(int column, const std::wstring& heading, int width) {
  std::wstring text = heading;
  LVCOLUMNW format{};
  format.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  format.fmt = LVCFMT_LEFT;
  format.cx = width;
  format.pszText = text.data();
  format.iSubItem = column;
  SendMessageW(Window(), LVM_INSERTCOLUMNW, static_cast<WPARAM>(column),
               reinterpret_cast<LPARAM>(&format));
}

void CCmdListViewWin32::InsertItem(int row, const std::wstring& itemText) {
  std::wstring text = itemText;
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = text.data();
  SendMessageW(Window(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void CCmdListViewWin32::DeleteItem(int row) { SendMessageW(Window(), LVM_DELETEITEM, row, 0); }

void CCmdListViewWin32::DeleteAllItems() { SendMessageW(Window(), LVM_DELETEALLITEMS, 0, 0); }

void CCmdListViewWin32::SetCell(int row, int column, const std::wstring& text, int icon) {
  std::wstring copy = text;
  LVITEMW item{};
  item.mask = LVIF_TEXT | (icon >= 0 ? LVIF_IMAGE : 0u);
  item.iItem = row;
  item.iSubItem = column;
  item.pszText = copy.data();
  item.iImage = icon;
  SendMessageW(Window(), LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void CCmdListViewWin32::SetSelected(int row, bool selected) {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED;
  item.state = selected ? LVIS_SELECTED : 0;
  SendMessageW(Window(), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void CCmdListViewWin32::FocusRow(int row) {
  LVITEMW item{};
  item.stateMask = LVIS_FOCUSED;
  item.state = LVIS_FOCUSED;
  SendMessageW(Window(), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  SendMessageW(Window(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  list_.ScrollBar().UpdateThumbPosition();
}

// Without the bar the list takes its place, so no strip stays empty.
void CCmdListViewWin32::ShowScrollBar(bool shown) {
  HWND bar = list_.ScrollBar().Window();
  if (shown == barShown_ || bar == nullptr) return;
  barShown_ = shown;
  RECT rect;
  GetWindowRect(Window(), &rect);
  const int width = rect.right - rect.left + (shown ? -1 : 1) * CSkinVerticleScrollbar::kWidth;
  SetWindowPos(Window(), nullptr, 0, 0, width, rect.bottom - rect.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(bar, shown ? SW_SHOW : SW_HIDE);
  if (shown) list_.ScrollBar().UpdateThumbPosition();
}
