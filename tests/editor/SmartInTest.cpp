// The macro recorder on the virtual clock: scripts of key, button, wheel
// and pause events against a command list, checked by the bytes the list
// encodes; then starting and stopping, and a full list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macro/VirtualKeys.h"
#include "tests/editor/SmartInRig.h"
#include "tests/macro/RecordingCmdListView.h"
#include "tests/support/TestEdition.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

constexpr int kA = 0x41;
constexpr int kB = 0x42;
constexpr int kC = 0x43;
constexpr int kEnter = 0x0D;
constexpr int kLeftShiftScan = 0x2A;
constexpr int kRightShiftScan = 0x36;
constexpr int kControlScan = 0x1D;
constexpr int kAltScan = 0x38;

// One event of a script: a key message, a pause, a button or the wheel.
struct Step {
  enum Kind { Key, Pause, Button, Wheel } kind;
  CSmartIn::KeyMessage key{};
  int value = 0;
};

Step Down(int vk, int scan = 0, bool extended = false) {
  return {Step::Key, {vk, false, false, scan, extended}};
}
Step Repeat(int vk) { return {Step::Key, {vk, false, true, 0, false}}; }
Step Up(int vk, int scan = 0, bool extended = false) {
  return {Step::Key, {vk, true, false, scan, extended}};
}
Step Pause(int ms) { return {Step::Pause, {}, ms}; }
Step Button(int opcode) { return {Step::Button, {}, opcode}; }
Step Wheel(int delta) { return {Step::Wheel, {}, delta}; }

class SmartInTest : public ::testing::Test {
 protected:
  // The list as the editor opened it: its commands, the one selected row
  // (-1: none), its byte capacity.
  void Open(const Bytes& bytes, int selectedRow = -1, int capacity = 125) {
    list.Initialise(&cells, true);
    list.SetCapacity(capacity);
    list.Decode(bytes);
    for (int row = 0; row < list.RowCount(); ++row) list.SetSelected(row, row == selectedRow);
  }
  void Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::Key: recorder.AddKeyEvent(step.key); break;
        case Step::Pause: clock.Advance(std::chrono::milliseconds(step.value)); break;
        case Step::Button: recorder.AddMouseEvent(std::uint8_t(step.value)); break;
        case Step::Wheel: recorder.AddWheelEvent(step.value); break;
      }
    }
  }
  void Start(bool withTiming, bool insertMode) {
    recorder.SetRecording(true, &list, withTiming, insertMode);
  }
  void Stop() { recorder.SetRecording(false, &list, false, false); }

  ScopedEdition edition{EditionId::TraditionalChinese};
  SmartInRig rig;
  VirtualClock& clock = rig.clock;
  HeldKeys& keyboard = rig.keyboard;
  TestSmartInView& view = rig.view;
  CSmartIn& recorder = rig.recorder;
  RecordingCmdListView cells;
  CSkinLVCmdListEx list;
};

struct ScriptCase {
  const char* name;
  Bytes start;
  int selectedRow;
  bool withTiming;
  bool insertMode;
  std::vector<Step> steps;
  Bytes recorded;
};

