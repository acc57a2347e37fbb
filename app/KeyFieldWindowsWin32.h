// The windows of the main form's key-capture fields: the window class
// "Mirel-Input-Dialog" whose windows the form's template places, turned
// into calls on the one CKeyInWnd of the form, and the drawing it asks for.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "macro/KeyCaptureGate.h"
#include "macro/KeyInWnd.h"
#include "skin/GdiObject.h"
#include "skin/TextTips.h"

class CKeyFieldWindows final : public KeyFieldView, public KeyboardState {
 public:
  static constexpr int kFieldCount = 6;

  // Registers the window class for `fields`; must happen before the
  // template that holds the field windows is created.
  static void Register(CKeyFieldWindows* fields);

  // Takes the field windows `firstId`.. of `dialog` for `logic`.
  void Attach(HWND dialog, int firstId, CKeyInWnd* logic, HFONT font);

  void Draw(int field, const KeyFieldDrawing& drawing) override;
  void Focus(int field) override;
  bool IsDown(int vk) const override;
  // A field takes every key, shortcuts of the form's too.
  bool Capturing() const { return gate_.Capturing(); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  int FieldOf(HWND window) const;
  LRESULT DialogCode(const MSG* key) const;
  LRESULT OnKeyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void DrawOn(HDC dc, HWND window, const KeyFieldDrawing& drawing) const;
  HFONT FittingFont(HDC dc, const std::wstring& text, int width) const;

  std::array<HWND, kFieldCount> windows_{};
  CKeyInWnd* logic_ = nullptr;
  // One field has the focus at a time: the gate is that field's.
  CKeyCaptureGate gate_;
  HFONT font_ = nullptr;
  // Smaller faces for combinations the field's font cannot show whole.
  std::array<CFont, 2> smallFonts_;
  // Shows the whole combination over a field that shows it shortened.
  CTextTips tips_;
};
