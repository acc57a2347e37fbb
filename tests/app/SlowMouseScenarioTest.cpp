// A slow mouse against the main form on a virtual clock: one slower than
// the exchange bound never holds the window and ends on the no-mouse page;
// one within the bound loads and saves exactly as an unhindered mouse; one
// that turns slow or silent part way through a load or an apply holds the
// window no longer than that, and the load ends on the no-mouse page, the
// apply with the word that the mouse did not take it and the change kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/FormIds.h"
#include "app/WriteJournalFile.h"
#include "config/LoadList.h"
#include "config/ProfileTable.h"
#include "config/RegisterMap.h"
#include "editions/Edition.h"
#include "tests/support/MainFormRig.h"
#include "tests/support/TestEdition.h"

namespace {

// The longest the window's thread may be held by a mouse that stops
// answering: one operation's retry budget and one attempt, with the pauses
// a transfer takes for a healthy mouse, stays well under this.
constexpr Clock::Duration kHeldBound{1000};

// How the mouse turns after `exchanges` more exchanges: slow (each one
// beyond the exchange bound) or silent (none answered).
struct Turn {
  const char* name;
  void (*apply)(VirtualMirel& mouse, int exchanges);
};

const Turn kTurns[] = {
    {"slow",
     [](VirtualMirel& mouse, int exchanges) {
       mouse.SetFault("latency-ms", 1000);
       mouse.SetFault("latency-after", exchanges);
     }},
    {"silent", [](VirtualMirel& mouse, int exchanges) {
       mouse.SetFault("stop-after-exchanges", exchanges);
     }}};

void AnswerAgain(VirtualMirel& mouse) {
  mouse.SetFault("latency-ms", 0);
  mouse.SetFault("stop-after-exchanges", 1 << 30);
}

long long Exchanges(const VirtualMirel& mouse) { return mouse.SetCalls() + mouse.GetCalls(); }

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

namespace {

// The mouse turns at points all through the load: the first read, one in
// the middle (between a read's request and its answer, too) and the last.
TEST(SlowMouse, TurningSlowOrSilentDuringTheLoadEndsOnTheNoMousePage) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  FormRig whole;
  whole.form.OnInitDialog();
  // The load has begun with (5,0,0), (6,3,0) and the first read's two.
  const long long identified = Exchanges(whole.mouse) - 4;
  whole.view.RunTransfers();
  const long long load = Exchanges(whole.mouse);
  for (const Turn& turn : kTurns) {
    for (const long long after : {identified, identified + 3, load / 2, load / 2 + 1, load - 3}) {
      SCOPED_TRACE(std::string(turn.name) + " after " + std::to_string(after));
      FormRig rig;
      turn.apply(rig.mouse, static_cast<int>(after));
      rig.view.Dispatch([&] { rig.form.OnInitDialog(); });
      rig.view.RunTransfers();
      EXPECT_LT(rig.view.longestHeld, kHeldBound);
      EXPECT_LT(rig.clock.Now(), Clock::Duration(30000));
      EXPECT_EQ(rig.view.pages, (std::vector<int>{2, 0}));
      EXPECT_EQ(rig.view.stopMessages, std::vector<std::wstring>{Text(IDS_LOAD_CONFIG_FAILED)});
      EXPECT_TRUE(rig.view.Shown(form_id::kTryAgain));
      EXPECT_FALSE(rig.view.Shown(form_id::kLoadProgress));
      EXPECT_FALSE(rig.form.Connected());
      EXPECT_FALSE(rig.form.Busy());

      AnswerAgain(rig.mouse);
      rig.view.Dispatch([&] { rig.form.OnEnterKey(); });
      rig.view.RunTransfers();
      EXPECT_EQ(rig.form.Page(), 3);
    }
  }
}

// A mouse that turns slow while it is highlighted in the selection
// dialog: its keep-alive ticks do not hold the dialog, and the other
// mouse, chosen, loads.
TEST(SlowMouse, AHighlightedMouseTurningSlowDoesNotHoldTheSelection) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  FormRig rig;
  rig.hid.AddMouse({.vendorId = 0x5D93, .productId = 0x46B8});
  rig.mouse.SetFault("latency-ms", 1000);
  rig.mouse.SetFault("latency-after", 2);  // the highlight's (5,0,0) and (6,3,0)
  rig.view.selections.push_back({{1}, 1, 5});
  rig.view.Dispatch([&] { rig.form.OnInitDialog(); });
  rig.view.RunTransfers();
  EXPECT_LT(rig.view.longestHeld, kHeldBound);
  EXPECT_EQ(rig.form.SelectedDevice(), 1);
  EXPECT_EQ(rig.form.Page(), 3);
}

int RegistersRead(CMainForm& form) {
  return static_cast<int>(std::count_if(kLoadList.begin(), kLoadList.end(),
                                         [&](int r) { return form.Protocol().Entry(r).valid; }));
}

