// The recording area as a window under Wine, hosted alone with a command
// list: posted key, button and wheel messages become the right rows only
// while recording, the area answers as the dialog manager and the system
// expect, takes the keyboard when the pointer moves over it, and a full
// list shows one box with the area already off.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "editor/SmartInWin32.h"
#include "tests/skin/HostWindow.h"
#include "tests/support/TestEdition.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

constexpr int kAreaId = 2025;
constexpr int kAScan = 0x1E;
constexpr int kAltScan = 0x38;
constexpr int kRightShiftScan = 0x36;

// A key message's parameter: one stroke, its scan code and flags.
LPARAM KeyParam(int scan, bool extended, bool wasDown, bool up) {
  LPARAM value = 1 | (scan << 16);
  if (extended) value |= 1 << 24;
  if (wasDown || up) value |= 1 << 30;
  if (up) value |= LPARAM(1u << 31);
  return value;
}

struct Message {
  UINT id;
  WPARAM wParam;
  LPARAM lParam;
};

// Runs this thread's windows until `condition` holds, at most `timeout`.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  MSG msg;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

bool QueueEmpty() {
  MSG msg;
  return PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) == FALSE;
}

class SmartInWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CSmartInWin32::Register(); }
  void SetUp() override {
    list_.Initialise(nullptr, false);
    list_.SetCapacity(125);
    area_.Attach(host_.Get(), kAreaId);
  }
  HWND Area() const { return area_.Window(); }
  void Post(const std::vector<Message>& messages) const {
    for (const Message& m : messages) PostMessageW(Area(), m.id, m.wParam, m.lParam);
  }

  ScopedEdition edition_{EditionId::TraditionalChinese};
  // The list outlives the area that records into it, the area its window.
  CSkinLVCmdListEx list_;
  CSmartInWin32 area_;
  CHostWindow host_{CSmartInWin32::kClassName, 0, RECT{10, 10, 310, 70}, kAreaId};
};

TEST_F(SmartInWindowTest, PostedInputBecomesRowsOnlyWhileRecording) {
  EXPECT_FALSE(IsWindowEnabled(Area()));
  Post({{WM_KEYDOWN, 'A', KeyParam(kAScan, false, false, false)}, {WM_LBUTTONDOWN, 0, 0}});
  EXPECT_TRUE(PumpUntil(QueueEmpty, 10s));
  EXPECT_EQ(list_.RowCount(), 0);

  area_.SetRecording(true, list_, false, false);
  EXPECT_TRUE(IsWindowEnabled(Area()));
  const Bytes expected = {0x04, 0x84, 0x76, 0xF6, 0x75, 0xF5, 0x78, 0xF8, 0x79, 0xF9,
                          0x7A, 0xFA, 0x7C, 0x7B, 0xFB, 0xFC, 0xFE, 0x7E, 0xFE};
  Post({
      {WM_KEYDOWN, 'A', KeyParam(kAScan, false, false, false)},
      {WM_KEYDOWN, 'A', KeyParam(kAScan, false, true, false)},
      {WM_KEYUP, 'A', KeyParam(kAScan, false, true, true)},
      {WM_SYSKEYDOWN, VK_MENU, KeyParam(kAltScan, true, false, false)},
      {WM_SYSKEYUP, VK_MENU, KeyParam(kAltScan, true, true, true)},
      {WM_KEYDOWN, VK_SHIFT, KeyParam(kRightShiftScan, false, false, false)},
      {WM_KEYUP, VK_SHIFT, KeyParam(kRightShiftScan, false, true, true)},
      {WM_KEYUP, VK_PROCESSKEY, KeyParam(0, false, true, true)},
      {WM_LBUTTONDOWN, MK_LBUTTON, 0},
      {WM_LBUTTONUP, 0, 0},
      {WM_RBUTTONDOWN, MK_RBUTTON, 0},
      {WM_RBUTTONUP, 0, 0},
      {WM_MBUTTONDOWN, MK_MBUTTON, 0},
      {WM_MBUTTONUP, 0, 0},
      // Button 5 goes down while button 4 is held: the flags name both.
      {WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1 | MK_XBUTTON2, XBUTTON2), 0},
      {WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1 | MK_XBUTTON2, XBUTTON1), 0},
      {WM_XBUTTONUP, MAKEWPARAM(MK_XBUTTON2, XBUTTON1), 0},
      {WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON2), 0},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA / 2), 0},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA / 2), 0},
  });
  EXPECT_TRUE(PumpUntil([&] { return list_.RowCount() >= int(expected.size()); }, 10s));
  EXPECT_TRUE(PumpUntil(QueueEmpty, 10s));
  EXPECT_EQ(list_.Encode(), expected);

  area_.SetRecording(false, list_, false, false);
  EXPECT_FALSE(IsWindowEnabled(Area()));
}

