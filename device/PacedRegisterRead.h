// Reading a list of registers into the register cache one attempt at a
// time, so that a window can wait out the retry pauses on its timer and
// keep answering while a mouse that has turned slow or silent fails.
//
// Each register keeps the exchange's retry rule: up to 20 attempts, a
// pause after each failed one. The whole list is bounded as well: after
// kFailedAttempts failed attempts over all its registers the read gives
// up, so a mouse that answers only now and then cannot stretch the read
// without end (a register answered at its 20th attempt, each time, would
// make the 113 registers of a load last over eight minutes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "device/IcGM06Vx.h"
#include "platform/Clock.h"

class CPacedRegisterRead {
 public:
  // Read: a register was read and more remain. Retry: an attempt failed;
  // the next comes after the pause. Done: the last register was read.
  // GivenUp: a register or the list ran out of attempts.
  enum class Outcome { Read, Retry, Done, GivenUp };
  // Two registers' worth of retries, as the identification allows.
  static constexpr int kFailedAttempts = 2 * CIcGM06Vx::kAttempts;
  static constexpr Clock::Duration kPauseAfterFailure = CIcGM06Vx::kRetryPause;

  // `protocol` and `registers` must outlive the object.
  CPacedRegisterRead(CIcGM06Vx& protocol, std::span<const std::uint16_t> registers);

  // One read attempt at the current register; a value read goes into the
  // cache (valid, not changed). After Done or GivenUp nothing is sent.
  Outcome Step();
  // The registers read so far.
  int Position() const { return static_cast<int>(position_); }

 private:
  CIcGM06Vx* protocol_;
  std::span<const std::uint16_t> registers_;
  std::size_t position_ = 0;
  int attempt_ = 0;
  int failures_ = 0;
  bool givenUp_ = false;
};
