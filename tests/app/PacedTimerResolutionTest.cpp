// The finer timer grid is held exactly while a paced transfer runs: raised
// once when its first step is armed, put back once when its last step
// ends, however the transfer ends, and the steps keep their 10 ms on the
// virtual clock (a failed read's retry, its pause).
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "app/FormIds.h"
#include "app/PacedTimerResolution.h"
#include "config/LoadList.h"
#include "tests/support/MainFormRig.h"
#include "tests/support/TestEdition.h"

namespace {

// Counts raises and restores; a raise without its restore (or the other
// way round) fails the test where it happens.
class FakeResolution : public TimerResolution {
 public:
  void Raise() override {
    EXPECT_FALSE(raised) << "raised twice";
    raised = true;
    ++raises;
  }
  void Restore() override {
    EXPECT_TRUE(raised) << "restored without a raise";
    raised = false;
    ++restores;
  }
  bool raised = false;
  int raises = 0;
  int restores = 0;
};

// 'a' arms a timer, 'k' kills it, '[' and ']' begin and end a tick.
struct Event {
  char what;
  int id;
};

struct EventCase {
  const char* name;
  std::vector<Event> events;
  bool raisedAtEnd;
  int raises;
};

using namespace timer_id;
const EventCase kEventCases[] = {
    {"steps re-armed within their ticks, the last one not",
     {{'a', kLoadConfig}, {'[', 0}, {'k', kLoadConfig}, {'a', kLoadConfig}, {']', 0},
      {'[', 0}, {'k', kLoadConfig}, {']', 0}},
     false, 1},
    {"display timers and retry pauses alone",
     {{'a', kLevelRefresh}, {'a', kBusyAnimation}, {'a', kIdentify}, {'a', kSelectKeepAlive}},
     false, 0},
    {"a step killed outside a tick, as a cancelled box does",
     {{'a', kWriteList}, {'k', kWriteList}}, false, 1},
    {"one transfer handing over to the next within a tick",
     {{'a', kReadList}, {'[', 0}, {'k', kReadList}, {'a', kWriteList}, {']', 0}}, true, 1},
    {"a box opened within the tick that ended the last step",
     {{'a', kSaveAll}, {'[', 0}, {'k', kSaveAll}, {'[', 0}, {']', 0}}, false, 1},
    {"a step still armed when its tick ends",
     {{'a', kMacroWrite}, {'[', 0}, {']', 0}}, true, 1},
};

TEST(PacedTimerResolution, FollowsThePacedStepTimers) {
  for (const EventCase& c : kEventCases) {
    SCOPED_TRACE(c.name);
    FakeResolution port;
    {
      CPacedTimerResolution pacing(port);
      for (const Event& e : c.events) {
        if (e.what == 'a') pacing.Armed(e.id);
        if (e.what == 'k') pacing.Killed(e.id);
        if (e.what == '[') pacing.BeginTick();
        if (e.what == ']') pacing.EndTick();
      }
      EXPECT_EQ(port.raised, c.raisedAtEnd);
      EXPECT_EQ(pacing.Raised(), c.raisedAtEnd);
      EXPECT_EQ(port.raises, c.raises);
    }
    // Whatever was still raised goes back with its owner.
    EXPECT_FALSE(port.raised);
    EXPECT_EQ(port.restores, port.raises);
  }
}

// How a load that has begun comes to its end.
enum class LoadEnd { Completes, MouseStopsAnswering, MouseUnplugged };

TEST(PacedTimerResolution, HeldForTheWholeLoadAndPutBackHoweverItEnds) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  for (LoadEnd end : {LoadEnd::Completes, LoadEnd::MouseStopsAnswering, LoadEnd::MouseUnplugged}) {
    SCOPED_TRACE(static_cast<int>(end));
    FakeResolution port;
    FormRig rig;
    CPacedTimerResolution pacing(port);
    rig.view.pacing = &pacing;
    rig.hid.SetNotifier([&rig](HidWindow, bool arrival, std::u16string_view) {
      rig.form.OnDeviceChange(arrival ? CMainForm::kDeviceArrival
                                      : CMainForm::kDeviceRemoveComplete);
    });
    // From the end of one step's handling to the next step, and the
    // period the step armed for it.
    std::vector<std::pair<Clock::Duration, int>> waits;
    std::optional<Clock::Duration> stepEnded;
    int armed = 0;
    rig.view.onTimer = [&](int id) {
      if (id == kLoadConfig) {
        EXPECT_TRUE(port.raised);
        if (stepEnded) waits.emplace_back(rig.clock.Now() - *stepEnded, armed);
      }
      rig.form.OnTimer(id);
      if (id == kLoadConfig) {
        stepEnded = rig.clock.Now();
        armed = rig.view.timerPeriods[kLoadConfig];
      }
    };
    rig.form.OnInitDialog();
    rig.view.RunTimers(20);
    if (end == LoadEnd::MouseStopsAnswering) rig.mouse.SetFault("fail-get", 1000);
    if (end == LoadEnd::MouseUnplugged) rig.hid.SetPlugged(rig.mouse, false);
    rig.view.RunTransfers();
    EXPECT_EQ(rig.form.Page() == 3, end == LoadEnd::Completes);
    EXPECT_FALSE(port.raised);
    EXPECT_EQ(port.raises, 1);
    if (end == LoadEnd::Completes) {
      EXPECT_EQ(waits.size(), std::size_t{kLoadListCount - 2});
    }
    // A failed attempt's retry waits out the pause instead.
    const int retry = static_cast<int>(CIcGM06Vx::kRetryPause.count());
    for (std::size_t n = 0; n < waits.size(); ++n) {
      const auto [wait, period] = waits[n];
      EXPECT_EQ(wait, Clock::Duration(period)) << n;
      EXPECT_TRUE(period == kStepPeriodMs || (end == LoadEnd::MouseStopsAnswering && period == retry))
          << n;
    }
  }
}

}  // namespace
