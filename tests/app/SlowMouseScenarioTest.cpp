// A slow mouse against the main form on a virtual clock: one slower than
// the exchange bound never holds the window and ends on the no-mouse page;
// one within the bound loads and saves exactly as an unhindered mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/FormIds.h"
#include "config/ProfileTable.h"
#include "tests/support/MainFormRig.h"
#include "tests/support/TestEdition.h"

namespace {

// Opens the form and runs every step; the longest single call into the
// form, as the window's thread would feel it.
Clock::Duration OpenAndRun(FormRig& rig) {
  Clock::Duration longest{0};
  auto timed = [&](auto call) {
    const Clock::Duration before = rig.clock.Now();
    call();
    longest = std::max(longest, rig.clock.Now() - before);
  };
  rig.view.onTimer = [&](int id) { timed([&] { rig.form.OnTimer(id); }); };
  timed([&] { rig.form.OnInitDialog(); });
  rig.view.RunTransfers();
  return longest;
}

}  // namespace

TEST(SlowMouse, SlowerThanTheBoundEndsOnTheNoMousePageWithoutHoldingTheWindow) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  for (const int latencyMs : {101, 1000, 5000}) {
    SCOPED_TRACE(latencyMs);
    FormRig rig;
    rig.mouse.SetFault("latency-ms", latencyMs);
    const Clock::Duration longest = OpenAndRun(rig);
    EXPECT_LT(longest, Clock::Duration(500));
    EXPECT_LT(rig.clock.Now(), Clock::Duration(30000));
    EXPECT_EQ(rig.view.pages, (std::vector<int>{2, 0}));
    EXPECT_TRUE(rig.view.Shown(form_id::kTryAgain));
    EXPECT_FALSE(rig.form.Connected());
    EXPECT_FALSE(rig.form.Busy());
    EXPECT_EQ(rig.mouse.SetCalls(), 0);
  }
}

TEST(SlowMouse, WithinTheBoundLoadsAndAppliesAsAnUnhinderedMouse) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  FormRig unhindered;
  OpenAndRun(unhindered);
  for (const int latencyMs : {30, 100}) {
    SCOPED_TRACE(latencyMs);
    FormRig rig;
    rig.mouse.SetFault("latency-ms", latencyMs);
    OpenAndRun(rig);
    EXPECT_EQ(rig.form.Page(), 3);
    EXPECT_EQ(rig.mouse.ReceivedReports(), unhindered.mouse.ReceivedReports());
    EXPECT_EQ(rig.view.ticksById[timer_id::kLoadConfig],
              unhindered.view.ticksById[timer_id::kLoadConfig]);

    rig.form.SelectProfile(1, true);
    const int r = ProfileSaveRegisters(rig.form.PreviousValues(), 1).front();
    const int value = (rig.mouse.Register(r) + 1) & 0x7F;
    rig.form.Protocol().SetCachedValue(r, value);
    rig.form.SetUnsaved(1, true);
    rig.form.ApplyProfile();
    rig.view.RunTransfers();
    EXPECT_EQ(rig.mouse.Register(r), value);
    EXPECT_FALSE(rig.form.Unsaved(1));
  }
}
