#include "skin/TextTips.h"

#include <algorithm>

namespace {

// The tooltip watches the control's pointer messages itself.
TTTOOLINFOW ToolOf(HWND control, const std::wstring& text) {
  return ToolOfControl(control, text, TTF_IDISHWND | TTF_SUBCLASS);
}

}  // namespace

HWND CreateAlwaysTip(HWND owner) {
  return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
}

TTTOOLINFOW ToolOfControl(HWND control, const std::wstring& text, UINT flags) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.uFlags = flags;
  tool.hwnd = GetParent(control);
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  return tool;
}

CTextTips::~CTextTips() {
  if (tip_ != nullptr && IsWindow(tip_)) DestroyWindow(tip_);
}

void CTextTips::Add(HWND dialog, HWND control, const std::wstring& text) {
  if (control == nullptr) return;
  // A dialog shown again is a new window: its old tooltip went with the old one.
  if (tip_ == nullptr || !IsWindow(tip_) || GetWindow(tip_, GW_OWNER) != dialog) {
    tip_ = CreateAlwaysTip(dialog);
    tools_.clear();
    if (tip_ == nullptr) return;
  }
  if (std::find(tools_.begin(), tools_.end(), control) != tools_.end()) {
    SetText(control, text);
    return;
  }
  tools_.push_back(control);
  const TTTOOLINFOW tool = ToolOf(control, text);
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void CTextTips::SetText(HWND control, const std::wstring& text) const {
  if (tip_ == nullptr) return;
  const TTTOOLINFOW tool = ToolOf(control, text);
  SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}
