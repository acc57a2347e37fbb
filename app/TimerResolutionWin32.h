// The timer-resolution port on Windows: a 1 ms period through the
// multimedia timer functions.
#pragma once

#include "app/TimerResolution.h"

class CTimerResolutionWin32 : public TimerResolution {
 public:
  void Raise() override;
  void Restore() override;
};
