// When a key-capture field takes every key. A field with the focus alone
// leaves Tab, Escape and Enter to its dialog, so the keyboard is never
// trapped in it; it captures once it is entered on purpose (a click in it,
// or Enter while it has the focus) and gives the keyboard back when every
// key pressed in the capture is released again, or when it loses the focus.
#pragma once

#include <set>

class CKeyCaptureGate {
 public:
  bool Capturing() const { return capturing_; }
  // A click in the field: the keys pressed next are captured.
  void Begin();
  // The field lost the focus.
  void End();
  // A key went down in the field; true when the capture takes it. Enter
  // while not capturing begins a capture and is not taken itself.
  bool KeyDown(int vk);
  // A key went up; true when the capture takes it (Print Screen is only
  // reported as it goes up). The capture ends when this was the last key
  // held in it, or with Print Screen.
  bool KeyUp(int vk);

 private:
  bool capturing_ = false;
  std::set<int> held_;
};
