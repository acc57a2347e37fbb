// What the recorder asks of its recording area: the area takes input only
// while it is enabled, takes the keyboard when recording starts, and shows
// the box that says the list is full. The Win32 area implements it; tests
// record the calls.
#pragma once

class SmartInView {
 public:
  virtual ~SmartInView() = default;

  virtual void EnableArea(bool enable) = 0;
  virtual void FocusArea() = 0;
  // The "Buffer Full!" box; returns once the user has closed it.
  virtual void ShowBufferFull() = 0;
};