// Delays ride on the row before them: [0x01, n] pairs after its command.
const ScriptCase kScriptCases[] = {
    {"a key pressed and released", {}, -1, false, false, {Down(kA), Up(kA)}, {0x04, 0x84}},
    {"a held key's repeats are one press",
     {}, -1, false, false,
     {Down(kA), Repeat(kA), Repeat(kA), Up(kA)},
     {0x04, 0x84}},
    {"a key held while another is tapped keeps repeating, not pressing again",
     {}, -1, false, false,
     {Down(kA), Down(kB), Up(kB), Repeat(kA), Repeat(kA), Up(kA)},
     {0x04, 0x05, 0x85, 0x84}},
    {"Print Screen arrives as a release and records both", {}, -1, false, false,
     {Up(kVkPrintScreen)}, {0x46, 0xC6}},
    {"a release whose press came before recording adds the press",
     {0x04, 0x84}, -1, false, false,
     {Up(kA)},
     {0x04, 0x84, 0x04, 0x84}},
    {"left Shift around a key",
     {}, -1, false, false,
     {Down(kVkShift, kLeftShiftScan), Down(kA), Up(kA), Up(kVkShift, kLeftShiftScan)},
     {0x71, 0x04, 0x84, 0xF1}},
    {"right Shift released while left Shift is held is a right release",
     {}, -1, false, false,
     {Down(kVkShift, kLeftShiftScan), Down(kVkShift, kRightShiftScan),
      Up(kVkShift, kRightShiftScan), Up(kVkShift, kLeftShiftScan)},
     {0x71, 0x75, 0xF5, 0xF1}},
    {"the extended flag makes Control and Alt right-hand keys",
     {}, -1, false, false,
     {Down(kVkControl, kControlScan, true), Down(kVkAlt, kAltScan, true),
      Down(kVkControl, kControlScan), Up(kVkAlt, kAltScan, true),
      Up(kVkControl, kControlScan, true), Up(kVkControl, kControlScan)},
     {0x74, 0x76, 0x70, 0xF6, 0xF4, 0xF0}},
    {"keys without a recorder code add nothing",
     {}, -1, false, false,
     {Down(kVkApps), Up(kVkApps), Down(kVkLeftShift), Down(kVkLeftControl), Down(kVkLeftAlt),
      Down(0x7C), Up(0x7C)},
     {}},
    {"buttons record their opcodes",
     {}, -1, false, false,
     {Button(0x78), Button(0xF8), Button(0x79), Button(0xF9), Button(0x7A), Button(0xFA),
      Button(0x7B), Button(0xFB), Button(0x7C), Button(0xFC)},
     {0x78, 0xF8, 0x79, 0xF9, 0x7A, 0xFA, 0x7B, 0xFB, 0x7C, 0xFC}},
    {"the wheel records one step per notch, forward up and backward down",
     {}, -1, false, false,
     {Wheel(120), Wheel(-120), Wheel(240), Wheel(0)},
     {0xFE, 0x7E, 0xFE, 0xFE}},
    {"a fine wheel's parts of a notch add up to one step",
     {}, -1, false, false,
     {Wheel(40), Wheel(40), Wheel(40), Wheel(-30), Wheel(-60), Wheel(30), Wheel(-60)},
     {0xFE, 0x7E}},
    {"the first action after the start has no delay",
     {0x05}, -1, true, false,
     {Pause(5000), Down(kA), Up(kA)},
     {0x05, 0x04, 0x84}},
    {"3100 ms on a 12 ms tick are 258 units",
     {}, -1, true, false,
     {Down(kA), Pause(3100), Up(kA)},
     {0x04, 0x01, 0xFF, 0x01, 0x03, 0x84}},
    {"3072 ms are 256 units",
     {}, -1, true, false,
     {Down(kA), Pause(3072), Up(kA)},
     {0x04, 0x01, 0xFF, 0x01, 0x01, 0x84}},
    {"a long pause keeps every unit",
     {}, -1, true, false,
     {Down(kA), Pause(12 * 1000), Up(kA)},
     {0x04, 0x01, 0xFF, 0x01, 0xFF, 0x01, 0xFF, 0x01, 0xEB, 0x84}},
    {"a pause shorter than a tick adds nothing",
     {}, -1, true, false,
     {Down(kA), Pause(11), Up(kA)},
     {0x04, 0x84}},
    {"an action at once after another does not make the next one count as first",
     {}, -1, true, false,
     {Down(kA), Up(kA), Pause(120), Down(kB)},
     {0x04, 0x84, 0x01, 0x0A, 0x05}},
    {"a key without a code still takes its pause",
     {}, -1, true, false,
     {Down(kA), Pause(120), Down(kVkApps), Pause(240), Up(kA)},
     {0x04, 0x01, 0x1E, 0x84}},
    {"insert mode records before the selected row",
     {0x04, 0x84, 0x05, 0x85}, 2, false, true,
     {Down(kC), Up(kC)},
     {0x04, 0x84, 0x06, 0x86, 0x05, 0x85}},
    {"insert mode puts delays on the inserted rows",
     {0x04, 0x84}, 1, true, true,
     {Down(kC), Pause(120), Up(kC)},
     {0x04, 0x06, 0x01, 0x0A, 0x86, 0x84}},
    {"insert mode with no row selected records before the first row",
     {0x04, 0x84}, -1, false, true,
     {Down(kC), Up(kC)},
     {0x06, 0x86, 0x04, 0x84}},
    {"insert mode looks for a press only before the insertion point",
     {0x04}, 0, false, true,
     {Up(kA)},
     {0x04, 0x84, 0x04}},
    {"insert mode into an empty list appends",
     {}, -1, false, true,
     {Down(kA), Down(kB), Up(kA)},
     {0x04, 0x05, 0x84}},
};

TEST_F(SmartInTest, ScriptsOfEventsBecomeCommands) {
  for (const ScriptCase& c : kScriptCases) {
    Open(c.start, c.selectedRow);
    Start(c.withTiming, c.insertMode);
    Run(c.steps);
    EXPECT_EQ(list.Encode(), c.recorded) << c.name;
    Stop();
  }
}

TEST_F(SmartInTest, ShiftWithoutAScanCodeTakesItsSideFromTheKeyboardAndThePress) {
  Open({});
  Start(false, false);
  keyboard.held = {kVkLeftShift};
  Run({Down(kVkShift)});
  keyboard.held = {};
  Run({Down(kVkControl), Up(kVkShift), Up(kVkControl)});
  EXPECT_EQ(list.Encode(), (Bytes{0x71, 0x74, 0xF1, 0xF4}));
}

