// Loading the program's pictures (kept compressed as PNG resources, decoded
// through GDI+ when asked for) and turning their shape into a region.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "skin/GdiObject.h"
#include "skin/RegionRuns.h"

// The picture decoded from the program's compressed resources; empty when
// there is no such picture.
CBitmap LoadPicture(int id);
// The picture decoded once and kept for the rest of the process, for
// controls that show a picture they do not own (a static's STM_SETIMAGE).
HBITMAP SharedPicture(int id);
SIZE PictureSize(HBITMAP picture);
// Stretches the whole picture over (x, y, width, height) of `dc`, through
// the memory context `scratch`; a missing picture draws nothing.
void StretchPicture(HDC dc, HDC scratch, HBITMAP picture, int x, int y, int width, int height);
// Top-down 0x00RRGGBB pixels of the picture; empty when it cannot be read.
std::vector<std::uint32_t> PicturePixels(HBITMAP picture, SIZE size);
// A shaped picture's size and the runs of its inside pixels; size 0 when
// the picture is missing. Kept for the rest of the process.
struct SPictureShape {
  SIZE size{0, 0};
  std::vector<SRun> runs;
};
// `decoded`, when given, is picture `id` already decoded by the caller: a
// shape not yet known is worked out from it instead of a second decoding.
const SPictureShape& PictureShape(int id, HBITMAP decoded = nullptr);
// The region of every pixel that is not the outside grey; empty (no
// region) when the picture is missing.
CRegion RegionFromPicture(int id, HBITMAP decoded = nullptr);
