// Identifying the controller in single attempts: a mouse that answers
// identifies in one pass per register, one that does not answer is given
// up within 10 s of retry pauses (on the virtual clock), and every attempt
// leaves its pause to the caller, so a window can wait it out on a timer.
#include <gtest/gtest.h>

#include "device/ControllerIdentification.h"
#include "tests/device/MouseRig.h"

namespace {

using std::chrono::milliseconds;
using State = CControllerIdentification::State;

struct OpenCase {
  const char* fault;
  int count;
  int result;
};

// Two failed passes end the identification; one failed pass is retried.
const OpenCase kOpenCases[] = {
    {"fail-set", 0, 1},           {"wrong-echo", 25, 1},        {"fail-get", 19, 1},
    {"fail-get", 21, 1},          {"wrong-echo", 40, 0},        {"fail-set", 1000000, 0},
    {"fail-get", 1000000, 0},     {"wrong-echo", 1000000, 0},
};

TEST(ControllerIdentification, AMouseThatDoesNotAnswerIsGivenUpWithinTenSeconds) {
  for (const OpenCase& c : kOpenCases) {
    MouseRig rig;
    auto& [clock, hid, mouse, ic] = rig;
    ASSERT_EQ(ic.SelectControllerType(0x0704), 1);
    ASSERT_TRUE(mouse.SetFault(c.fault, c.count));
    EXPECT_EQ(ic.OpenDevice(hid.PathOf(mouse)), c.result) << c.fault << " " << c.count;
    EXPECT_LT(clock.Now(), milliseconds(10000)) << c.fault << " " << c.count;
  }
}

TEST(ControllerIdentification, EachStepIsOneAttemptAndLeavesThePauseToTheCaller) {
  MouseRig rig;
  auto& [clock, hid, mouse, ic] = rig;
  ASSERT_EQ(ic.SelectControllerType(0x0704), 1);
  ASSERT_EQ(ic.OpenPath(hid.PathOf(mouse)), 1);
  mouse.SetFault("fail-get", 1000000);
  CControllerIdentification identification(ic);
  int steps = 0;
  while (identification.Step() == State::Pending) {
    ++steps;
    EXPECT_EQ(identification.PauseBeforeNext(), CIcGM06Vx::kRetryPause);
  }
  EXPECT_EQ(identification.Current(), State::Failed);
  EXPECT_EQ(steps + 1, CControllerIdentification::kFailedPasses * CIcGM06Vx::kAttempts);
  // Only the failed get-feature calls' own waits passed inside the steps.
  EXPECT_EQ(clock.Now(), (steps + 1) * CIcGM06Vx::kRetryPause);
}

TEST(ControllerIdentification, AnAnsweringMouseIdentifiesWithoutPauses) {
  MouseRig rig;
  auto& [clock, hid, mouse, ic] = rig;
  ASSERT_EQ(ic.SelectControllerType(0x0704), 1);
  ASSERT_EQ(ic.OpenPath(hid.PathOf(mouse)), 1);
  CControllerIdentification identification(ic);
  int steps = 1;
  for (; identification.Step() == State::Pending; ++steps)
    EXPECT_EQ(identification.PauseBeforeNext(), milliseconds(0));
  EXPECT_EQ(identification.Current(), State::Identified);
  EXPECT_EQ(steps, 4);  // two agreeing reads of each register
  EXPECT_EQ(clock.Now(), milliseconds(0));
}

}  // namespace
