#include "device/ControllerIdentification.h"

#include "device/ControllerType.h"

namespace {

constexpr int kIdentityRegister = 0xBA;
constexpr int kIdentityValue = 0x6D;
constexpr int kTypeRegister = 0xBB;

}  // namespace

CControllerIdentification::CControllerIdentification(CIcGM06Vx& protocol)
    : protocol_(&protocol), address_(kIdentityRegister), expected_(kIdentityValue) {
  if (protocol.ControllerType() == 0) state_ = State::Identified;
}

CControllerIdentification::State CControllerIdentification::Step() {
  if (state_ != State::Pending) return state_;
  int value = 0;
  if (protocol_->ReadRegisterAttempt(address_, value)) ReadSucceeded(value);
  else ReadFailed();
  return state_;
}

// The second of two agreeing reads settles the register: a wrong value
// fails at once, as no further pass could change what the mouse is.
void CControllerIdentification::ReadSucceeded(int value) {
  pause_ = Clock::Duration(0);
  attempt_ = 0;
  if (!secondRead_) {
    firstValue_ = value;
    secondRead_ = true;
    return;
  }
  secondRead_ = false;
  if (value != firstValue_) {
    PassFailed();
  } else if (value != expected_) {
    state_ = State::Failed;
  } else if (address_ == kIdentityRegister) {
    const auto type = FindControllerType(protocol_->ControllerType());
    if (!type || !type->identification) {
      state_ = State::Failed;
      return;
    }
    address_ = kTypeRegister;
    expected_ = *type->identification;
  } else {
    state_ = State::Identified;
  }
}

void CControllerIdentification::ReadFailed() {
  pause_ = CIcGM06Vx::kRetryPause;
  if (++attempt_ < CIcGM06Vx::kAttempts) return;
  attempt_ = 0;
  secondRead_ = false;
  PassFailed();
}

void CControllerIdentification::PassFailed() {
  if (++failedPasses_ >= kFailedPasses) state_ = State::Failed;
}
