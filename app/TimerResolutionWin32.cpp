#include "app/TimerResolutionWin32.h"

#include <windows.h>
#include <timeapi.h>

namespace {

constexpr UINT kFinestMs = 1;

}  // namespace

void CTimerResolutionWin32::Raise() { timeBeginPeriod(kFinestMs); }

void CTimerResolutionWin32::Restore() { timeEndPeriod(kFinestMs); }
