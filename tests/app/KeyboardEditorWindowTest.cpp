// Starts the real Mirel.exe against a virtual mouse that holds a macro and
// works its macro editor with the keyboard alone (keys through SendInput):
// Tab follows the layout of the editor and of its key instruction dialog,
// and a macro is recorded and reaches the mouse without the mouse being
// touched, from the main form's M button to the apply button.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/FormIds.h"
#include "skin/InstructionIds.h"
#include "tests/app/EditorWindowTest.h"
#include "tests/app/ProgramInput.h"

namespace {

using namespace std::chrono_literals;

class KeyboardEditorTest : public EditorWindowTest {
 protected:
  // Ctrl+2 opens profile 1, Tab reaches its macro group's M button and
  // Enter opens the macro editor; the editor's form, or null.
  HWND OpenEditorWithKeys(CTestProcess& program) {
    form_ = StartOnSettingsPage(program);
    if (form_ == nullptr) return nullptr;
    frame_ = GetWindow(form_, GW_OWNER);
    HWND macro = GetDlgItem(form_, kMacroButton);
    if (!PressKeysUntil({VK_CONTROL, '2'}, [&] { return IsWindowVisible(macro) != FALSE; }) ||
        !TabTo(form_, macro)) {
      ADD_FAILURE() << "the keyboard does not reach the M button";
      return nullptr;
    }
    // The read of the macro takes the form's controls off at once.
    if (!PressKeysUntil({VK_RETURN}, [&] { return IsWindowEnabled(macro) == FALSE; })) {
      ADD_FAILURE() << "Enter on the M button does nothing";
      return nullptr;
    }
    return WaitForEditor(program);
  }

