#include "skin/ScreenPlacement.h"

#include <algorithm>

namespace {

constexpr int kTaskBarHeight = 30;

}  // namespace

ScreenPoint MainWindowPosition(int screenWidth, int screenHeight, int width, int height) {
  const int x = screenWidth / 2 - width / 2;
  const int y = (screenHeight - kTaskBarHeight) / 2 - height / 2;
  return {std::max(x, 0), std::max(y, 0)};
}
