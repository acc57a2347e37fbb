// Tooltips that show the whole text of controls that show it shortened
// (a key combination, a folder path): one tooltip window for the
// controls of one dialog, each control its own tool.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <commctrl.h>

// A tooltip window owned by `owner` that shows even when the owner is not
// the active window.
HWND CreateAlwaysTip(HWND owner);
// The tool of `control` (identified by its window) with `text`.
TTTOOLINFOW ToolOfControl(HWND control, const std::wstring& text, UINT flags);

class CTextTips final {
 public:
  CTextTips() = default;
  CTextTips(const CTextTips&) = delete;
  CTextTips& operator=(const CTextTips&) = delete;
  ~CTextTips();

  // Adds `control` (a child of `dialog`) as a tool with `text`, or gives
  // it `text` when it is one; the tooltip window is made with the first.
  void Add(HWND dialog, HWND control, const std::wstring& text = L"");
  void SetText(HWND control, const std::wstring& text) const;

 private:
  HWND tip_ = nullptr;
  std::vector<HWND> tools_;
};
