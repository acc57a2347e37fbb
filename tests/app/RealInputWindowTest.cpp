// Starts the real Mirel.exe against a virtual mouse and uses it with real
// input (clicks and keys through SendInput, as the X server passes them
// to the program under Wine): closing with Alt+F4, a sensitivity value out
// of range. What the mouse holds afterwards is what the user asked for.
#include <gtest/gtest.h>

#include <string>

#include "config/Sensitivity.h"
#include "tests/app/ProgramWindowTest.h"
#include "tests/support/RealInputWin32.h"

namespace {

using namespace std::chrono_literals;

constexpr int kPencil = 1016;
constexpr int kLevel1XEdit = 1029;
constexpr SensitivityGeneration kVirtualMouseGeneration = 0x0704;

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
// A click on profile 1's tab, again while the page just shown lets the
// first one go by, until the profile is open.
bool OpenProfileOne(HWND form) {
  const auto open = [&] { return IsWindowVisible(GetDlgItem(form, kPencil)) != FALSE; };
  for (int attempt = 0; attempt < 10 && !open(); ++attempt) {
    ClickWindow(GetDlgItem(form, ProgramWindowTest::kFirstTab + 1));
    WaitUntil(open, 3s);
  }
  return open();
}

HWND OpenProfileOneXValue(HWND form) {
  if (!OpenProfileOne(form)) {
    ADD_FAILURE() << "profile 1 did not open";
    return nullptr;
  }
  HWND edit = GetDlgItem(form, kLevel1XEdit);
  ClickWindow(edit, 2);
  return edit;
}

// The apply question's panel, answered with a click on its apply button.
void ApplyAtTheQuestion(CTestProcess& program) {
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
  PressKeys({VK_MENU, VK_F4});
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
  PressKeys({VK_MENU, VK_F4});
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
  PressKeys({VK_MENU, VK_F4});
  ApplyAtTheQuestion(program);
  ASSERT_EQ(program.WaitForExit(60s), 0u) << DescribeWindows(program.Id());
  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  const auto reg = static_cast<std::size_t>(Level1XRegister());
  EXPECT_EQ((*mouse)[reg], (*start)[reg]);
}

}  // namespace
