// The skin's focus mark: where the keyboard is, drawn on a skinned control
// as a thin frame in the light of the skin's blue accent, just inside the
// control's edge, so it reads on the dark pictures without covering them.
// The system's own dotted focus rectangle would be drawn over the picture
// and wiped by the next paint; skinned controls draw this one in their
// paint instead and repaint when the focus comes and goes.
#pragma once

#include <windows.h>

// Draws the mark into `dc` around `rect` when `control` has the focus.
void DrawFocusMark(HWND control, HDC dc, const RECT& rect);
