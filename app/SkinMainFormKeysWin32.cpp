// The main form's own keys, seen before the dialog manager sees them:
// Ctrl with Tab or a digit on the profile tabs, the keys of a function
// list, which opens like a drop-down list and chooses only on Enter, and
// Alt+Space for the window menu of the frame behind the form.
#include <algorithm>
#include <optional>

#include "app/FormIds.h"
#include "app/SkinMainFormWin32.h"

namespace {

bool Pressed(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The row a movement key leads to from `row`, among `count` rows of which
// `page` show at once; nothing for a key that moves nothing.
std::optional<int> RowAfterKey(WPARAM key, int row, int count, int page) {
  int next = row;
  switch (key) {
    case VK_UP: next = row - 1; break;
    case VK_DOWN: next = row + 1; break;
    case VK_PRIOR: next = row - page; break;
    case VK_NEXT: next = row + page; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = count - 1; break;
    default: return std::nullopt;
  }
  return std::clamp(next, 0, std::max(count - 1, 0));
}

// How many rows of `list` show at once.
int RowsShown(HWND list) {
  const int rowHeight = std::max(1, static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0)));
  RECT client{};
  GetClientRect(list, &client);
  return std::max(1, static_cast<int>(client.bottom) / rowHeight);
}

}  // namespace

// A capturing key field takes the form's shortcuts as keys.
bool CSkinMainForm::OnPreviewKey(const MSG& key) {
  if (keyWindows_.Capturing()) return false;
  return OnProfileKey(key) || OnFunctionListKey(key) || OnWindowMenuKey(key);
}

// The menu runs a loop of its own: it opens after this key's handling.
bool CSkinMainForm::OnWindowMenuKey(const MSG& key) {
  if (key.message != WM_SYSKEYDOWN || key.wParam != VK_SPACE || frame_ == nullptr) return false;
  PostMessageW(Window(), kWindowMenu, 0, 0);
  return true;
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the profile tabs, Ctrl+1 to
// Ctrl+4 open one, as a tab's click does.
bool CSkinMainForm::OnProfileKey(const MSG& key) {
  if (key.message != WM_KEYDOWN || !Pressed(VK_CONTROL) || page_ != 3) return false;
  int profile = -1;
  if (key.wParam == VK_TAB) {
    const int step = Pressed(VK_SHIFT) ? 3 : 1;
    profile = (logic_->CurrentProfile() + step) % 4;
  } else if (key.wParam >= '1' && key.wParam <= '4') {
    profile = static_cast<int>(key.wParam - '1');
  } else {
    return false;
  }
  if (IsWindowEnabled(Item(form_id::kFirstProfileTab + profile))) {
    logic_->SelectProfile(profile, true);
  }
  return true;
}

// The group whose function list is open with the keyboard in it; -1 for
// none.
int CSkinMainForm::FocusedListGroup() const {
  HWND focus = GetFocus();
  for (int group = 0; group < form_id::kGroupCount; ++group) {
    HWND list = Item(form_id::kGroupLists + group);
    if (IsWindowVisible(list) && (focus == list || IsChild(list, focus))) return group;
  }
  return -1;
}

// Alt+Down on a group's title opens its list (Enter presses the title as
// any button). In the open list the arrows, Page Up and Down, Home and End
// move the highlight without choosing: the list box itself would choose at
// every step, as it tells each one as a change of selection. Enter chooses,
// Escape and Tab close it unchosen. Choosing and closing are posted, so the
// list goes and the keyboard moves back to the title after the key's own
// handling, not inside it. Other keys do nothing while the list is open.
bool CSkinMainForm::OnFunctionListKey(const MSG& key) {
  using namespace form_id;
  if (key.message == WM_SYSKEYDOWN && key.wParam == VK_DOWN) {
    const int group = GroupOf(GetDlgCtrlID(key.hwnd), kGroupTitles);
    if (group < 0 || key.hwnd != Item(kGroupTitles + group)) return false;
    if (!IsWindowVisible(Item(kGroupLists + group))) logic_->SetListOpen(group, true);
    return true;
  }
  const int group = FocusedListGroup();
  if (key.message != WM_KEYDOWN || group < 0) return false;
  HWND list = Item(kGroupLists + group);
  const auto post = [&](WORD note) { PostMessageW(Window(), kListKey, group, note); };
  if (key.wParam == VK_RETURN) {
    post(LBN_SELCHANGE);
  } else if (key.wParam == VK_ESCAPE || key.wParam == VK_TAB) {
    post(LBN_SELCANCEL);
  } else {
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    const int row = std::max(0, static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)));
    const HWND box = controls_.listBars[static_cast<std::size_t>(group)].List();
    if (std::optional<int> next = RowAfterKey(key.wParam, row, count, RowsShown(box))) {
      SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(*next), 0);
    }
  }
  return true;
}