// The key that pressed the record button (Enter) is held as the recording
// begins: its repeats and its release are not recorded; another key is,
// and so is the same key pressed afresh.
TEST_F(SmartInTest, AKeyHeldAsTheRecordingBeginsIsNotRecorded) {
  Open({});
  keyboard.held = {kEnter};
  Start(false, false);
  keyboard.held = {};
  Run({Repeat(kEnter), Down(kA), Up(kEnter), Up(kA), Down(kEnter), Up(kEnter)});
  EXPECT_EQ(list.Encode(), (Bytes{0x04, 0x84, 0x28, 0xA8}));
}

TEST_F(SmartInTest, StartingClearsTheSelectionAndTakesTheKeyboardStoppingSelectsTheCurrentRow) {
  Open({0x04, 0x84, 0x05});
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  int changes = 0;
  recorder.SetChangeCallback([&] { ++changes; });
  Start(false, false);
  EXPECT_TRUE(list.SelectedRows().empty());
  EXPECT_EQ(view.calls, (std::vector<std::string>{"enable", "focus"}));
  EXPECT_EQ(changes, 1);
  Run({Down(kA)});
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(list.CurrentRow(), 3);
  EXPECT_EQ(cells.focused, 3);
  Stop();
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{3});
  EXPECT_EQ(view.calls.back(), "disable");
  Run({Down(kB), Up(kB)});
  EXPECT_EQ(list.RowCount(), 4) << "nothing is recorded after stopping";
}

TEST_F(SmartInTest, TheHotRowAloneLosesItsSelection) {
  Open({0x04, 0x84, 0x05});
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  list.SetHotRow(2);
  Start(false, false);
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{0});
}

TEST_F(SmartInTest, InsertModeFollowsTheRowItInsertsBeforeAndResumesAfterAnEmptyList) {
  Open({0x04, 0x84, 0x05, 0x85}, 2);
  Start(false, true);
  Run({Down(kC), Up(kC)});
  EXPECT_EQ(list.CurrentRow(), 4);
  Stop();
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{4});
  EXPECT_EQ(list.Row(4).opcode, 0x05);

  Open({});
  Start(false, true);
  EXPECT_FALSE(recorder.InsertMode());
  EXPECT_TRUE(recorder.InsertSuspended());
  Stop();
  EXPECT_TRUE(recorder.InsertMode());
}

TEST_F(SmartInTest, WithoutAListNothingIsRecorded) {
  int changes = 0;
  recorder.SetChangeCallback([&] { ++changes; });
  recorder.SetRecording(true, nullptr, true, false);
  Run({Down(kA), Up(kA), Button(0x78), Wheel(120)});
  EXPECT_TRUE(recorder.Recording());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(view.calls, std::vector<std::string>{"enable"});
}

// A full list ends the recording: the area is off before the box shows,
// nothing done while the box is up is recorded, the commands that fit
// stay, and the editor hears of it through the change callback.
struct FullCase {
  const char* name;
  int capacity;
  bool withTiming;
  std::vector<Step> steps;
  Bytes kept;
};

const FullCase kFullCases[] = {
    {"a key command", 3, false, {Down(kA), Up(kA), Down(kB), Up(kB)}, {0x04, 0x84, 0x05}},
    {"a delay", 2, true, {Down(kA), Pause(120), Up(kA), Down(kB)}, {0x04}},
    {"the press a release brings", 1, false, {Up(kA), Down(kB)}, {0x04}},
    {"a wheel step of several", 2, false, {Wheel(360)}, {0xFE, 0xFE}},
};

TEST_F(SmartInTest, AFullListStopsRecordingOnceAndKeepsWhatFits) {
  for (const FullCase& c : kFullCases) {
    Open({}, -1, c.capacity);
    view.calls.clear();
    std::vector<bool> recordingAtChange;
    recorder.SetChangeCallback([&] { recordingAtChange.push_back(recorder.Recording()); });
    view.whileBoxShows = [&] { Run({Down(kC), Up(kC), Button(0x78)}); };
    Start(c.withTiming, false);
    Run(c.steps);
    EXPECT_EQ(list.Encode(), c.kept) << c.name;
    EXPECT_FALSE(recorder.Recording()) << c.name;
    EXPECT_EQ(view.calls, (std::vector<std::string>{"enable", "focus", "disable", "box"}))
        << c.name;
    ASSERT_FALSE(recordingAtChange.empty()) << c.name;
    EXPECT_FALSE(recordingAtChange.back()) << c.name;
  }
}

}  // namespace
