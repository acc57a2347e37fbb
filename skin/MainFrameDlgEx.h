// The outer frame of the main form: the page picture with its title
// buttons, the version text, and the content window kept on top of it.
#pragma once

#include <functional>

#include "skin/GdiObject.h"
#include "skin/HoverButtonEx2.h"
#include "skin/SkinBGDlg.h"
#include "skin/SkinFrameDlg.h"
#include "skin/WndShadow.h"

class CMainFrameDlgEx : public CSkinBGDlg {
 public:
  static constexpr int kFirstPage = 151;
  static constexpr int kSettingsPage = 154;

  CMainFrameDlgEx();
  ~CMainFrameDlgEx() override;

  // The page picture 151 + page; asking again for the shown one does nothing.
  void SetBackground(int pictureId) override;
  // The page picture the frame opens with (151 unless set before it opens).
  void SetFirstPage(int pictureId) { firstPage_ = pictureId; }
  void LockTitleButtons(bool lock) override;
  // The form shown on the frame, moved with it; created as a window owned
  // by the frame when the frame opens.
  void SetContent(CSkinFrameDlg* content) { content_ = content; }
  CWndShadow& Shadow() { return shadow_; }
  // What closing the frame does (its close buttons, Alt+F4, the taskbar,
  // the system menu, the end of the session): the content decides, so that
  // no way of closing skips its question. Without one the frame just ends.
  void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
  // Takes the frame, its form and its shadow off the screen at once, before
  // they are hidden and destroyed at the end.
  void HideAtOnce();
  // The window menu of Alt+Space: the title buttons the page shows
  // (minimise, close), for the keyboard. Runs until a choice or Escape;
  // `owner` is the window that has the keyboard.
  void RunWindowMenu(HWND owner);

  // Where the web-page button leads.
  static constexpr const wchar_t* kWebAddress = L"https://www.orvo.example/gaming";

 protected:
  BOOL OnInitDialog() override;
  void OnCommand(int id, int code, HWND control) override;
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HWND ControlsWindow() const override { return content_ ? content_->Window() : nullptr; }

 private:
  static constexpr int kPlaceholder = 0x7FFF;

  void PaintVersion();
  void OpenWebPage();
  void Minimise();
  void PlaceOnScreen();

  CHoverButtonEx2 web_;
  CHoverButtonEx2 minimise_;
  CHoverButtonEx2 closeButton_;
  CWndShadow shadow_;
  CFont font_;
  CSkinFrameDlg* content_ = nullptr;
  std::function<void()> closeHandler_;
  int firstPage_ = kFirstPage;
  BOOL dragFullWindows_ = FALSE;
};
