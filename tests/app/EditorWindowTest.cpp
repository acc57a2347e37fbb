// Starts the real Mirel.exe under Wine against a virtual mouse that holds
// a macro and two long scripts, and edits them as a user would: the macro
// button opens the editor with the mouse's commands (in every edition),
// a deleted row and the 200 ms tick reach the mouse after OK and the
// question, cancel leaves the mouse alone, scripts 5 and 6 open with
// their 512 bytes, and a macro goes to a .mac file and comes back through
// the system's file dialogs.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/EditorWindowTest.h"
#include "tests/support/RealInputWin32.h"
#include "tests/support/ScreenImageWin32.h"

namespace {

using namespace std::chrono_literals;

// The file-name box of the system's open and save dialogs.
constexpr int kFileName = 1148;
constexpr int k200msPreset = 12;
constexpr DWORD kPaintSettle = 1500;

// Picks a tick preset as a click on its entry does.
void ChooseTick(HWND editor, int preset) {
  HWND ticks = GetDlgItem(editor, IDC_TICK_LIST);
  SendMessageW(ticks, LB_SETCURSEL, static_cast<WPARAM>(preset), 0);
  PostMessageW(editor, WM_COMMAND, MAKEWPARAM(IDC_TICK_LIST, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(ticks));
}

// The tick list opened with real clicks on its button, again while the
// editor lets a first click go by.
bool OpenTicksByClick(HWND editor) {
  HWND ticks = GetDlgItem(editor, IDC_TICK_LIST);
  return ClickUntil(GetDlgItem(editor, IDC_TICK_BUTTON),
                    [&] { return IsWindowVisible(ticks) != FALSE; }, 5s);
}

// Nothing of the program's dark look is white; the system's own scroll
// bar is.
bool ShowsWhite(HWND window) {
  const CScreenImage image = CScreenImage::OfClient(window);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const COLORREF colour = image.At(x, y);
      if (std::min({GetRValue(colour), GetGValue(colour), GetBValue(colour)}) >= 240) return true;
    }
  }
  return false;
}

// Answers the system's file dialog with `path`.
void ChooseFile(CTestProcess& program, const std::wstring& path) {
  HWND chooser = WaitForWindowWithControl(program.Id(), kFileName, 60s);
  ASSERT_NE(chooser, nullptr);
  SendMessageW(GetDlgItem(chooser, kFileName), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(path.c_str()));
  PostMessageW(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(chooser); }, 60s));
}

TEST_F(EditorWindowTest, TheMacroButtonOpensTheMousesCommandsInEveryEdition) {
  for (const EditionCase& edition : kEditions) {
    if (PathFromEnvironment(edition.exeVariable).empty()) continue;
    CTestProcess program(PathFromEnvironment(edition.exeVariable));
    HWND form = StartOnProfile(program);
    ASSERT_NE(form, nullptr) << edition.code;
    HWND editor = OpenEditor(program, form, kMacroButton);
    ASSERT_NE(editor, nullptr) << edition.code;
    EXPECT_EQ(RowCount(editor), 4) << edition.code;
    EXPECT_FALSE(Enabled(frame_, kFrameMinimise)) << edition.code;
    EXPECT_FALSE(Enabled(editor, IDC_STOP_RECORDING)) << edition.code;
    EXPECT_FALSE(Enabled(editor, IDC_RECORDING_AREA)) << edition.code;
    Sleep(kPaintSettle);
    EXPECT_TRUE(SaveWindowScreenshot(GetWindow(editor, GW_OWNER),
                                     L"editor-" + Wide(edition.code) + L".bmp"));
    Click(editor, IDCANCEL);
    EXPECT_TRUE(BackOnTheForm()) << edition.code;
    Close(program);
  }
}

