// The port to the system timer's resolution. Windows wakes timers on a
// 15.6 ms grid by default, so a 10 ms step would last 15.6 ms; raised, a
// step lasts what it asks. Raised costs power for the whole system, so it
// is raised only for as long as something needs it.
#pragma once

class TimerResolution {
 public:
  virtual ~TimerResolution() = default;
  // Each Raise is followed by exactly one Restore.
  virtual void Raise() = 0;
  virtual void Restore() = 0;
};
