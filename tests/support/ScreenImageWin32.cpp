#include "tests/support/ScreenImageWin32.h"

CScreenImage CScreenImage::OfClient(HWND window) {
  CScreenImage image;
  RECT client{};
  POINT origin{0, 0};
  if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin)) return image;
  if (client.right <= 0 || client.bottom <= 0) return image;
  image.width_ = client.right;
  image.height_ = client.bottom;
  image.pixels_.resize(static_cast<std::size_t>(image.width_) * image.height_);

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, image.width_, image.height_);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, image.width_, image.height_, screen, origin.x, origin.y, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = image.width_;
  info.bmiHeader.biHeight = -image.height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(image.height_), image.pixels_.data(), &info,
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

COLORREF CScreenImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  const DWORD pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
  return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
}
