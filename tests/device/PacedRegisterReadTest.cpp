// Reading a register list one attempt at a time: each register keeps the
// exchange's twenty attempts, the list as a whole no more than twice that
// many failed ones, and a value read goes into the cache.
#include <gtest/gtest.h>

#include <array>

#include "device/PacedRegisterRead.h"
#include "tests/device/MouseRig.h"

namespace {

using Outcome = CPacedRegisterRead::Outcome;

constexpr std::array<std::uint16_t, 4> kRegisters = {0x06, 0x08, 0x09, 0xA6};

struct ReadCase {
  const char* what;
  int failuresPerRegister;  // failed gets before each register's read
  Outcome end;
  int position;  // registers read at the end
  int retries;
};

const ReadCase kCases[] = {
    {"answering", 0, Outcome::Done, 4, 0},
    {"each register at its tenth attempt", 9, Outcome::Done, 4, 36},
    {"one register never", 20, Outcome::GivenUp, 0, 19},
    {"each register at its last attempt", 19, Outcome::GivenUp, 2, 39},
    {"each register at its twelfth attempt", 11, Outcome::GivenUp, 3, 39},
};

TEST(PacedRegisterRead, EachRegisterAndTheListHaveTheirBounds) {
  for (const ReadCase& c : kCases) {
    SCOPED_TRACE(c.what);
    MouseRig rig;
    ASSERT_TRUE(rig.Connect());
    for (int reg : kRegisters) rig.mouse.SetRegister(reg, static_cast<std::uint8_t>(reg + 1));
    CPacedRegisterRead read(rig.ic, kRegisters);
    int retries = 0;
    int armedAt = -1;
    Outcome outcome = Outcome::Read;
    while (outcome == Outcome::Read || outcome == Outcome::Retry) {
      if (read.Position() != armedAt) {
        armedAt = read.Position();
        rig.mouse.SetFault("fail-get", c.failuresPerRegister);
      }
      outcome = read.Step();
      if (outcome == Outcome::Retry) ++retries;
    }
    EXPECT_EQ(outcome, c.end);
    EXPECT_EQ(read.Position(), c.position);
    EXPECT_EQ(retries, c.retries);
    for (int i = 0; i < read.Position(); ++i) {
      const SRegisterEntry& entry = rig.ic.Entry(kRegisters[static_cast<std::size_t>(i)]);
      EXPECT_TRUE(entry.valid);
      EXPECT_FALSE(entry.changed);
      EXPECT_EQ(entry.value, kRegisters[static_cast<std::size_t>(i)] + 1);
    }
    const auto sent = rig.mouse.SetCalls();
    EXPECT_EQ(read.Step(), c.end);
    EXPECT_EQ(rig.mouse.SetCalls(), sent);
  }
}

}  // namespace
