// Starts the real Mirel.exe under Wine against a virtual mouse whose
// profile 1 runs a macro, records into that macro as a user would (the
// record button, keys typed with SendInput, the stop button, OK and the
// question) and checks what the mouse holds afterwards: appended with the
// pause between the keys, and inserted before the selected row.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <optional>
#include <vector>

#include "config/RegisterMap.h"
#include "sim/FactoryImage.h"
#include "skin/EditorIds.h"
#include "tests/app/ProgramWindowTest.h"
#include "tests/support/RealInputWin32.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

constexpr int kProfile = 1;
constexpr int kMacroGroup = 1;  // its macro button 1062 edits macro 0 of profile 1
constexpr int kMacroButton = 1061 + kMacroGroup;
constexpr int kMacroCode = 6;
constexpr int kMacroBase = MacroBlockBase(kProfile);
constexpr const wchar_t* kProgramKey = L"Software\\Mirel";
// Time for the editor's windows to be painted before a screenshot.
constexpr DWORD kPaintSettle = 1500;

bool Enabled(HWND window, int id) { return IsWindowEnabled(GetDlgItem(window, id)) != FALSE; }

int RowCount(HWND editor) {
  return static_cast<int>(
      SendMessageW(GetDlgItem(editor, IDC_COMMAND_LIST), LVM_GETITEMCOUNT, 0, 0));
}

// The editor's two options, as the program reads them when it starts.
void SetOptions(DWORD withTiming, DWORD insertMode) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kProgramKey, L"With Timing", REG_DWORD, &withTiming,
                  sizeof(withTiming));
  RegSetKeyValueW(HKEY_CURRENT_USER, kProgramKey, L"In Insert Mode", REG_DWORD, &insertMode,
                  sizeof(insertMode));
}

bool PointerInside(HWND window) {
  POINT point;
  RECT rect;
  return GetCursorPos(&point) && GetWindowRect(window, &rect) && PtInRect(&rect, point);
}

class RecorderWindowTest : public ProgramWindowTest {
 protected:
  // The mouse of every test: profile 1's group 1 runs macro 0, which holds
  // B pressed and released.
  void SetUp() override {
    ProgramWindowTest::SetUp();
    RegisterImage image = FactoryImage(0x0704);
    image[FunctionCodeRegister(kProfile, kMacroGroup)] = kMacroCode;
    const Bytes macro = {0x05, 0x85};
    image[kMacroBase] = static_cast<std::uint8_t>(macro.size());
    image[kMacroBase + 1] = 0x50;
    image[kMacroBase + 2] = 1;
    for (std::size_t i = 0; i < macro.size(); ++i) image[kMacroBase + 3 + i] = macro[i];
    PutMouseState(image);
  }
  void TearDown() override {
    for (const wchar_t* value : {L"With Timing", L"In Insert Mode"})
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kProgramKey, value);
    ProgramWindowTest::TearDown();
  }

  std::optional<Bytes> MouseMacro() const {
    const std::optional<RegisterImage> image = MouseState();
    if (!image) return std::nullopt;
    const auto start = image->begin() + kMacroBase + 3;
    return Bytes(start, start + (*image)[kMacroBase]);
  }

  // Starts the edition, goes to profile 1, opens the macro's editor and
  // starts recording; the editor's form, or null.
  HWND RecordingEditor(CTestProcess& program) {
    HWND editor = OpenMacroEditor(program);
    if (editor != nullptr) StartRecording(editor);
    return ::testing::Test::HasFatalFailure() ? nullptr : editor;
  }

  // The editor's form, once the opening has switched recording off.
  HWND OpenMacroEditor(CTestProcess& program) {
    HWND form = StartOnSettingsPage(program);
    if (form == nullptr) return nullptr;
    frame_ = WaitForWindowWithControl(program.Id(), kFrameMinimise, 60s);
    Click(form, kFirstTab + kProfile);
    WaitUntil([&] { return IsWindowVisible(GetDlgItem(form, kMacroButton)) != FALSE; }, 60s);
    Click(form, kMacroButton);
    HWND editor = WaitForWindowWithControl(program.Id(), IDC_COMMAND_LIST, 60s);
    if (editor == nullptr) return nullptr;
    WaitUntil([&] { return !Enabled(editor, IDC_STOP_RECORDING); }, 60s);
    return editor;
  }

  // The record button clicked with the pointer on it: the pointer moves
  // into the recording area, which takes the keys.
  void StartRecording(HWND editor) {
    RECT button;
    GetWindowRect(GetDlgItem(editor, IDC_RECORD), &button);
    SetCursorPos((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    // The program moves the pointer on from where it is: it must see it
    // on the button first.
    ASSERT_TRUE(WaitUntil([&] { return PointerInside(GetDlgItem(editor, IDC_RECORD)); }, 60s));
    Click(editor, IDC_RECORD);
    ASSERT_TRUE(WaitUntil([&] { return Enabled(editor, IDC_STOP_RECORDING); }, 60s));
    EXPECT_TRUE(Enabled(editor, IDC_RECORDING_AREA));
    EXPECT_TRUE(WaitUntil([&] { return PointerInside(GetDlgItem(editor, IDC_RECORDING_AREA)); },
                          60s));
  }

  // Stop, OK, and OK to the question whether to write the macro; then the
  // program is closed, its mouse saved.
  void StopAndWriteBack(CTestProcess& program, HWND editor) {
    Click(editor, IDC_STOP_RECORDING);
    ASSERT_TRUE(WaitUntil([&] { return Enabled(editor, IDOK); }, 60s));
    Click(editor, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }, 60s));
    HWND panel = WaitForWindowWithControl(program.Id(), IDOK, 60s);
    ASSERT_NE(panel, nullptr) << "no question whether to change the macro";
    PostMessageW(GetDlgItem(panel, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return Enabled(frame_, kFrameMinimise); }, 60s));
    PostMessageW(frame_, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(60s), 0u);
  }

  HWND frame_ = nullptr;
};

