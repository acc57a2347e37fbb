#include "app/PacedTimerResolution.h"

#include "app/FormIds.h"

namespace {

// The timers that step a transfer every 10 ms. The level refresh runs the
// whole time the settings page shows and the identification retries wait
// far longer than a tick: neither needs the finer grid.
bool IsPacedStep(int id) {
  using namespace timer_id;
  switch (id) {
    case kLoadConfig:
    case kSaveAll:
    case kSaveProfile:
    case kReadList:
    case kWriteList:
    case kMacroRead:
    case kMacroWrite:
    case kScriptRead:
    case kScriptWrite:
    case kFactoryRestore:
      return true;
    default:
      return false;
  }
}

}  // namespace

CPacedTimerResolution::~CPacedTimerResolution() {
  armed_.clear();
  Follow();
}

void CPacedTimerResolution::Armed(int timerId) {
  if (!IsPacedStep(timerId)) return;
  armed_.insert(timerId);
  if (raised_) return;
  port_->Raise();
  raised_ = true;
}

void CPacedTimerResolution::Killed(int timerId) {
  armed_.erase(timerId);
  if (ticks_ == 0) Follow();
}

void CPacedTimerResolution::EndTick() {
  if (ticks_ > 0) --ticks_;
  Follow();
}

void CPacedTimerResolution::Follow() {
  if (!raised_ || !armed_.empty()) return;
  port_->Restore();
  raised_ = false;
}
