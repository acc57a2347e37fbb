// Starts the real Mirel.exe against a virtual mouse and uses its main
// window from the keyboard alone (keys through SendInput, as the X server
// passes them to the program under Wine): Tab follows the layout of the
// form and of the boxes with fields, the dark boxes answer Enter and Escape,
// sliders, function lists, key fields and tabs take their keys, the
// no-mouse page answers Escape, and Alt+Space offers the frame's title
// buttons. What the mouse holds afterwards is what the keys asked for.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/FormIds.h"
#include "config/RegisterMap.h"
#include "config/Sensitivity.h"
#include "macro/KeyCodes.h"
#include "skin/SkinIds.h"
#include "tests/app/ProgramInput.h"

namespace {

using namespace std::chrono_literals;

constexpr int kTryAgain = 1018;

using KeyboardWindowTest = ProgramWindowTest;

// Alt+F4 and Enter at the apply question; the program ends.
void CloseAndApply(CTestProcess& program) {
  ASSERT_TRUE(CloseWithAltF4(program)) << DescribeWindows(program.Id());
  HWND panel = WaitForWindowWithControl(program.Id(), IDOK, 30s);
  ASSERT_NE(panel, nullptr) << "no question; " << DescribeWindows(program.Id());
  ASSERT_TRUE(PressKeysUntil({VK_RETURN}, [&] { return !IsWindow(panel); }));
  ASSERT_EQ(program.WaitForExit(60s), 0u) << DescribeWindows(program.Id());
}

// Profile 1 open, with its level-1 X value typed over.
void TypeLevel1X(HWND form, const std::wstring& value) {
  ASSERT_TRUE(OpenProfileOne(form));
  HWND edit = GetDlgItem(form, kLevel1XEdit);
  // A double click that the field does not take as one selects nothing, and
  // the digits land beside the old ones: the next double click selects the
  // whole number and the digits typed replace it.
  bool typed = false;
  for (int attempt = 0; attempt < 3 && !typed; ++attempt) {
    ClickWindow(edit, 2);
    TypeText(value);
    typed = WaitUntil([&] { return ControlTextOf(edit) == value; }, 10s);
  }
  ASSERT_TRUE(typed) << ControlTextOf(edit);
}

// The apply question that closing with a change brings: Enter applies,
// Escape leaves the mouse as it was; either way the program ends.
TEST_F(KeyboardWindowTest, TheApplyQuestionAnswersEnterAndEscape) {
  struct Case {
    WORD key;
    bool applied;
  };
  for (const Case& each : {Case{VK_RETURN, true}, Case{VK_ESCAPE, false}}) {
    SCOPED_TRACE(each.key == VK_RETURN ? "Enter" : "Escape");
    DeleteFileW(statePath_.c_str());
    CTestProcess program(PathFromEnvironment("MIREL_EXE"));
    HWND form = StartOnSettingsPage(program);
    ASSERT_NE(form, nullptr);
    const std::optional<RegisterImage> start = MouseState();
    ASSERT_TRUE(start.has_value());
    TypeLevel1X(form, L"2000");
    ASSERT_TRUE(CloseWithAltF4(program)) << DescribeWindows(program.Id());
    HWND panel = WaitForWindowWithControl(program.Id(), IDOK, 30s);
    ASSERT_NE(panel, nullptr) << "no question; " << DescribeWindows(program.Id());
    // The keyboard goes to the question's buttons, not to the form under it.
    EXPECT_TRUE(WaitUntil([&] { return GetAncestor(FocusOf(panel), GA_ROOT) == panel; }, 30s))
        << DescribeWindows(program.Id());
    ASSERT_TRUE(PressKeysUntil({each.key}, [&] { return !IsWindow(panel); }))
        << DescribeWindows(program.Id());
    ASSERT_EQ(program.WaitForExit(60s), 0u) << DescribeWindows(program.Id());
    const std::optional<RegisterImage> mouse = MouseState();
    ASSERT_TRUE(mouse.has_value());
    const SensitivityTarget target = SensitivityTargetOf(1, false, SensitivityAxis::X, 0);
    const auto reg = static_cast<std::size_t>(target.reg);
    const int typed = EncodeSensitivity(kVirtualMouseGeneration, target.group, 2000 / 125);
    EXPECT_EQ((*mouse)[reg], each.applied ? typed : (*start)[reg]);
  }
}

// The slider left of the level-1 X value, reached with Shift+Tab from its
// edit, moves one step with Left, to its end with End, ten steps with Page
// Up; it shows the skin's focus mark, the edit follows, the slider keeps
// the keyboard, and the mouse gets the value after apply.
TEST_F(KeyboardWindowTest, ASliderMovesWithTheKeysAndTheMouseGetsItsValue) {
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(OpenProfileOne(form));
  HWND slider = GetDlgItem(form, form_id::kFirstSlider);
  HWND edit = GetDlgItem(form, kLevel1XEdit);
  ASSERT_TRUE(ClickUntil(edit, [&] { return FocusOf(form) == edit; }));
  EXPECT_FALSE(ShowsFocusMark(slider));
  ASSERT_TRUE(ShiftTabTo(form, slider)) << "the slider does not come before its edit";
  EXPECT_TRUE(WaitUntil([&] { return ShowsFocusMark(slider); }, 10s));
  SaveWindowScreenshot(GetWindow(form, GW_OWNER), L"keyboard-slider-focus.bmp");
  const auto value = [&] { return std::stoi(ControlTextOf(edit)); };
  const auto changesWith = [&](WORD key) {
    const std::wstring before = ControlTextOf(edit);
    return PressKeysUntil({key}, [&] { return ControlTextOf(edit) != before; });
  };
  ASSERT_TRUE(changesWith(VK_LEFT));
  ASSERT_TRUE(changesWith(VK_END));
  const int top = value();
  ASSERT_TRUE(changesWith(VK_LEFT));
  const int step = top - value();
  ASSERT_GT(step, 0);
  ASSERT_TRUE(changesWith(VK_PRIOR));
  EXPECT_EQ(value(), top - 11 * step);
  EXPECT_EQ(FocusOf(form), slider);
  const int shown = value();
  CloseAndApply(program);
  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  const SensitivityTarget target = SensitivityTargetOf(1, false, SensitivityAxis::X, 0);
  EXPECT_EQ((*mouse)[static_cast<std::size_t>(target.reg)],
            EncodeSensitivity(kVirtualMouseGeneration, target.group, shown / 125));
}

// Profile 1 open, and the keyboard on group `group`'s title, reached with
// Tab from the level-1 X value.
bool TabToGroupTitle(HWND form, int group) {
  HWND edit = GetDlgItem(form, kLevel1XEdit);
  return OpenProfileOne(form) && ClickUntil(edit, [&] { return FocusOf(form) == edit; }) &&
         TabTo(form, GetDlgItem(form, form_id::kGroupTitles + group));
}

// A group's function list, its title reached with Tab: Alt+Down opens it
// and Escape closes it unchosen; Enter opens it again at the function the
// group has, the arrows move in it without choosing, Home and Enter choose
// the first function; each time the keyboard is back on the title, and
// the mouse gets the function.
TEST_F(KeyboardWindowTest, AFunctionIsChosenWithTheKeys) {
  constexpr int kGroup = 1;
  constexpr int kLeftButtonCode = 1;
  UseOwnDataFolder();
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(TabToGroupTitle(form, kGroup)) << "Tab does not reach the group's title";
  HWND title = GetDlgItem(form, form_id::kGroupTitles + kGroup);
  HWND list = GetDlgItem(form, form_id::kGroupLists + kGroup);
  const auto open = [&] { return IsWindowVisible(list) != FALSE; };
  const auto inList = [&] { return IsChild(list, FocusOf(form)) != FALSE; };
  const auto row = [&] { return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)); };
  const int current = row();
  ASSERT_NE(current, 0);

  ASSERT_TRUE(PressKeysUntil({VK_MENU, VK_DOWN}, open));
  EXPECT_TRUE(WaitUntil(inList, 10s));
  ASSERT_TRUE(PressKeysUntil({VK_DOWN}, [&] { return row() != current; }));
  ASSERT_TRUE(PressKeysUntil({VK_ESCAPE}, [&] { return !open(); }));
  EXPECT_TRUE(WaitUntil([&] { return FocusOf(form) == title; }, 10s));

  ASSERT_TRUE(PressKeysUntil({VK_RETURN}, open));
  EXPECT_TRUE(WaitUntil(inList, 10s));
  EXPECT_EQ(row(), current) << "Escape chose";
  ASSERT_TRUE(PressKeysUntil({VK_UP}, [&] { return row() != current; }));
  EXPECT_TRUE(open()) << "an arrow chose";
  ASSERT_TRUE(PressKeysUntil({VK_HOME}, [&] { return row() == 0; }));
  SaveWindowScreenshot(GetAncestor(form, GA_ROOT), L"keyboard-function-list.bmp");
  ASSERT_TRUE(PressKeysUntil({VK_RETURN}, [&] { return !open(); }));
  EXPECT_TRUE(WaitUntil([&] { return FocusOf(form) == title; }, 10s));
  EXPECT_TRUE(WaitUntil([&] { return ShowsFocusMark(title); }, 10s));
  SaveWindowScreenshot(GetAncestor(form, GA_ROOT), L"keyboard-function-chosen.bmp");
  CloseAndApply(program);
  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  EXPECT_EQ((*mouse)[FunctionCodeRegister(1, kGroup)], kLeftButtonCode);
  EXPECT_EQ((*mouse)[ParameterRegister(1, kGroup, 0)], 0x01);  // the left button
}