// A mouse that answers each register only at the last of its attempts
// would stretch the load over minutes; the load gives up on it once it
// has failed twice a register's attempts.
TEST(SlowMouse, AMouseAnsweringOnlyNowAndThenIsGivenUpWithinTheLoadsBound) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  FormRig rig;
  int armedAt = -1;
  rig.view.onTimer = [&](int id) {
    if (id == timer_id::kLoadConfig && RegistersRead(rig.form) != armedAt) {
      armedAt = RegistersRead(rig.form);
      rig.mouse.SetFault("fail-get", CIcGM06Vx::kAttempts - 1);
    }
    rig.form.OnTimer(id);
  };
  rig.view.Dispatch([&] { rig.form.OnInitDialog(); });
  rig.view.RunTransfers();
  EXPECT_LT(rig.view.longestHeld, kHeldBound);
  EXPECT_LT(rig.clock.Now(), Clock::Duration(30000));
  EXPECT_EQ(rig.form.Page(), 0);
  EXPECT_EQ(rig.view.stopMessages, std::vector<std::wstring>{Text(IDS_LOAD_CONFIG_FAILED)});
  EXPECT_EQ(RegistersRead(rig.form), 3);
}

// A button of profile 1: its function code and parameters.
using Button = std::array<std::uint8_t, 1 + kButtonParameterCount>;

Button ButtonOf(const VirtualMirel& mouse, int group) {
  Button button{mouse.Register(FunctionCodeRegister(1, group))};
  for (int i = 0; i < kButtonParameterCount; ++i)
    button[static_cast<std::size_t>(i) + 1] = mouse.Register(ParameterRegister(1, group, i));
  return button;
}

Button Changed(const Button& button) {
  Button changed = button;
  changed[0] = button[0] == 0x05 ? 0x06 : 0x05;
  for (std::size_t i = 1; i < changed.size(); ++i)
    changed[i] = static_cast<std::uint8_t>((button[i] + 1) & 0x7F);
  return changed;
}

// Loads profile 1 and changes the first `groups` buttons in the cache.
void ChangeButtons(FormRig& rig, int groups) {
  rig.Load(1);
  for (int g = 0; g < groups; ++g) {
    const Button to = Changed(ButtonOf(rig.mouse, g));
    rig.form.Protocol().SetCachedValue(FunctionCodeRegister(1, g), to[0]);
    for (int i = 0; i < kButtonParameterCount; ++i)
      rig.form.Protocol().SetCachedValue(ParameterRegister(1, g, i), to[static_cast<std::size_t>(i) + 1]);
  }
  rig.form.SetUnsaved(1, true);
  rig.view.EnableControl(form_id::kApply, true);
}

// The mouse turns after each exchange of an apply in turn, written at once
// (two buttons, ten registers) and on the timer (four buttons, twenty).
// Every button is then as it was, as it was to become, or switched off,
// never a mixture; a write that did not get through is said, and the
// change stays to be applied again, with its journal.
TEST(SlowMouse, TurningSlowOrSilentDuringAnApplySaysSoAndKeepsTheChange) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  for (const int groups : {2, 4}) {
    FormRig whole;
    ChangeButtons(whole, groups);
    whole.form.ApplyProfile();
    whole.view.RunTransfers();
    ASSERT_FALSE(whole.form.Unsaved(1));
    const long long apply = Exchanges(whole.mouse);
    int failed = 0;
    for (const Turn& turn : kTurns) {
      for (long long after = 0; after < apply; ++after) {
        SCOPED_TRACE(std::to_string(groups) + " buttons, " + turn.name + " after " +
                     std::to_string(after));
        FormRig rig;
        ChangeButtons(rig, groups);
        std::vector<Button> before;
        for (int g = 0; g < groups; ++g) before.push_back(ButtonOf(rig.mouse, g));
        turn.apply(rig.mouse, static_cast<int>(after));
        rig.view.Dispatch([&] { rig.form.ApplyProfile(); });
        rig.view.RunTransfers();
        EXPECT_LT(rig.view.longestHeld, kHeldBound);
        EXPECT_EQ(rig.form.Page(), 3);
        EXPECT_TRUE(rig.form.Connected());
        EXPECT_FALSE(rig.form.Busy());
        const bool refused = !rig.view.stopMessages.empty();
        for (int g = 0; g < groups; ++g) {
          const Button now = ButtonOf(rig.mouse, g);
          const Button& old = before[static_cast<std::size_t>(g)];
          if (!refused) {
            EXPECT_EQ(now, Changed(old)) << g;
          } else {
            EXPECT_TRUE(now == old || now == Changed(old) || now[0] == 0) << g;
          }
        }
        if (!refused) continue;
        ++failed;
        EXPECT_EQ(rig.view.stopMessages, std::vector<std::wstring>{Text(IDS_SAVE_CONFIG_FAILED)});
        EXPECT_TRUE(rig.form.Unsaved(1));
        EXPECT_TRUE(rig.view.Enabled(form_id::kApply));
        EXPECT_TRUE(rig.files.FileExists(rig.form.Folders().DataFolder() + L"\\" +
                                         CWriteJournalFile::kFileName));

        AnswerAgain(rig.mouse);
        rig.view.Dispatch([&] { rig.form.ApplyProfile(); });
        rig.view.RunTransfers();
        EXPECT_FALSE(rig.form.Unsaved(1));
        for (int g = 0; g < groups; ++g)
          EXPECT_EQ(ButtonOf(rig.mouse, g), Changed(before[static_cast<std::size_t>(g)])) << g;
      }
    }
    EXPECT_GT(failed, 0);
  }
}

}  // namespace
