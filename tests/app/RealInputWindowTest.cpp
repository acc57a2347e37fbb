// Starts the real Mirel.exe against a virtual mouse and uses it with real
// input (clicks and keys through SendInput, as the X server passes them
// to the program under Wine): closing with Alt+F4, a sensitivity value out
// of range, a slider dragged, a function chosen from its list, a key
// combination captured twice, one of two mice chosen, the frame's title
// buttons. What the mouse holds afterwards is what the user asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/FormIds.h"
#include "config/RegisterMap.h"
#include "config/Sensitivity.h"
#include "macro/KeyCodes.h"
#include "tests/app/ProgramInput.h"
#include "tests/support/ScreenImageWin32.h"

namespace {

using namespace std::chrono_literals;

using RealInputWindowTest = ProgramWindowTest;

std::wstring EditText(HWND edit) {
  wchar_t text[64] = L"";
  SendMessageW(edit, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
  return text;
}

// The register of profile 1's level-1 X value and what `value` stores there.
int Level1XRegister() {
  return SensitivityTargetOf(1, false, SensitivityAxis::X, 0).reg;
}
int Level1XValue(int value) {
  const SensitivityTarget target = SensitivityTargetOf(1, false, SensitivityAxis::X, 0);
  return EncodeSensitivity(kVirtualMouseGeneration, target.group, value / 125);
}

// Opens profile 1 with a click on its tab and selects the level-1 X
// value with a double click, ready to be typed over.
HWND OpenProfileOneXValue(HWND form) {
  if (!OpenProfileOne(form)) {
    ADD_FAILURE() << "profile 1 did not open";
    return nullptr;
  }
  HWND edit = GetDlgItem(form, kLevel1XEdit);
  ClickWindow(edit, 2);
  return edit;
}

// Columns of a slider where something light shows: its thumb, and any
// thumb or background painted there before and left behind.
struct LightRun {
  int first;
  int last;
};

bool Light(COLORREF colour) {
  return std::min({GetRValue(colour), GetGValue(colour), GetBValue(colour)}) > 150;
}

std::vector<LightRun> BrightRuns(HWND slider) {
  const CScreenImage image = CScreenImage::OfClient(slider);
  std::vector<LightRun> runs;
  for (int x = 0; x < image.Width(); ++x) {
    bool light = false;
    for (int y = 0; y < image.Height() && !light; ++y) light = Light(image.At(x, y));
    if (!light) continue;
    if (!runs.empty() && runs.back().last == x - 1) {
      runs.back().last = x;
    } else {
      runs.push_back({x, x});
    }
  }
  return runs;
}

// A slider shows one thumb once it is painted (a box that goes lets it
// paint again a moment later); anything else that stays is an artefact.
void ExpectOneThumb(HWND slider, const char* when) {
  constexpr int kThumbWidest = 16;
  const auto oneThumb = [](const std::vector<LightRun>& runs) {
    return runs.size() == 1 && runs[0].last - runs[0].first + 1 <= kThumbWidest;
  };
  WaitUntil([&] { return oneThumb(BrightRuns(slider)); }, 10s);
  const std::vector<LightRun> runs = BrightRuns(slider);
  ASSERT_EQ(runs.size(), 1u) << when << ": light places " << runs.size();
  EXPECT_LE(runs[0].last - runs[0].first + 1, kThumbWidest) << when;
}

// Opens group `group`'s function list with clicks on its title and clicks
// row `row`; a failure says where it stopped, with a screenshot.
::testing::AssertionResult ChooseFunction(HWND form, int group, int row) {
  HWND list = GetDlgItem(form, form_id::kGroupLists + group);
  const auto rowOf = [&](UINT message) { return SendMessageW(list, message, 0, 0); };
  if (!ClickUntil(GetDlgItem(form, form_id::kGroupTitles + group),
                  [&] { return IsWindowVisible(list) != FALSE; }, 10s)) {
    SaveWindowScreenshot(GetAncestor(form, GA_ROOT), L"real-input-list-not-open.bmp");
    return ::testing::AssertionFailure() << "the list of group " << group << " did not open";
  }
  if (ClickListRow(list, row)) return ::testing::AssertionSuccess();
  SaveWindowScreenshot(GetAncestor(form, GA_ROOT), L"real-input-list-not-chosen.bmp");
  return ::testing::AssertionFailure()
         << "row " << row << " was not chosen; the list is " << (IsWindowVisible(list) ? "open" : "closed")
         << ", its top row " << rowOf(LB_GETTOPINDEX) << ", its selection " << rowOf(LB_GETCURSEL);
}

// Alt+F4, then the apply question's panel answered with a click on its
// apply button.
void ApplyAtTheQuestion(CTestProcess& program) {
  ASSERT_TRUE(CloseWithAltF4(program)) << DescribeWindows(program.Id());
  HWND panel = WaitForWindowWithControl(program.Id(), IDOK, 30s);
  ASSERT_NE(panel, nullptr) << "no question; " << DescribeWindows(program.Id());
  SaveWindowScreenshot(panel, L"real-input-apply-question.bmp");
  EXPECT_TRUE(ClickUntilGone(panel, GetDlgItem(panel, IDOK))) << DescribeWindows(program.Id());
}

TEST_F(RealInputWindowTest, AltF4WithNothingChangedEndsTheProgram) {
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(OpenProfileOne(form));
  ASSERT_TRUE(CloseWithAltF4(program)) << DescribeWindows(program.Id());
  EXPECT_EQ(program.WaitForExit(30s), 0u) << DescribeWindows(program.Id());
}

TEST_F(RealInputWindowTest, AltF4WithAnUnsavedChangeAsksAndApplies) {
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  HWND edit = OpenProfileOneXValue(form);
  ASSERT_NE(edit, nullptr);
  TypeText(L"2000");
  ASSERT_TRUE(WaitUntil([&] { return EditText(edit) == L"2000"; }, 10s)) << EditText(edit);
  ApplyAtTheQuestion(program);
  ASSERT_EQ(program.WaitForExit(60s), 0u) << DescribeWindows(program.Id());
  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  EXPECT_EQ((*mouse)[static_cast<std::size_t>(Level1XRegister())], Level1XValue(2000));
}

// Typed digit by digit, 9999 is refused at its last digit: the edit and
// the mouse go back to the value before, not to the lowest one.
TEST_F(RealInputWindowTest, ASensitivityOutOfRangeLeavesTheValueBefore) {
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  HWND edit = OpenProfileOneXValue(form);
  ASSERT_NE(edit, nullptr);
  const std::wstring before = EditText(edit);
  const std::optional<RegisterImage> start = MouseState();
  ASSERT_TRUE(start.has_value());
  TypeText(L"9999");
  HWND box = WaitForWindowWithControl(program.Id(), IDOK, 30s);
  ASSERT_NE(box, nullptr) << "no range message; " << DescribeWindows(program.Id());
  SaveWindowScreenshot(box, L"real-input-range-message.bmp");
  EXPECT_TRUE(ClickUntilGone(box, GetDlgItem(box, IDOK))) << DescribeWindows(program.Id());
  EXPECT_TRUE(WaitUntil([&] { return EditText(edit) == before; }, 10s)) << EditText(edit);
  ApplyAtTheQuestion(program);
  ASSERT_EQ(program.WaitForExit(60s), 0u) << DescribeWindows(program.Id());
  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  const auto reg = static_cast<std::size_t>(Level1XRegister());
  EXPECT_EQ((*mouse)[reg], (*start)[reg]);
}

// A slider dragged with the pointer shows one thumb, where it was let go,
// on its own background: moving, after a dark box came and went, and the
// value it shows is the one the mouse gets.
TEST_F(RealInputWindowTest, ADraggedSliderShowsOneThumbAndReachesTheMouse) {
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(OpenProfileOne(form));
  HWND slider = GetDlgItem(form, form_id::kFirstSlider);
  HWND edit = GetDlgItem(form, kLevel1XEdit);
  for (int shift : {90, -130}) {
    const std::vector<LightRun> before = BrightRuns(slider);
    ASSERT_EQ(before.size(), 1u) << "thumbs before the drag";
    const std::wstring value = EditText(edit);
    POINT from{0, 0};
    ClientToScreen(slider, &from);
    from.x += (before[0].first + before[0].last) / 2;
    from.y = CentreOf(slider).y;
    // Dragged again while the form lets a first press go by.
    bool moved = false;
    for (int attempt = 0; attempt < 5 && !moved; ++attempt) {
      DragScreen(from, {from.x + shift, from.y});
      moved = WaitUntil([&] { return EditText(edit) != value; }, 5s);
    }
    SaveWindowScreenshot(form, L"real-input-slider-form.bmp");
    ASSERT_TRUE(moved) << "drag " << shift << " from " << from.x << "," << from.y;
    SaveWindowScreenshot(slider, L"real-input-slider-dragged.bmp");
    ExpectOneThumb(slider, "after a drag");
  }
  ClickWindow(GetDlgItem(form, form_id::kInformation));
  HWND box = WaitForWindowWithControl(program.Id(), IDOK, 30s);
  ASSERT_NE(box, nullptr) << DescribeWindows(program.Id());
  EXPECT_TRUE(ClickUntilGone(box, GetDlgItem(box, IDOK)));
  for (int n = 0; n < form_id::kSensitivityControls; ++n) {
    HWND each = GetDlgItem(form, form_id::kFirstSlider + n);
    // A slider that is off shows its thumb in grey.
    if (IsWindowEnabled(each)) ExpectOneThumb(each, "after a box");
  }
  SaveWindowScreenshot(form, L"real-input-sliders-after-box.bmp");

  const int shown = std::stoi(EditText(edit));
  ApplyAtTheQuestion(program);
  ASSERT_EQ(program.WaitForExit(60s), 0u) << DescribeWindows(program.Id());
  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  EXPECT_EQ((*mouse)[static_cast<std::size_t>(Level1XRegister())], Level1XValue(shown));
}

// A function list opens with a click at the function the group has, in
// view and chosen, however it was scrolled before; a click on another
// function chooses that one, and the mouse gets it.
TEST_F(RealInputWindowTest, AFunctionListOpensAtTheCurrentFunctionAndTakesAClick) {
  constexpr int kGroup = 1;
  constexpr int kLeftButtonRow = 0;
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(OpenProfileOne(form));
  HWND title = GetDlgItem(form, form_id::kGroupTitles + kGroup);
  HWND list = GetDlgItem(form, form_id::kGroupLists + kGroup);
  const auto open = [&] { return IsWindowVisible(list) != FALSE; };
  const auto row = [&](UINT message) { return static_cast<int>(SendMessageW(list, message, 0, 0)); };
  ASSERT_TRUE(ClickUntil(title, open, 5s));
  const int current = row(LB_GETCURSEL);
  ASSERT_NE(current, LB_ERR);
  // Scrolled away from it and closed without a choice.
  for (int turn = 0; turn < 5; ++turn) WheelScreen(CentreOf(list), -1);
  WaitUntil([&] { return row(LB_GETTOPINDEX) > current; }, 5s);
  ASSERT_TRUE(ClickUntil(title, [&] { return !open(); }, 5s));
  ASSERT_TRUE(ClickUntil(title, open, 5s));
  EXPECT_EQ(row(LB_GETCURSEL), current);
  RECT place{};
  GetWindowRect(list, &place);
  const int rows = (place.bottom - place.top) / row(LB_GETITEMHEIGHT);
  EXPECT_LE(row(LB_GETTOPINDEX), current);
  EXPECT_LT(current, row(LB_GETTOPINDEX) + rows);
  SaveWindowScreenshot(GetAncestor(form, GA_ROOT), L"real-input-function-list.bmp");
  ASSERT_NE(current, kLeftButtonRow);
  ASSERT_TRUE(ClickListRow(list, kLeftButtonRow));
  ApplyAtTheQuestion(program);
  ASSERT_EQ(program.WaitForExit(60s), 0u) << DescribeWindows(program.Id());
  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  EXPECT_EQ((*mouse)[FunctionCodeRegister(1, kGroup)], 1);
  EXPECT_EQ((*mouse)[ParameterRegister(1, kGroup, 0)], 0x01);  // the left button, not the middle
}

// The four parameter registers of profile 1's group 2 as the mouse holds
// them now.
std::array<int, 4> KeysOnTheMouse(const std::optional<RegisterImage>& mouse) {
  std::array<int, 4> held{-1, -1, -1, -1};
  if (!mouse) return held;
  for (int i = 0; i < 4; ++i) held[i] = (*mouse)[ParameterRegister(1, 2, i)];
  return held;
}

// A combination captured, applied, captured anew in the same field and
// applied again: each apply writes what the field shows.
TEST_F(RealInputWindowTest, AKeyCombinationCapturedTwiceReachesTheMouseEachTime) {
  constexpr int kGroup = 2;
  constexpr int kKeyboardRow = 5;
  // A journal left by an apply cut short would stay with the test.
  UseOwnDataFolder();
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(OpenProfileOne(form));
  HWND field = GetDlgItem(form, form_id::kGroupKeyField + kGroup);
  HWND apply = GetDlgItem(form, form_id::kApply);
  ASSERT_TRUE(ChooseFunction(form, kGroup, kKeyboardRow));
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(field) != FALSE; }, 10s));

  struct Capture {
    std::initializer_list<WORD> keys;
    const wchar_t* shown;
    std::array<int, 4> stored;  // modifier bits, then the key codes
  };
  const Capture captures[] = {
      {{VK_CONTROL, VK_SHIFT, VK_F12},
       L"[LCtrl]+[LShift]+[F12]",
       {0x03, VirtualKeyToKeyCode(VK_F12), 0, 0}},
      {{VK_CONTROL, 'C'}, L"[LCtrl]+[C]", {0x01, VirtualKeyToKeyCode('C'), 0, 0}},
  };
  // A click on the field begins a new combination: again after a chord
  // that came while the focus was still moving and was taken in part.
  const auto captured = [&](const Capture& capture) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      ClickWindow(field);
      if (!WaitUntil([&] { return FocusOf(form) == field; }, 10s)) continue;
      PressKeys(capture.keys);
      if (WaitUntil([&] { return EditText(field) == capture.shown; }, 10s)) return true;
    }
    return false;
  };
  for (const Capture& capture : captures) {
    EXPECT_TRUE(captured(capture)) << "the field shows " << ::testing::PrintToString(EditText(field));
    EXPECT_TRUE(IsWindowEnabled(apply));
    const bool written = ClickUntil(
        apply, [&] { return KeysOnTheMouse(MouseState()) == capture.stored; }, 5s);
    EXPECT_TRUE(written) << "the mouse holds " << ::testing::PrintToString(KeysOnTheMouse(MouseState()));
    SaveWindowScreenshot(GetAncestor(form, GA_ROOT), L"real-input-key-field.bmp");
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(apply) == FALSE; }, 10s));
  }
  ASSERT_TRUE(CloseWithAltF4(program)) << DescribeWindows(program.Id());
  EXPECT_EQ(program.WaitForExit(30s), 0u) << DescribeWindows(program.Id());
}

