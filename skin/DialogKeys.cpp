#include "skin/DialogKeys.h"

#include <algorithm>
#include <vector>

namespace {

// One thread shows every window; the hook lives while any is registered.
std::vector<HWND>& Dialogs() {
  static std::vector<HWND> dialogs;
  return dialogs;
}

HHOOK& HookHandle() {
  static HHOOK hook = nullptr;
  return hook;
}

bool IsKey(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

// An open menu's loop takes the keys it fetches for itself: Enter that
// chooses an item must not press the button that has the focus as well.
bool InMenu() {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE) != 0;
}

// Enter presses the button that has the focus, whichever button the
// dialog manager counts as the default.
bool PressFocusedButton(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_RETURN || !IsWindowEnabled(msg.hwnd)) {
    return false;
  }
  // A skinned button drawn by its owner answers only that it is a button.
  const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, 0, 0);
  const LONG_PTR type = GetWindowLongPtrW(msg.hwnd, GWL_STYLE) & BS_TYPEMASK;
  const bool pushed = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0 ||
                      ((code & DLGC_BUTTON) != 0 && type == BS_OWNERDRAW);
  if (!pushed) return false;
  SendMessageW(GetParent(msg.hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(msg.hwnd), BN_CLICKED),
               reinterpret_cast<LPARAM>(msg.hwnd));
  return true;
}

}  // namespace

void CDialogKeys::Register(HWND dialog) {
  std::vector<HWND>& dialogs = Dialogs();
  if (std::find(dialogs.begin(), dialogs.end(), dialog) != dialogs.end()) return;
  dialogs.push_back(dialog);
  if (HookHandle() == nullptr) {
    HookHandle() = SetWindowsHookExW(WH_GETMESSAGE, &CDialogKeys::Hook, nullptr,
                                     GetCurrentThreadId());
  }
}

void CDialogKeys::Unregister(HWND dialog) {
  std::vector<HWND>& dialogs = Dialogs();
  dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), dialog), dialogs.end());
  if (dialogs.empty() && HookHandle() != nullptr) {
    UnhookWindowsHookEx(HookHandle());
    HookHandle() = nullptr;
  }
}

// A key the dialog manager took becomes a message that does nothing, so
// the loop that fetched it does not hand it to the control as well.
LRESULT CALLBACK CDialogKeys::Hook(int code, WPARAM wParam, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && IsKey(msg->message) && !InMenu()) {
    HWND root = GetAncestor(msg->hwnd, GA_ROOT);
    const std::vector<HWND>& dialogs = Dialogs();
    if (std::find(dialogs.begin(), dialogs.end(), root) != dialogs.end() &&
        (SendMessageW(root, kPreviewKey, 0, lParam) != 0 || PressFocusedButton(*msg) ||
         IsDialogMessageW(root, msg))) {
      msg->message = WM_NULL;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