  HWND form_ = nullptr;
};

// The editor's controls in their blocks, each block's left part before the
// buttons to its right: the options under the recording area and the
// record button, the command list and its buttons, the drop-downs, the
// bottom row. The recording area and the stop button are off while
// nothing is recorded, and left out. Every picture button is named. F2 on
// the command list opens the selected row's instruction dialog, here the
// key dialog: its key field, its delay, OK and Cancel.
TEST_F(KeyboardEditorTest, TabFollowsTheLayoutOfTheEditorAndF2OpensARowsDialog) {
  const std::vector<int> editorOrder = {
      IDC_WITH_TIMING, IDC_INSERT_MODE, IDC_RECORD,     IDC_COMMAND_LIST, IDC_CLEAR_ALL,
      IDC_DELETE_ROWS, IDC_MOVE_UP,     IDC_MOVE_DOWN,  IDC_TICK_BUTTON,  IDC_MODE_BUTTON,
      IDC_SAVE_FILE,   IDC_LOAD_FILE,   IDOK,           IDCANCEL};
  const std::vector<int> dialogOrder = {IDC_KEY_FIELD, IDC_DELAY, IDOK, IDCANCEL};
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND editor = OpenEditorWithKeys(program);
  ASSERT_NE(editor, nullptr) << DescribeWindows(program.Id());
  EXPECT_EQ(TabCycle(editor, editorOrder.size(), editorOrder.front()), editorOrder);
  // The buttons draw pictures of their words; their window texts, the
  // names a screen reader reads, carry the same words, one per button.
  const int pictureButtons[] = {IDC_WITH_TIMING, IDC_INSERT_MODE, IDC_RECORD,  IDC_STOP_RECORDING,
                                IDC_CLEAR_ALL,   IDC_DELETE_ROWS, IDC_MOVE_UP, IDC_MOVE_DOWN,
                                IDC_SAVE_FILE,   IDC_LOAD_FILE,   IDOK,        IDCANCEL};
  std::set<std::wstring> names;
  for (int id : pictureButtons) names.insert(WindowTextOf(GetDlgItem(editor, id)));
  EXPECT_EQ(names.size(), std::size(pictureButtons)) << "two buttons share a name";
  EXPECT_EQ(names.count(L""), 0u) << "a button has no name";

  // The last row is selected at the opening, and every row of the macro
  // is a key's: F2 on the list opens the key dialog.
  ASSERT_TRUE(TabTo(editor, GetDlgItem(editor, IDC_COMMAND_LIST)));
  HWND dialog = nullptr;
  ASSERT_TRUE(PressKeysUntil({VK_F2}, [&] {
    return (dialog = WaitForWindowWithControl(program.Id(), IDC_KEY_FIELD, 0s)) != nullptr;
  })) << DescribeWindows(program.Id());
  ASSERT_TRUE(WaitUntil([&] { return GetAncestor(FocusOf(dialog), GA_ROOT) == dialog; }, kLimit));
  EXPECT_EQ(TabCycle(dialog, dialogOrder.size(), IDC_KEY_FIELD), dialogOrder);
  ASSERT_TRUE(PressKeysUntil({VK_ESCAPE}, [&] { return !IsWindow(dialog); }));
  ASSERT_TRUE(PressKeysUntil({VK_ESCAPE}, [&] { return !IsWindow(editor); }));
  EXPECT_TRUE(BackOnTheForm());
  Close(program);
}

// From the M button to the mouse with the keyboard alone: Enter on the
// record button starts recording, the keys typed are recorded, Escape
// stops (and is not recorded), Enter is OK; Escape at the question keeps
// the edit for later, and Tab and Enter on apply write it.
TEST_F(KeyboardEditorTest, AMacroIsRecordedAndAppliedWithTheKeyboardAlone) {
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND editor = OpenEditorWithKeys(program);
  ASSERT_NE(editor, nullptr) << DescribeWindows(program.Id());
  const int rows = RowCount(editor);
  HWND record = GetDlgItem(editor, IDC_RECORD);
  ASSERT_TRUE(TabTo(editor, record));
  EXPECT_TRUE(WaitUntil([&] { return ShowsFocusMark(record); }, 10s));
  SaveWindowScreenshot(GetWindow(editor, GW_OWNER), L"keyboard-editor-record.bmp");
  ASSERT_TRUE(PressKeysUntil({VK_RETURN}, [&] { return Enabled(editor, IDC_STOP_RECORDING); }));
  HWND area = GetDlgItem(editor, IDC_RECORDING_AREA);
  ASSERT_TRUE(WaitUntil([&] { return FocusOf(editor) == area; }, kLimit));
  ASSERT_TRUE(PressKeysUntil({'C'}, [&] { return RowCount(editor) > rows; }));
  WaitUntil([&] { return RowCount(editor) >= rows + 2; }, 10s);
  const int recorded = RowCount(editor);
  ASSERT_TRUE(PressKeysUntil({VK_ESCAPE}, [&] { return !Enabled(editor, IDC_STOP_RECORDING); }));
  EXPECT_EQ(RowCount(editor), recorded) << "Escape was recorded";
  ASSERT_TRUE(PressKeysUntil({VK_RETURN}, [&] { return !IsWindow(editor); }))
      << DescribeWindows(program.Id());
  HWND panel = WaitForWindowWithControl(program.Id(), IDOK, kLimit);
  ASSERT_NE(panel, nullptr) << "no question whether to change the macro";
  ASSERT_TRUE(PressKeysUntil({VK_ESCAPE}, [&] { return !IsWindow(panel); }));
  ASSERT_TRUE(BackOnTheForm());
  const std::optional<RegisterImage> kept = MouseState();
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(MacroBytes(*kept), kMacro) << "written without the question's yes";

  HWND apply = GetDlgItem(form_, form_id::kApply);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(apply) != FALSE; }, kLimit))
      << "the edit kept for later leaves nothing to apply";
  ASSERT_TRUE(TabTo(form_, apply));
  ASSERT_TRUE(PressKeysUntil({VK_RETURN}, [&] { return IsWindowEnabled(apply) == FALSE; }));
  ASSERT_TRUE(BackOnTheForm());
  Bytes expected = kMacro;
  expected.insert(expected.end(), {0x06, 0x86});  // C pressed and released
  std::optional<RegisterImage> mouse;
  EXPECT_TRUE(WaitUntil([&] { return (mouse = MouseState()) && MacroBytes(*mouse) == expected; },
                        kLimit))
      << ::testing::PrintToString(mouse ? MacroBytes(*mouse) : Bytes{});
  ASSERT_TRUE(CloseWithAltF4(program)) << DescribeWindows(program.Id());
  EXPECT_EQ(program.WaitForExit(kLimit), 0u);
}

}  // namespace
