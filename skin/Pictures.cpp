#include "skin/Pictures.h"

#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "skin/RegionRuns.h"

namespace {

// GDI+ decodes the pictures. The program starts it itself; the gallery and
// the window tests need not: this start is counted by GDI+ and ends with
// the process.
class CGdiplusSession {
 public:
  CGdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
  }
  ~CGdiplusSession() {
    if (token_ != 0) Gdiplus::GdiplusShutdown(token_);
  }
  CGdiplusSession(const CGdiplusSession&) = delete;
  CGdiplusSession& operator=(const CGdiplusSession&) = delete;

 private:
  ULONG_PTR token_ = 0;
};

// The picture's compressed bytes as a stream GDI+ can read; null when the
// program has no such picture.
IStream* PictureStream(int id) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), L"PNG");
  HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  const DWORD size = resource != nullptr ? SizeofResource(module, resource) : 0;
  if (bytes == nullptr || size == 0) return nullptr;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (copy == nullptr) return nullptr;
  std::memcpy(GlobalLock(copy), bytes, size);
  GlobalUnlock(copy);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream))) {
    GlobalFree(copy);
    return nullptr;
  }
  return stream;
}

// Uncompressed pixels of `bitCount` bits; a negative height is top-down.
BITMAPINFO DibInfo(LONG width, LONG height, WORD bitCount) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bitCount;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// A 24-bit bottom-up DIB section of the decoded picture: the bitmap a
// 24-bit BMP resource loads as, so drawing and reading it stay the same.
HBITMAP DibSectionOf(Gdiplus::Bitmap& image) {
  const int width = static_cast<int>(image.GetWidth());
  const int height = static_cast<int>(image.GetHeight());
  Gdiplus::Rect all(0, 0, width, height);
  Gdiplus::BitmapData data{};
  if (width <= 0 || height <= 0 ||
      image.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat24bppRGB, &data) != Gdiplus::Ok)
    return nullptr;
  const BITMAPINFO info = DibInfo(width, height, 24);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib != nullptr) {
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    const std::size_t stride = (row + 3) & ~std::size_t{3};
    const auto* from = static_cast<const std::uint8_t*>(data.Scan0);
    auto* to = static_cast<std::uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
      std::memcpy(to + static_cast<std::size_t>(height - 1 - y) * stride,
                  from + static_cast<std::ptrdiff_t>(y) * data.Stride, row);
    }
  }
  image.UnlockBits(&data);
  return dib;
}

// Regions are built in blocks, each one call of ExtCreateRegion.
constexpr std::size_t kRectsPerBlock = 3000;

CRegion RegionFromRuns(const std::vector<SRun>& runs, std::size_t from, std::size_t count) {
  std::vector<std::uint8_t> buffer(sizeof(RGNDATAHEADER) + count * sizeof(RECT));
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(count);
  data->rdh.nRgnSize = static_cast<DWORD>(count * sizeof(RECT));
  RECT bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  auto* rects = reinterpret_cast<RECT*>(data->Buffer);
  for (std::size_t n = 0; n < count; ++n) {
    const SRun& run = runs[from + n];
    rects[n] = RECT{run.left, run.y, run.right, run.y + 1};
    bounds.left = std::min<LONG>(bounds.left, run.left);
    bounds.top = std::min<LONG>(bounds.top, run.y);
    bounds.right = std::max<LONG>(bounds.right, run.right);
    bounds.bottom = std::max<LONG>(bounds.bottom, run.y + 1);
  }
  data->rdh.rcBound = bounds;
  return CRegion(ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data));
}

}  // namespace

CBitmap LoadPicture(int id) {
  static CGdiplusSession session;
  IStream* stream = PictureStream(id);
  if (stream == nullptr) return CBitmap();
  HBITMAP dib = nullptr;
  {
    Gdiplus::Bitmap image(stream, FALSE);
    if (image.GetLastStatus() == Gdiplus::Ok) dib = DibSectionOf(image);
  }
  stream->Release();
  return CBitmap(dib);
}

HBITMAP SharedPicture(int id) {
  static std::map<int, CBitmap> shared;
  auto found = shared.find(id);
  if (found == shared.end()) found = shared.emplace(id, LoadPicture(id)).first;
  return found->second.Get();
}

SIZE PictureSize(HBITMAP picture) {
  BITMAP info{};
  if (picture == nullptr || GetObjectW(picture, sizeof(info), &info) == 0) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

void StretchPicture(HDC dc, HDC scratch, HBITMAP picture, int x, int y, int width, int height) {
  if (picture == nullptr) return;
  HGDIOBJ old = SelectObject(scratch, picture);
  const SIZE size = PictureSize(picture);
  StretchBlt(dc, x, y, width, height, scratch, 0, 0, size.cx, size.cy, SRCCOPY);
  SelectObject(scratch, old);
}

std::vector<std::uint32_t> PicturePixels(HBITMAP picture, SIZE size) {
  if (picture == nullptr || size.cx <= 0 || size.cy <= 0) return {};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.cx) * size.cy);
  BITMAPINFO info = DibInfo(size.cx, -size.cy, 32);
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, picture, 0, size.cy, pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != size.cy) return {};
  return pixels;
}

// A shape is worked out once per picture: pages change shape back and forth
// and each change would otherwise decode the whole page again.
const SPictureShape& PictureShape(int id, HBITMAP decoded) {
  static std::map<int, SPictureShape> shapes;
  auto found = shapes.find(id);
  if (found != shapes.end()) return found->second;
  SPictureShape shape;
  CBitmap own;
  if (decoded == nullptr) {
    own = LoadPicture(id);
    decoded = own.Get();
  }
  shape.size = PictureSize(decoded);
  const std::vector<std::uint32_t> pixels = PicturePixels(decoded, shape.size);
  if (!pixels.empty()) shape.runs = InsideRuns(pixels.data(), shape.size.cx, shape.size.cy);
  else shape.size = SIZE{0, 0};
  return shapes.emplace(id, std::move(shape)).first->second;
}

CRegion RegionFromPicture(int id, HBITMAP decoded) {
  const SPictureShape& shape = PictureShape(id, decoded);
  if (shape.size.cx == 0) return CRegion();
  const std::vector<SRun>& runs = shape.runs;
  CRegion result(CreateRectRgn(0, 0, 0, 0));
  for (std::size_t from = 0; from < runs.size(); from += kRectsPerBlock) {
    CRegion part = RegionFromRuns(runs, from, std::min(kRectsPerBlock, runs.size() - from));
    CombineRgn(result.Get(), result.Get(), part.Get(), RGN_OR);
  }
  return result;
}