// A and its release, with the pause between them as delay pairs after
// the press.
TEST_F(RecorderWindowTest, KeysTypedWithTimingAreAppendedWithTheirPause) {
  SetOptions(1, 0);
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND editor = RecordingEditor(program);
  ASSERT_NE(editor, nullptr);

  SendKey('A', false);
  ASSERT_TRUE(WaitUntil([&] { return RowCount(editor) == 3; }, 60s));
  // The pause to record: the press has been handled, the release follows
  // well over one 12 ms tick later.
  Sleep(300);
  SendKey('A', true);
  ASSERT_TRUE(WaitUntil([&] { return RowCount(editor) == 4; }, 60s));
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(GetWindow(editor, GW_OWNER), L"editor-recording.bmp"));
  StopAndWriteBack(program, editor);

  const std::optional<Bytes> macro = MouseMacro();
  ASSERT_TRUE(macro.has_value());
  ASSERT_GE(macro->size(), 6u);
  EXPECT_EQ(Bytes(macro->begin(), macro->begin() + 3), (Bytes{0x05, 0x85, 0x04}));
  EXPECT_EQ(macro->back(), 0x84);
  int units = 0;
  for (std::size_t i = 3; i + 1 < macro->size(); i += 2) {
    EXPECT_EQ((*macro)[i], 0x01) << "a delay pair at " << i;
    units += (*macro)[i + 1];
  }
  EXPECT_EQ(macro->size() % 2, 0u) << "pairs between the press and the release";
  EXPECT_GT(units, 0);
}

// In insert mode the keys go before the selected row, the macro's last.
TEST_F(RecorderWindowTest, KeysTypedInInsertModeGoBeforeTheSelectedRow) {
  SetOptions(0, 1);
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_HU");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_HU"));
  HWND editor = RecordingEditor(program);
  ASSERT_NE(editor, nullptr);

  SendKey(VK_SHIFT, false);
  SendKey('A', false);
  SendKey('A', true);
  SendKey(VK_SHIFT, true);
  ASSERT_TRUE(WaitUntil([&] { return RowCount(editor) == 6; }, 60s));
  StopAndWriteBack(program, editor);

  EXPECT_EQ(MouseMacro(), (Bytes{0x05, 0x71, 0x04, 0x84, 0xF1, 0x85}));
}

}  // namespace