// Two mice: the chooser's entries tell them apart, a real click picks the
// second, and a change applied reaches that mouse and not the first.
TEST_F(RealInputWindowTest, TheSecondOfTwoMiceIsChosenByClickAndTakesTheChange) {
  constexpr int kDeviceCombo = 1000;
  constexpr int kGroup = 1;
  constexpr int kLeftButtonRow = 0;
  const std::wstring second = folder_ + L"\\second.state";
  SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE_SECOND", second.c_str());
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE_SECOND", nullptr);
  HWND chooser = WaitForWindowWithControl(program.Id(), kDeviceCombo, 60s);
  ASSERT_NE(chooser, nullptr) << DescribeWindows(program.Id());
  HWND combo = GetDlgItem(chooser, kDeviceCombo);
  ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
  std::array<std::wstring, 2> entries;
  for (int n = 0; n < 2; ++n) {
    wchar_t text[256] = L"";
    SendMessageW(combo, CB_GETLBTEXT, n, reinterpret_cast<LPARAM>(text));
    entries[n] = text;
  }
  EXPECT_NE(entries[0], entries[1]);

  const auto dropped = [&] { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; };
  ASSERT_TRUE(ClickUntil(combo, dropped, 5s));
  RECT place{};
  GetWindowRect(combo, &place);
  const int rowHeight = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
  ClickScreen({(place.left + place.right) / 2, place.bottom + rowHeight * 3 / 2});
  ASSERT_TRUE(WaitUntil([&] { return !dropped(); }, 10s));
  ASSERT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  const std::optional<RegisterImage> firstBefore = MouseState();
  ASSERT_TRUE(ClickUntilGone(chooser, GetDlgItem(chooser, IDOK)));

  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(OpenProfileOne(form));
  ASSERT_TRUE(ChooseFunction(form, kGroup, kLeftButtonRow));
  ApplyAtTheQuestion(program);
  ASSERT_EQ(program.WaitForExit(60s), 0u) << DescribeWindows(program.Id());
  const std::optional<RegisterImage> chosen = MouseState(second);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ((*chosen)[FunctionCodeRegister(1, kGroup)], 1);
  EXPECT_EQ((*chosen)[ParameterRegister(1, kGroup, 0)], 0x01);
  EXPECT_EQ(MouseState(), firstBefore);
  DeleteFileW(second.c_str());
}

// The frame's close button, clicked where the form lies over the frame,
// ends the program; so does its minimise button minimise it.
TEST_F(RealInputWindowTest, TheFramesTitleButtonsTakeRealClicks) {
  constexpr int kFrameClose = IDCANCEL;
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  ASSERT_NE(StartOnSettingsPage(program), nullptr);
  HWND frame = WaitForWindowWithControl(program.Id(), kFrameMinimise, 30s);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(ClickUntil(GetDlgItem(frame, kFrameMinimise), [&] { return IsIconic(frame) != FALSE; }));
  ShowWindow(frame, SW_RESTORE);
  ASSERT_TRUE(WaitUntil([&] { return IsIconic(frame) == FALSE; }, 10s));
  EXPECT_TRUE(ClickUntil(GetDlgItem(frame, kFrameClose), [&] { return Ended(program); }))
      << DescribeWindows(program.Id());
  EXPECT_EQ(program.WaitForExit(30s), 0u);
}

}  // namespace
