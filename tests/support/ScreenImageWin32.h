// What the screen shows over a window, read once into memory: tests that
// look at many pixels (a slider's thumbs, a background) read them here
// instead of asking the screen pixel by pixel.
#pragma once

#include <windows.h>

#include <vector>

class CScreenImage final {
 public:
  // The screen under `window`'s client area.
  static CScreenImage OfClient(HWND window);

  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF At(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  // Top-down rows of 0x00RRGGBB.
  std::vector<DWORD> pixels_;
};
