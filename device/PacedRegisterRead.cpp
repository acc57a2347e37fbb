#include "device/PacedRegisterRead.h"

CPacedRegisterRead::CPacedRegisterRead(CIcGM06Vx& protocol,
                                       std::span<const std::uint16_t> registers)
    : protocol_(&protocol), registers_(registers) {}

CPacedRegisterRead::Outcome CPacedRegisterRead::Step() {
  if (givenUp_) return Outcome::GivenUp;
  if (position_ >= registers_.size()) return Outcome::Done;
  const int reg = registers_[position_];
  int value = 0;
  if (protocol_->ReadRegisterAttempt(reg, value)) {
    protocol_->StoreReadValue(reg, value);
    attempt_ = 0;
    return ++position_ < registers_.size() ? Outcome::Read : Outcome::Done;
  }
  ++failures_;
  givenUp_ = ++attempt_ >= CIcGM06Vx::kAttempts || failures_ >= kFailedAttempts;
  return givenUp_ ? Outcome::GivenUp : Outcome::Retry;
}