// Recording switches every control but the stop button off, and the
// recording area on.
TEST_F(EditorWindowTest, RecordingLeavesOnlyTheStopButton) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND editor = OpenMacroEditor(program);
  ASSERT_NE(editor, nullptr);
  Click(editor, IDC_RECORD);
  EXPECT_TRUE(WaitUntil([&] { return Enabled(editor, IDC_STOP_RECORDING); }, 60s));
  EXPECT_TRUE(Enabled(editor, IDC_RECORDING_AREA));
  for (int id : {IDC_RECORD, IDC_CLEAR_ALL, IDC_SAVE_FILE, IDOK, IDCANCEL})
    EXPECT_FALSE(Enabled(editor, id)) << id;
  Click(editor, IDC_STOP_RECORDING);
  EXPECT_TRUE(WaitUntil([&] { return Enabled(editor, IDCANCEL); }, 60s));
  EXPECT_FALSE(Enabled(editor, IDC_RECORDING_AREA));
  Click(editor, IDCANCEL);
  EXPECT_TRUE(BackOnTheForm());
  Close(program);
}

// The first row goes, the 200 ms preset is chosen, OK and the question's
// OK write the macro back.
TEST_F(EditorWindowTest, AnEditedMacroReachesTheMouseAfterOkAndTheQuestion) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND editor = OpenMacroEditor(program);
  ASSERT_NE(editor, nullptr);

  PostMessageW(GetDlgItem(editor, IDC_COMMAND_LIST), WM_KEYDOWN, VK_HOME, 0);
  Click(editor, IDC_DELETE_ROWS);
  EXPECT_TRUE(WaitUntil([&] { return RowCount(editor) == 3; }, 60s));
  HWND ticks = GetDlgItem(editor, IDC_TICK_LIST);
  ASSERT_TRUE(OpenTicksByClick(editor));
  RECT place{};
  GetWindowRect(ticks, &place);
  EXPECT_GE(place.top, 0);
  EXPECT_LE(place.bottom, GetSystemMetrics(SM_CYSCREEN)) << "the list opens off the screen";
  EXPECT_TRUE(WaitUntil([&] { return !ShowsWhite(ticks); }, 10s))
      << "the list shows a bar of the system's own, or something white";
  EXPECT_FALSE(Enabled(editor, IDC_LOAD_FILE));
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(GetWindow(editor, GW_OWNER), L"editor-tick-list.bmp"));
  // A click beside the controls lands on the frame under the see-through form.
  PostMessageW(GetWindow(editor, GW_OWNER), WM_LBUTTONUP, 0, MAKELPARAM(200, 360));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(ticks) == FALSE; }, 60s));
  ASSERT_TRUE(OpenTicksByClick(editor));
  EXPECT_TRUE(ClickListRow(ticks, k200msPreset));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(ticks) == FALSE; }, 60s));
  EXPECT_TRUE(Enabled(editor, IDC_LOAD_FILE));
  Click(editor, IDOK);

  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }, 60s));
  HWND panel = WaitForWindowWithControl(program.Id(), IDOK, 60s);
  ASSERT_NE(panel, nullptr) << "no question whether to change the macro";
  PostMessageW(GetDlgItem(panel, IDOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(BackOnTheForm());
  Close(program);

  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  EXPECT_EQ(MacroBytes(*mouse), (Bytes{0x84, 0x05, 0x85}));
  EXPECT_EQ((*mouse)[kMacroBase + 2], 17);
  EXPECT_EQ((*mouse)[kMacroBase + 1], 0x50);
}

// A click on `button` of the editor until the question before work is
// thrown away comes, answered with `answer`.
void AnswerByClick(CTestProcess& program, HWND button, int answer, const std::wstring& screenshot) {
  HWND question = nullptr;
  // A second click while the question is still coming reaches the button
  // again; the program asks once, but the wait is long enough to spare it.
  ASSERT_TRUE(ClickUntil(button, [&] {
    return (question = WaitForWindowWithControl(program.Id(), IDYES, 0ms)) != nullptr;
  }, 10s)) << "no question; " << DescribeWindows(program.Id());
  SaveWindowScreenshot(question, screenshot);
  // The answer is posted: real clicks on the question's buttons were lost
  // in most full runs on a busy machine (the question stays, with nothing
  // over it), which is still being looked into.
  PostMessageW(GetDlgItem(question, answer), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(question); }, 30s)) << DescribeWindows(program.Id());
}

// The same question, answered yes through a posted click.
void AnswerYes(CTestProcess& program, const std::wstring& screenshot) {
  HWND question = WaitForWindowWithControl(program.Id(), IDYES, 60s);
  ASSERT_NE(question, nullptr) << "no question; " << DescribeWindows(program.Id());
  SaveWindowScreenshot(question, screenshot);
  PostMessageW(GetDlgItem(question, IDYES), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(question); }, 30s)) << DescribeWindows(program.Id());
}

