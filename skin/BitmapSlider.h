// A slider drawn from a channel picture and a thumb picture (a colour of
// them may be see-through), on a static control of a template. It posts
// WM_SLIDER_PRESSED, WM_SLIDER_MOVING and WM_SLIDER_MOVED to its parent
// with wParam = control id and lParam = position.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "skin/SliderModel.h"

#define WM_SLIDER_MOVING 0x28D1
#define WM_SLIDER_MOVED 0x28D2
#define WM_SLIDER_PRESSED 0x28D3

class CBitmapSlider {
 public:
  CBitmapSlider() = default;
  virtual ~CBitmapSlider();
  CBitmapSlider(const CBitmapSlider&) = delete;
  CBitmapSlider& operator=(const CBitmapSlider&) = delete;

  bool Attach(HWND dialog, int id);
  void SetRange(int minimum, int maximum);
  void SetPos(int position);
  void SetPageSize(int page) { model_.SetPageSize(page); }
  void SetMargins(int start, int end);
  void SetChannel(int pictureId, int activePictureId = 0);
  void SetThumb(int pictureId, int activePictureId = 0);
  void SetTransparent(bool on, COLORREF colour) { transparent_ = on; key_ = colour; }
  // What shows where the pictures leave the control uncovered: without
  // it a thumb drawn before stays there when the thumb moves on.
  void SetBackground(COLORREF colour) { background_ = colour; }
  void SetTakeFocusOnClick(bool take) { takeFocus_ = take; }
  void Enable(bool enable);
  // The slider's name for screen readers, kept as its window text and
  // never drawn.
  void SetName(const std::wstring& name);

  int Pos() const { return model_.Pos(); }
  HWND Window() const { return window_; }

 protected:
  virtual void OnEnabledChanged(bool) {}

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Notify(const std::optional<SSliderNotice>& notice);
  void Relayout();
  void Paint();
  void Draw(HDC dc, const RECT& rect);
  void Blit(HDC dc, HBITMAP picture, int x, int y, int width);

  HWND window_ = nullptr;
  CSliderModel model_;
  // Shared pictures: a slider switches between its enabled and disabled
  // looks with every enable, and the sliders share some of them.
  HBITMAP channel_ = nullptr;
  HBITMAP activeChannel_ = nullptr;
  HBITMAP thumb_ = nullptr;
  HBITMAP activeThumb_ = nullptr;
  int marginStart_ = 0;
  int marginEnd_ = 0;
  bool transparent_ = false;
  COLORREF key_ = RGB(255, 255, 255);
  std::optional<COLORREF> background_;
  bool takeFocus_ = true;
};
