// Holds the system timer at its finest while a paced transfer runs, and
// only then. The form's view reports every timer it arms and kills and
// where a tick's handling begins and ends: a step killed and re-armed
// within one tick keeps the resolution up; the last step killed puts it
// back when that tick's handling (or a box's tick within it) ends, or at
// once when killed outside a tick (a cancelled box, a lost mouse, the form
// closing).
#pragma once

#include <set>

#include "app/TimerResolution.h"

class CPacedTimerResolution {
 public:
  explicit CPacedTimerResolution(TimerResolution& port) : port_(&port) {}
  ~CPacedTimerResolution();
  CPacedTimerResolution(const CPacedTimerResolution&) = delete;
  CPacedTimerResolution& operator=(const CPacedTimerResolution&) = delete;

  void Armed(int timerId);
  void Killed(int timerId);
  void BeginTick() { ++ticks_; }
  void EndTick();
  bool Raised() const { return raised_; }

 private:
  void Follow();

  TimerResolution* port_;
  std::set<int> armed_;
  int ticks_ = 0;
  bool raised_ = false;
};
