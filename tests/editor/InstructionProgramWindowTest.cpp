// Through the real Mirel.exe of each edition under Wine, with a virtual
// mouse that holds a macro: open the macro's editor from its button,
// double-click the pause row, type 300 ms into its delay dialog, OK, OK in
// the editor, confirm the change; the mouse then holds the new delay count
// (300 ms in 12 ms ticks: 25).
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "config/RegisterMap.h"
#include "sim/FactoryImage.h"
#include "skin/EditorIds.h"
#include "skin/InstructionIds.h"
#include "tests/app/ProgramWindowTest.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

constexpr int kFirstSensitivityEdit = 1029;
constexpr int kFirstMacro = 1061;
constexpr int kMacroFunction = 6;
constexpr int kGroup = 3;
// The macro of profile 1's button group 3: length, mode, delay units, data.
constexpr int kMacroBase = MacroBlockBase(1) + (kGroup - 1) * kMacroAreaSize;
const Bytes kMacro = {0x04, 0x81, 0x84};
const Bytes kEdited = {0x04, 0x81, 0x01, 0x18, 0x84};

bool Shown(HWND window, int id) { return IsWindowVisible(GetDlgItem(window, id)) != FALSE; }

// An edit's text lives in the edit: WM_GETTEXT reads it across processes.
std::wstring EditText(HWND edit) {
  wchar_t text[64] = L"";
  SendMessageW(edit, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
  return text;
}

std::string HexOf(const Bytes& bytes) {
  std::string text;
  for (std::uint8_t b : bytes) text += std::to_string(b) + " ";
  return text;
}

int SelectedRow(HWND list) {
  return static_cast<int>(
      SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

class InstructionProgramWindowTest : public ProgramWindowTest {
 protected:
  // A new mouse whose group 3 of profile 1 runs the macro.
  void PrepareMouse() const {
    RegisterImage image = FactoryImage(0x0704);
    image[FunctionCodeRegister(1, kGroup)] = kMacroFunction;
    image[kMacroBase] = std::uint8_t(kMacro.size());
    image[kMacroBase + 2] = 1;
    std::copy(kMacro.begin(), kMacro.end(), image.begin() + kMacroBase + 3);
    PutMouseState(image);
  }

  // The macro the mouse holds now.
  Bytes MouseMacro() const {
    const std::optional<RegisterImage> image = MouseState();
    if (!image) return {};
    const auto data = image->begin() + kMacroBase + 3;
    return Bytes(data, data + (*image)[kMacroBase]);
  }

  // Opens the macro's editor from its button; the editor's form.
  HWND OpenEditor(CTestProcess& program) {
    HWND form = StartOnSettingsPage(program);
    if (form == nullptr) return nullptr;
    // The tabs take clicks once the mouse is loaded: its sensitivity shows.
    if (!WaitUntil([&] { return !EditText(GetDlgItem(form, kFirstSensitivityEdit)).empty(); },
                   60s)) {
      return nullptr;
    }
    Click(form, kFirstTab + 1);
    if (!WaitUntil([&] { return Shown(form, kFirstMacro + kGroup); }, 60s)) return nullptr;
    Click(form, kFirstMacro + kGroup);
    return WaitForWindowWithControl(program.Id(), IDC_COMMAND_LIST, 60s);
  }
};

TEST_F(InstructionProgramWindowTest, ADelayTypedIntoItsDialogReachesTheMouse) {
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.code);
    PrepareMouse();
    CTestProcess program(PathFromEnvironment(edition.exeVariable));
    HWND editor = OpenEditor(program);
    ASSERT_NE(editor, nullptr);
    HWND list = GetDlgItem(editor, IDC_COMMAND_LIST);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 3; }, 60s));

    // The pause row, selected from the keyboard, then double-clicked.
    PostMessageW(list, WM_KEYDOWN, VK_HOME, 0);
    PostMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_TRUE(WaitUntil([&] { return SelectedRow(list) == 1; }, 60s));
    PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(40, 30));
    HWND dialog = WaitForWindowWithControl(program.Id(), IDC_DELAY, 60s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowTextOf(dialog), L"Instruction Edit: Delay");
    SendMessageW(GetDlgItem(dialog, IDC_DELAY), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"300"));
    Click(dialog, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return IsWindow(dialog) == FALSE; }, 60s));
    EXPECT_EQ(SelectedRow(list), 1);

    Click(editor, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return IsWindow(editor) == FALSE; }, 60s));
    HWND question = WaitForWindowWithControl(program.Id(), IDOK, 60s);
    ASSERT_NE(question, nullptr) << "no question before the write";
    const std::wstring asked = DescribeWindows(program.Id());
    PostMessageW(GetDlgItem(question, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return MouseMacro() == kEdited; }, 60s))
        << "mouse holds " << HexOf(MouseMacro()) << "; asked in " << asked << "; now "
        << DescribeWindows(program.Id());

    PostMessageW(WaitForWindowWithControl(program.Id(), kFrameMinimise, 60s), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(60s), 0u);
  }
}

}  // namespace
