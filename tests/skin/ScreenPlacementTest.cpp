#include "skin/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenPlacement, CentredAboveTheTaskBar) {
  struct Case {
    int screenWidth, screenHeight, width, height;
    ScreenPoint at;
  };
  const Case cases[] = {
      {1280, 1024, 681, 720, {300, 137}},  // halves rounded down one by one
      {1920, 1080, 369, 301, {776, 375}},
      {800, 600, 681, 720, {60, 0}},  // taller than the screen: from its top
      {600, 800, 681, 720, {0, 25}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainWindowPosition(c.screenWidth, c.screenHeight, c.width, c.height), c.at)
        << c.screenWidth << "x" << c.screenHeight;
  }
}

}  // namespace