TEST_F(SmartInWindowTest, TheAreaAnswersTheDialogManagerAndTheSystem) {
  constexpr LRESULT kEveryKey =
      DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
  EXPECT_EQ(SendMessageW(Area(), WM_GETDLGCODE, 0, 0), kEveryKey);
  area_.SetRecording(true, list_, false, false);
  EXPECT_EQ(SendMessageW(Area(), WM_GETDLGCODE, 0, 0), kEveryKey);
  EXPECT_EQ(SendMessageW(Area(), WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1), 0), TRUE);
  EXPECT_EQ(SendMessageW(Area(), WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON1), 0), TRUE);
  EXPECT_EQ(SendMessageW(Area(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0), 1);
}

TEST_F(SmartInWindowTest, ThePointerOverTheAreaGivesItTheKeyboard) {
  area_.SetRecording(true, list_, false, false);
  EXPECT_EQ(GetFocus(), Area());
  SetFocus(host_.Get());
  PostMessageW(Area(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(PumpUntil([&] { return GetFocus() == Area(); }, 10s));
}

// The box is closed from another thread, as a user would, noting what it
// saw while it was up.
class BoxWatcher {
 public:
  BoxWatcher(HWND area, const wchar_t* title)
      : thread_([this, area, title] {
          HWND seen = nullptr;
          while (!stop_) {
            HWND box = FindWindowW(L"#32770", title);
            if (box != nullptr && box != seen) {
              seen = box;
              ++boxes_;
              areaEnabledDuringBox_ = areaEnabledDuringBox_ || IsWindowEnabled(area);
              PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
            Sleep(10);
          }
        }) {}
  ~BoxWatcher() {
    stop_ = true;
    thread_.join();
  }
  int Boxes() const { return boxes_; }
  bool AreaEnabledDuringBox() const { return areaEnabledDuringBox_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> boxes_{0};
  std::atomic<bool> areaEnabledDuringBox_{false};
  std::thread thread_;
};

TEST_F(SmartInWindowTest, AFullListShowsOneBoxWithTheAreaAlreadyOff) {
  list_.SetCapacity(2);
  area_.SetRecording(true, list_, false, false);
  BoxWatcher watcher(Area(), Text(IDS_APP_TITLE));
  Post({
      {WM_KEYDOWN, 'A', KeyParam(kAScan, false, false, false)},
      {WM_KEYUP, 'A', KeyParam(kAScan, false, true, true)},
      {WM_KEYDOWN, 'B', KeyParam(0x30, false, false, false)},
      {WM_KEYUP, 'B', KeyParam(0x30, false, true, true)},
      {WM_LBUTTONDOWN, MK_LBUTTON, 0},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0},
  });
  EXPECT_TRUE(PumpUntil([&] { return !area_.Recording() && QueueEmpty(); }, 20s));
  EXPECT_EQ(list_.Encode(), (Bytes{0x04, 0x84}));
  EXPECT_EQ(watcher.Boxes(), 1);
  EXPECT_FALSE(watcher.AreaEnabledDuringBox());
  EXPECT_FALSE(IsWindowEnabled(Area()));
}

}  // namespace