// Moves the highlight of the open `list` with Down to `target` below it.
void DownTo(HWND list, int target) {
  const auto row = [&] { return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)); };
  while (row() < target) {
    const int before = row();
    ASSERT_TRUE(PressKeysUntil({VK_DOWN}, [&] { return row() != before; }));
  }
}

// The keyboard function chosen with the keys puts the keyboard in its key
// field, which lets Tab leave it; Enter on it begins a capture that takes
// Ctrl+Shift+F12 and ends with its release, so Tab leaves again, and the
// mouse gets the combination.
TEST_F(KeyboardWindowTest, AKeyFieldCapturesOnlyOnceEnteredAndThenLetsTabLeave) {
  constexpr int kGroup = 2;
  constexpr int kKeyboardRow = 5;
  UseOwnDataFolder();
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(TabToGroupTitle(form, kGroup)) << "Tab does not reach the group's title";
  HWND list = GetDlgItem(form, form_id::kGroupLists + kGroup);
  HWND field = GetDlgItem(form, form_id::kGroupKeyField + kGroup);
  ASSERT_TRUE(PressKeysUntil({VK_RETURN}, [&] { return IsWindowVisible(list) != FALSE; }));
  DownTo(list, kKeyboardRow);
  ASSERT_TRUE(PressKeysUntil({VK_RETURN}, [&] { return IsWindowVisible(field) != FALSE; }));
  ASSERT_TRUE(WaitUntil([&] { return FocusOf(form) == field; }, 10s));
  const std::wstring before = ControlTextOf(field);
  EXPECT_TRUE(FocusMovesWith(form, {VK_TAB})) << "the field kept Tab before it was entered";
  EXPECT_EQ(ControlTextOf(field), before);
  ASSERT_TRUE(ShiftTabTo(form, field));
  EXPECT_TRUE(WaitUntil([&] { return ShowsFocusMark(field); }, 10s));
  SaveWindowScreenshot(GetAncestor(form, GA_ROOT), L"keyboard-key-field.bmp");
  PressKeys({VK_RETURN});
  const std::wstring shown = L"[LCtrl]+[LShift]+[F12]";
  ASSERT_TRUE(PressKeysUntil({VK_CONTROL, VK_SHIFT, VK_F12},
                             [&] { return ControlTextOf(field) == shown; }))
      << ::testing::PrintToString(ControlTextOf(field));
  EXPECT_TRUE(FocusMovesWith(form, {VK_TAB})) << "the capture kept the keyboard";
  EXPECT_EQ(ControlTextOf(field), shown);
  CloseAndApply(program);
  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  EXPECT_EQ((*mouse)[ParameterRegister(1, kGroup, 0)], 0x03);
  EXPECT_EQ((*mouse)[ParameterRegister(1, kGroup, 1)], VirtualKeyToKeyCode(VK_F12));
}