// Clear-all and cancel, clicked for real, ask first: no keeps every row,
// yes clears them, and cancel answered yes leaves the mouse alone.
TEST_F(EditorWindowTest, CancelLeavesTheMouseAsItWas) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND editor = OpenMacroEditor(program);
  ASSERT_NE(editor, nullptr);
  const int rows = RowCount(editor);
  ASSERT_GT(rows, 0);
  HWND clearAll = GetDlgItem(editor, IDC_CLEAR_ALL);
  AnswerByClick(program, clearAll, IDNO, L"editor-clear-question.bmp");
  EXPECT_EQ(RowCount(editor), rows);
  AnswerByClick(program, clearAll, IDYES, L"editor-clear-question.bmp");
  EXPECT_TRUE(WaitUntil([&] { return RowCount(editor) == 0; }, 60s));
  ChooseTick(editor, k200msPreset);
  AnswerByClick(program, GetDlgItem(editor, IDCANCEL), IDYES, L"editor-discard-question.bmp");
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }, 60s));
  EXPECT_TRUE(BackOnTheForm());
  Close(program);

  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  EXPECT_TRUE(*mouse == before_);
}

// The editor's close button lies under its form's see-through strip: a
// real click on it closes the editor, which leaves the mouse alone.
TEST_F(EditorWindowTest, TheCloseButtonTakesARealClick) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND editor = OpenMacroEditor(program);
  ASSERT_NE(editor, nullptr);
  HWND close = GetDlgItem(GetWindow(editor, GW_OWNER), IDC_TITLE_CLOSE);
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(ClickUntil(close, [&] { return !IsWindow(editor); })) << DescribeWindows(program.Id());
  EXPECT_TRUE(BackOnTheForm());
  Close(program);
  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  EXPECT_TRUE(*mouse == before_);
}

// Scripts 5 and 6 hold 512 bytes: both open whole.
TEST_F(EditorWindowTest, ScriptsFiveAndSixOpenWithTheir512Bytes) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND form = StartOnProfile(program);
  ASSERT_NE(form, nullptr);
  for (int group : {2, 3}) {
    HWND editor = OpenEditor(program, form, kFirstScriptButton + group);
    ASSERT_NE(editor, nullptr) << group;
    EXPECT_EQ(RowCount(editor), 512) << group;
    if (group == 2) {
      Sleep(kPaintSettle);
      EXPECT_TRUE(SaveWindowScreenshot(GetWindow(editor, GW_OWNER), L"editor-script-5.bmp"));
    }
    Click(editor, IDCANCEL);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }, 60s));
    EXPECT_TRUE(BackOnTheForm());
  }
  Close(program);
}

// Saved to a .mac file, cleared, and loaded back through the file
// dialogs, the macro is what it was.
TEST_F(EditorWindowTest, AMacroComesBackFromItsFile) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND editor = OpenMacroEditor(program);
  ASSERT_NE(editor, nullptr);
  const std::wstring path = folder_ + L"\\keys.mac";

  Click(editor, IDC_SAVE_FILE);
  ChooseFile(program, path);
  Bytes file;
  EXPECT_TRUE(WaitUntil(
      [&] {
        std::ifstream in(std::filesystem::path(path), std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return file.size() == 6 + kMacro.size();
      },
      60s));
  Bytes expected = {0x6D, 0x54, 0x01, 0x06, 0x50, 0x01};
  expected.insert(expected.end(), kMacro.begin(), kMacro.end());
  EXPECT_EQ(file, expected);

  Click(editor, IDC_CLEAR_ALL);
  AnswerYes(program, L"editor-clear-question.bmp");
  EXPECT_TRUE(WaitUntil([&] { return RowCount(editor) == 0; }, 60s));
  Click(editor, IDC_LOAD_FILE);
  ChooseFile(program, path);
  EXPECT_TRUE(WaitUntil([&] { return RowCount(editor) == 4; }, 60s));
  Click(editor, IDCANCEL);
  EXPECT_TRUE(BackOnTheForm());
  Close(program);
  DeleteFileW(path.c_str());
}

}  // namespace
