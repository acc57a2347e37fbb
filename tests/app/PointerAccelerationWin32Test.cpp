// Switching pointer acceleration off keeps the user's two thresholds: the
// values written back are the ones read, with only the acceleration 0.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>

#include "app/PointerAccelerationWin32.h"

namespace {

using MouseValues = std::array<int, 3>;

MouseValues Read() {
  MouseValues values{-1, -1, -1};
  SystemParametersInfoW(SPI_GETMOUSE, 0, values.data(), 0);
  return values;
}

void Write(MouseValues values) { SystemParametersInfoW(SPI_SETMOUSE, 0, values.data(), 0); }

TEST(PointerAcceleration, OffWithTheThresholdsAsTheyWere) {
  const MouseValues before = Read();
  for (const MouseValues& set : {MouseValues{6, 10, 1}, MouseValues{3, 0, 2}}) {
    Write(set);
    ASSERT_EQ(Read(), set);
    SwitchOffPointerAcceleration();
    EXPECT_EQ(Read(), (MouseValues{set[0], set[1], 0}));
  }
  Write(before);
}

}  // namespace