// Ctrl+Tab, Ctrl+Shift+Tab and Ctrl+1..4 switch the profile tabs; only
// the standard profile (the first) has no pencil.
TEST_F(KeyboardWindowTest, ProfileTabsSwitchWithCtrlKeys) {
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  HWND pencil = GetDlgItem(form, kPencil);
  const auto custom = [&] { return IsWindowVisible(pencil) != FALSE; };
  ASSERT_FALSE(custom());
  EXPECT_TRUE(PressKeysUntil({VK_CONTROL, VK_TAB}, custom));
  EXPECT_TRUE(PressKeysUntil({VK_CONTROL, '1'}, [&] { return !custom(); }));
  EXPECT_TRUE(PressKeysUntil({VK_CONTROL, VK_SHIFT, VK_TAB}, custom));
  EXPECT_TRUE(PressKeysUntil({VK_CONTROL, '1'}, [&] { return !custom(); }));
  EXPECT_TRUE(PressKeysUntil({VK_CONTROL, '3'}, custom));
  PostMessageW(GetWindow(form, GW_OWNER), WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(60s), 0u);
}

// Without a mouse the no-mouse page shows; Escape leaves the program.
TEST_F(KeyboardWindowTest, EscapeOnTheNoMousePageLeaves) {
  SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE", nullptr);
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = WaitForWindowWithControl(program.Id(), kTryAgain, 60s);
  ASSERT_NE(form, nullptr) << DescribeWindows(program.Id());
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(GetDlgItem(form, kTryAgain)) != FALSE; }, 60s));
  EXPECT_TRUE(PressKeysUntil({VK_ESCAPE}, [&] { return Ended(program); }))
      << DescribeWindows(program.Id());
  EXPECT_EQ(program.WaitForExit(30s), 0u);
}

