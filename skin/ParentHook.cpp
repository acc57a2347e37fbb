#include "skin/ParentHook.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// All hooks of one parent share one replaced window procedure. A subclass
// per hook would put every message to the parent through each of them, and
// under Wine each subclass costs round trips to the server per message:
// the main form with its six function lists paid a dozen per message.
struct SParentChain {
  WNDPROC previous = nullptr;
  std::vector<CParentHook*> hooks;  // oldest first
};

std::map<HWND, SParentChain>& Chains() {
  static std::map<HWND, SParentChain> chains;
  return chains;
}

}  // namespace

bool CParentHook::Install(HWND parent, Handler handler) {
  Remove();
  handler_ = std::move(handler);
  if (parent == nullptr) return false;
  auto found = Chains().find(parent);
  if (found == Chains().end()) {
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Dispatch)));
    if (previous == nullptr) return false;
    found = Chains().emplace(parent, SParentChain{previous, {}}).first;
  }
  found->second.hooks.push_back(this);
  parent_ = parent;
  return true;
}

void CParentHook::Remove() {
  if (parent_ == nullptr) return;
  const auto found = Chains().find(parent_);
  if (found != Chains().end()) {
    std::vector<CParentHook*>& hooks = found->second.hooks;
    hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
    // A procedure set over ours later keeps ours as its next one: then the
    // empty chain stays in place and only passes messages on.
    const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(parent_, GWLP_WNDPROC));
    if (hooks.empty() && (!IsWindow(parent_) || current == &Dispatch)) {
      if (IsWindow(parent_)) {
        SetWindowLongPtrW(parent_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.previous));
      }
      Chains().erase(found);
    }
  }
  parent_ = nullptr;
}

LRESULT CALLBACK CParentHook::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto found = Chains().find(window);
  if (found == Chains().end()) return DefWindowProcW(window, message, wParam, lParam);
  const WNDPROC previous = found->second.previous;
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    for (CParentHook* hook : found->second.hooks) hook->parent_ = nullptr;
    Chains().erase(found);
    return CallWindowProcW(previous, window, message, wParam, lParam);
  }
  // A handler may add or remove hooks of this parent: the chain is looked
  // up again before each one.
  for (std::size_t n = found->second.hooks.size(); n-- > 0;) {
    found = Chains().find(window);
    if (found == Chains().end()) break;
    if (n >= found->second.hooks.size()) continue;
    LRESULT result = 0;
    if (found->second.hooks[n]->handler_(message, wParam, lParam, result)) return result;
  }
  return CallWindowProcW(previous, window, message, wParam, lParam);
}
