// Where the main window opens: centred across the screen, and centred in
// the height above a task bar of 30 pixels at the bottom.
#pragma once

struct ScreenPoint {
  int x;
  int y;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The top-left corner of a window of `width` × `height` on a screen of
// `screenWidth` × `screenHeight` (each half rounded down on its own). A
// window larger than the screen starts at its top or left edge, where its
// drag strip and title buttons can still be reached.
ScreenPoint MainWindowPosition(int screenWidth, int screenHeight, int width, int height);