// Tab on profile 1's page visits the controls as they are laid out: the
// profile tabs, the picture's buttons, the sensitivity rows, the button
// groups row by row as they show on screen, the bottom buttons, and round
// again. Controls that are off are left out: level 2's sliders while level
// 2 is off, the reset and apply buttons while there is nothing to reset or
// apply.
TEST_F(KeyboardWindowTest, TabFollowsTheLayoutOfTheMainForm) {
  using namespace form_id;
  const std::vector<int> expected = {
      kFirstProfileTab, kFirstProfileTab + 1, kFirstProfileTab + 2, kFirstProfileTab + 3,
      kInformation, form_id::kPencil,
      kLevel1, kFirstSlider, kFirstSensitivityEdit, kFirstSlider + 2, kFirstSensitivityEdit + 2,
      kLevel2, kFirstSensitivityEdit + 1, kFirstSensitivityEdit + 3,
      kGroupTitles + 1, kGroupTitles + 0, kGroupTitles + 3, kGroupTitles + 4, kGroupTitles + 2,
      kGroupTitles + 5,
      kImport, kExport, kFactory, kDone};
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(OpenProfileOne(form));
  HWND edit = GetDlgItem(form, kLevel1XEdit);
  ASSERT_TRUE(ClickUntil(edit, [&] { return FocusOf(form) == edit; }));
  EXPECT_EQ(TabCycle(form, expected.size(), kFirstProfileTab), expected);
  PostMessageW(GetWindow(form, GW_OWNER), WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(60s), 0u);
}

