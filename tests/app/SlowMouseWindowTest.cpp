// Starts the real Mirel.exe with a slow virtual mouse and checks that the
// window keeps answering throughout: a mouse slower than the exchange
// bound ends on the no-mouse page, as does one that turns so in the middle
// of the load (after saying that the load failed); a mildly slow one loads
// and takes an applied change.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/RegisterMap.h"
#include "editions/Edition.h"
#include "tests/app/ProgramWindowTest.h"
#include "tests/support/RealInputWin32.h"
#include "tests/support/TestEdition.h"

namespace {

using namespace std::chrono_literals;

constexpr int kApply = 1009;
constexpr int kDone = 1002;
constexpr int kTryAgain = 1018;
constexpr int kLeave = 1019;
constexpr int kLoadProgress = 1003;
constexpr int kFirstGroupTitle = 1043;
constexpr int kFirstFunctionList = 1049;
constexpr int kFirstTab = ProgramWindowTest::kFirstTab;
constexpr int kFrameMinimise = ProgramWindowTest::kFrameMinimise;
// Time for a freshly shown page and its layered windows to be painted
// before a screenshot.
constexpr DWORD kPaintSettle = 1500;

// How long a window may take to answer. The fault this guards against held
// the window 4 to 7 s per register; building a page takes more than a
// second of its own on a busy two-core machine.
constexpr auto kAnswerLimit = 3s;

bool Enabled(HWND form, int id) { return IsWindowEnabled(GetDlgItem(form, id)) != FALSE; }

class SlowMouseWindowTest : public ProgramWindowTest {
 protected:
  // Starts the program with the mouse's `faults` ("latency-ms=30").
  void Start(const wchar_t* faults) {
    SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE_FAULTS", faults);
    program_.emplace(PathFromEnvironment("MIREL_EXE"));
    SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE_FAULTS", nullptr);
    ASSERT_FALSE(WaitForWindows(program_->Id(), nullptr, 30s).empty());
    // The windows are built and their pictures loaded before the message
    // loop runs, which takes a while on a busy machine; the exchanges with
    // the mouse come after.
    ASSERT_TRUE(WaitUntil([&] { return AllWindowsAnswer(program_->Id(), kAnswerLimit); }, 60s));
  }
  // Waits up to `limit` for the form window showing `control`, asking
  // every window for an answer all the while.
  HWND WaitAnsweringFor(int control, std::chrono::milliseconds limit) {
    return WaitAnswering([&] { return WaitForWindowWithControl(program_->Id(), control, 0ms); },
                         limit);
  }
  // The same for a standard message box saying `text`.
  HWND WaitAnsweringForBox(const std::wstring& text, std::chrono::milliseconds limit) {
    return WaitAnswering([&] { return BoxSaying(program_->Id(), text); }, limit);
  }
  template <class Find>
  HWND WaitAnswering(Find find, std::chrono::milliseconds limit) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
          answered_ = answered_ && AllWindowsAnswer(program_->Id(), kAnswerLimit);
          found = find();
          return found != nullptr;
        },
        limit);
    return found;
  }

  std::optional<CTestProcess> program_;
  bool answered_ = true;
};

// A second per exchange is ten times the bound: the mouse counts as not
// answering, and the no-mouse page comes while the window answers.
TEST_F(SlowMouseWindowTest, AMouseSlowerThanTheBoundEndsOnTheNoMousePage) {
  Start(L"latency-ms=1000");
  HWND form = WaitAnsweringFor(kTryAgain, 180s);
  ASSERT_NE(form, nullptr) << DescribeWindows(program_->Id());
  EXPECT_TRUE(answered_);
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(form, L"slow-mouse-no-mouse-page.bmp"));
  Click(form, kLeave);
  EXPECT_EQ(program_->WaitForExit(20s), 0u);
}

// The mouse turns ten times slower than the bound after 150 exchanges,
// a third of the way through the load: the load gives up on it, says so,
// and the no-mouse page comes, the window answering all the while.
TEST_F(SlowMouseWindowTest, AMouseTurningSlowDuringTheLoadEndsOnTheNoMousePage) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  Start(L"latency-ms=1000,latency-after=150");
  HWND box = WaitAnsweringForBox(Text(IDS_LOAD_CONFIG_FAILED), 180s);
  ASSERT_NE(box, nullptr) << DescribeWindows(program_->Id());
  EXPECT_TRUE(answered_);
  EXPECT_TRUE(SaveWindowScreenshot(box, L"slow-mouse-load-failed.bmp"));
  Acknowledge(box);
  HWND form = WaitAnsweringFor(kTryAgain, 60s);
  ASSERT_NE(form, nullptr) << DescribeWindows(program_->Id());
  EXPECT_TRUE(answered_);
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(form, L"slow-mouse-turned-no-mouse-page.bmp"));
  EXPECT_TRUE(ClickUntil(GetDlgItem(form, kLeave), [&] {
    return program_->WaitForExit(0ms) != STILL_ACTIVE;
  }));
  EXPECT_EQ(program_->WaitForExit(20s), 0u);
}

// 30 ms per exchange: the load runs while the window answers. A tab
// clicked while the loading page shows is the one the settings page opens
// on (the loading page shows no tabs, so the click comes as the command a
// tab sends), and a change applied there reaches the mouse.
TEST_F(SlowMouseWindowTest, AMildlySlowMouseLoadsKeepsATabClickAndTakesAnAppliedChange) {
  UseOwnDataFolder();
  Start(L"latency-ms=30");
  HWND loading = WaitAnsweringFor(kLoadProgress, 60s);
  ASSERT_NE(loading, nullptr) << DescribeWindows(program_->Id());
  Click(loading, kFirstTab + 2);
  SaveWindowScreenshot(loading, L"slow-mouse-loading-page.bmp");
  HWND frame = WaitAnsweringFor(kFrameMinimise, 180s);
  ASSERT_NE(frame, nullptr) << DescribeWindows(program_->Id());
  EXPECT_TRUE(answered_);
  HWND form = WaitForWindowWithControl(program_->Id(), kFirstTab, 30s);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form, loading);
  ASSERT_TRUE(WaitUntil([&] { return Enabled(form, kFirstGroupTitle + 1); }, 30s))
      << "the settings page opened on the standard profile";
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(frame, L"slow-mouse-tab-kept.bmp"));

  HWND list = GetDlgItem(form, kFirstFunctionList + 1);
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  PostMessageW(form, WM_COMMAND, MAKEWPARAM(kFirstFunctionList + 1, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  ASSERT_TRUE(WaitUntil([&] { return Enabled(form, kApply); }, 30s));
  Click(form, kApply);
  EXPECT_TRUE(WaitUntil(
      [&] {
        const std::optional<RegisterImage> mouse = MouseState();
        return mouse && (*mouse)[FunctionCodeRegister(2, 1)] == 1 &&
               ((*mouse)[kProfileRegister] & 3) == 2;
      },
      60s));
  EXPECT_TRUE(WaitUntil([&] { return !Enabled(form, kApply); }, 30s));
  Click(form, kDone);
  EXPECT_EQ(program_->WaitForExit(30s), 0u);
}

}  // namespace
