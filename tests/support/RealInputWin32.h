// Input as a user gives it: key strokes and pointer clicks through
// SendInput, which the system (under Wine, the X server) delivers to
// whatever window is under the pointer or has the focus. Window tests use
// it where a posted message would take a path no user takes.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>

// One key going down or up, to whatever window has the focus.
void SendKey(WORD vk, bool up);
// Presses and releases `keys` as a chord: the first ones held while the
// last is struck (Alt, F4 gives Alt+F4).
void PressKeys(std::initializer_list<WORD> keys);
// Types `text` character by character, as a keyboard would.
void TypeText(const std::wstring& text);
// Moves the pointer to a point of the screen and clicks the left button
// there; twice for a double click.
void ClickScreen(POINT at, int clicks = 1);
// Clicks the middle of a window (a control) on the screen.
void ClickWindow(HWND window, int clicks = 1);
// Turns the wheel `notches` steps (negative: towards the user) with the
// pointer at `at`.
void WheelScreen(POINT at, int notches);
// Moves the pointer onto the middle of a window and rests it there, as a
// user does to see a tooltip.
void HoverWindow(HWND window);
// Presses the left button at `from`, moves in steps to `to` and releases.
void DragScreen(POINT from, POINT to);
// The middle of a window on the screen.
POINT CentreOf(HWND window);
// Clicks `window` until `done` holds, waiting up to `perClick` after each
// click and clicking only while it does not hold yet (a click that comes
// while a page or box is still being placed is lost); true when it held.
bool ClickUntil(HWND window, const std::function<bool()>& done,
                std::chrono::milliseconds perClick = std::chrono::seconds(3));
// Clicks `button` until `box` goes (a click that comes while a box is still
// being placed is lost), clicking only while the box is still there; true
// when it went.
bool ClickUntilGone(HWND box, HWND button);
// Presses the chord `keys` until `done` holds, waiting a while after each
// press: a key struck while the program is still moving the focus between
// its windows is lost. True when `done` came.
bool PressKeysUntil(std::initializer_list<WORD> keys, const std::function<bool()>& done);
// Scrolls an open drop-down list with the wheel until row `index` shows,
// then clicks it; true when the list closed on the choice.
bool ClickListRow(HWND list, int index);