// The boxes with fields, opened with Enter on their buttons of profile 1:
// the pencil's for the profile's name and picture, and export's for the
// file's name and folder. Tab visits the name, the browse button beside
// or under it, OK and Cancel, as they are laid out; Escape closes them.
TEST_F(KeyboardWindowTest, TabFollowsTheLayoutOfTheBoxesWithFields) {
  const std::vector<int> expected = {IDC_NAME, IDC_PICTURE_BROWSE, IDOK, IDCANCEL};
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  HWND pencil = GetDlgItem(form, kPencil);
  ASSERT_TRUE(PressKeysUntil({VK_CONTROL, '2'}, [&] { return IsWindowVisible(pencil) != FALSE; }));
  for (int id : {kPencil, form_id::kExport}) {
    SCOPED_TRACE(id);
    HWND button = GetDlgItem(form, id);
    ASSERT_TRUE(TabTo(form, button));
    // The box (or the read before it) takes the form's controls off.
    ASSERT_TRUE(PressKeysUntil({VK_RETURN}, [&] { return IsWindowEnabled(button) == FALSE; }));
    HWND panel = WaitForWindowWithControl(program.Id(), IDC_NAME, 60s);
    ASSERT_NE(panel, nullptr) << DescribeWindows(program.Id());
    ASSERT_TRUE(WaitUntil([&] { return GetAncestor(FocusOf(panel), GA_ROOT) == panel; }, 30s));
    EXPECT_EQ(TabCycle(panel, expected.size(), IDC_NAME), expected);
    SaveWindowScreenshot(GetWindow(panel, GW_OWNER),
                         L"keyboard-box-" + std::to_wstring(id) + L".bmp");
    ASSERT_TRUE(PressKeysUntil({VK_ESCAPE}, [&] { return !IsWindow(panel); }));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(button) != FALSE; }, 60s));
  }
  PostMessageW(GetWindow(form, GW_OWNER), WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(60s), 0u);
}

// The open menu of the program's windows, or null.
HWND OpenMenu(CTestProcess& program) {
  const std::vector<HWND> menus = WaitForWindows(program.Id(), L"#32768", 0s);
  return menus.empty() ? nullptr : menus.front();
}

// Alt+Space opens the menu of the frame's title buttons: Down and Enter
// choose its first item and minimise the program; Up and Enter its last,
// and close it. Enter in the menu presses nothing else: the keyboard is on
// the done button meanwhile, which would end the program.
TEST_F(KeyboardWindowTest, AltSpaceOpensAMenuThatMinimisesAndCloses) {
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  HWND frame = GetWindow(form, GW_OWNER);
  ASSERT_TRUE(ShiftTabTo(form, GetDlgItem(form, form_id::kDone)));
  ASSERT_TRUE(PressKeysUntil({VK_MENU, VK_SPACE}, [&] { return OpenMenu(program) != nullptr; }))
      << DescribeWindows(program.Id());
  SaveWindowScreenshot(frame, L"keyboard-window-menu.bmp");
  PressKeys({VK_DOWN});
  PressKeys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return IsIconic(frame) != FALSE; }, 30s))
      << DescribeWindows(program.Id());
  EXPECT_FALSE(Ended(program)) << "Enter in the menu pressed the done button";
  ShowWindow(frame, SW_RESTORE);
  ASSERT_TRUE(WaitUntil([&] { return IsIconic(frame) == FALSE && IsWindowVisible(form); }, 30s));
  ASSERT_TRUE(PressKeysUntil({VK_MENU, VK_SPACE}, [&] { return OpenMenu(program) != nullptr; }))
      << DescribeWindows(program.Id());
  PressKeys({VK_UP});
  PressKeys({VK_RETURN});
  EXPECT_EQ(program.WaitForExit(60s), 0u) << DescribeWindows(program.Id());
}

}  // namespace
