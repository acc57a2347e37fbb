// Starts the real Mirel.exe under Wine and answers the question before a
// macro is written, with real clicks: an edit declined there waits as an
// unsaved change that the editor opens again and apply writes; a key the
// edit leaves held is named in the question, and going back leaves the
// mouse as it was; a mouse that stops answering is said to, instead of a
// click that does nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/FormIds.h"
#include "editions/Edition.h"
#include "macro/MacroChecker.h"
#include "skin/SkinIds.h"
#include "tests/app/EditorWindowTest.h"
#include "tests/support/RealInputWin32.h"
#include "tests/support/TestEdition.h"

namespace {

using namespace std::chrono_literals;

// Group 4 of profile 1 runs macro 3, whose read the mouse may refuse.
constexpr int kOtherMacroGroup = 4;
constexpr DWORD kPaintSettle = 1500;
// How long a click may take to show on a busy machine before it is taken
// for lost and given again.
constexpr auto kClickTakes = 15s;

// True while the window's thread does not answer: held in a device exchange.
bool Busy(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result) == 0;
}

// The skinned question's panel holds the buttons; the box under it, the text.
std::wstring QuestionText(HWND panel) {
  return WindowTextOf(GetDlgItem(GetWindow(panel, GW_OWNER), IDC_MESSAGE_TEXT));
}

class MacroQuestionWindowTest : public EditorWindowTest {
 protected:
  // A click on an edit button of the main form, again while the page just
  // shown lets it go by; the editor.
  HWND ClickToEditor(CTestProcess& program, HWND form, int button) {
    // A second click would land on the editor that the first one opens.
    const auto taken = [&] { return !Enabled(frame_, kFrameMinimise) || Busy(form); };
    if (!ClickUntil(GetDlgItem(form, button), taken, kClickTakes)) {
      ADD_FAILURE() << "the edit button did not answer; " << DescribeWindows(program.Id());
      return nullptr;
    }
    return WaitForEditor(program);
  }

  // Deletes the first or the last row as a user selecting it with Home or
  // End and clicking the delete button does.
  static bool DeleteRow(HWND editor, WPARAM homeOrEnd) {
    const int rows = RowCount(editor);
    PostMessageW(GetDlgItem(editor, IDC_COMMAND_LIST), WM_KEYDOWN, homeOrEnd, 0);
    return ClickUntil(GetDlgItem(editor, IDC_DELETE_ROWS),
                      [&] { return RowCount(editor) == rows - 1; }, kClickTakes);
  }

  // OK in the editor; the question's panel that comes after it.
  static HWND OkToQuestion(CTestProcess& program, HWND editor) {
    if (!ClickUntil(GetDlgItem(editor, IDOK), [&] { return !IsWindow(editor); }, kClickTakes))
      return nullptr;
    return WaitForWindowWithControl(program.Id(), IDOK, kLimit);
  }

  // Starts the edition on profile 1, opens the macro's editor, deletes its
  // first or last row and clicks OK; the question's panel, or null.
  HWND DeleteRowToQuestion(CTestProcess& program, WPARAM homeOrEnd) {
    form_ = StartOnProfile(program);
    if (form_ == nullptr) return nullptr;
    HWND editor = ClickToEditor(program, form_, kMacroButton);
    if (editor == nullptr || !DeleteRow(editor, homeOrEnd)) return nullptr;
    return OkToQuestion(program, editor);
  }

  // Closes the program, declining the apply question an unsaved edit asks.
  void CloseWithoutApplying(CTestProcess& program) {
    PostMessageW(frame_, WM_CLOSE, 0, 0);
    HWND panel = WaitForWindowWithControl(program.Id(), IDOK, kLimit);
    ASSERT_NE(panel, nullptr) << "no question whether to apply; " << DescribeWindows(program.Id());
    EXPECT_TRUE(ClickUntilGone(panel, GetDlgItem(panel, IDCANCEL)));
    EXPECT_EQ(program.WaitForExit(kLimit), 0u) << DescribeWindows(program.Id());
  }

  bool MouseAsBefore() const {
    const std::optional<RegisterImage> mouse = MouseState();
    return mouse.has_value() && *mouse == before_;
  }

  HWND form_ = nullptr;
};

// Delete the first row, OK, and cancel at the question: the profile is
// unsaved, the editor opens on the edit again, and apply writes it.
TEST_F(MacroQuestionWindowTest, ADeclinedEditWaitsForApply) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND panel = DeleteRowToQuestion(program, VK_HOME);
  ASSERT_NE(panel, nullptr) << "no question whether to change the macro";
  EXPECT_TRUE(ClickUntilGone(panel, GetDlgItem(panel, IDCANCEL)));
  ASSERT_TRUE(BackOnTheForm());
  EXPECT_TRUE(Enabled(form_, form_id::kApply)) << "the declined edit is not an unsaved change";
  EXPECT_TRUE(MouseAsBefore());

  HWND editor = ClickToEditor(program, form_, kMacroButton);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(RowCount(editor), 3) << "the editor read the mouse again";
  Click(editor, IDCANCEL);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }, kLimit));
  ASSERT_TRUE(BackOnTheForm());

  EXPECT_TRUE(ClickUntil(GetDlgItem(form_, form_id::kApply),
                         [&] { return !Enabled(form_, form_id::kApply); }));
  EXPECT_TRUE(BackOnTheForm());
  Close(program);
  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  EXPECT_EQ(MacroBytes(*mouse), (Bytes{0x84, 0x05, 0x85}));
}

// Without the last row 'B' is never released: the question names it
// first, and going back writes nothing, then or when the program ends.
TEST_F(MacroQuestionWindowTest, AKeyLeftHeldIsNamedAndBackLeavesTheMouse) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  ScopedEdition edition(EditionId::TraditionalChinese);
  const Bytes kept(kMacro.begin(), kMacro.end() - 1);
  const SMacroCheck check = CheckMacro(kept, {.tickMs = 12, .macroArea = true});
  ASSERT_FALSE(check.findings.empty());
  ASSERT_EQ(check.findings.front().kind, FindingKind::HeldAtEnd);
  const std::wstring expected =
      FindingEditionText(check.findings.front()) + L"\n\n" + Text(IDS_MACRO_CHANGE_QUESTION);

  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND panel = DeleteRowToQuestion(program, VK_END);
  ASSERT_NE(panel, nullptr) << "no question whether to change the macro";
  EXPECT_EQ(QuestionText(panel), expected);
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(frame_, L"macro-question-held-key.bmp"));
  EXPECT_TRUE(ClickUntilGone(panel, GetDlgItem(panel, IDCANCEL)));
  ASSERT_TRUE(BackOnTheForm());
  EXPECT_TRUE(MouseAsBefore());
  CloseWithoutApplying(program);
  EXPECT_TRUE(MouseAsBefore());
}

// The mouse stops answering at the first register written (the macro's
// write-back); the next macro's button then says the mouse did not answer.
// Failing reads would not do: the virtual mouse's faults count from the
// start, where connecting and loading retry each read, so a few are used
// up there and many leave the program without a mouse. A stopped mouse
// refuses reads as well as writes.
TEST_F(MacroQuestionWindowTest, AMacroTheMouseDoesNotGiveIsSaidSo) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  ScopedEdition edition(EditionId::TraditionalChinese);
  UseOwnDataFolder();
  RegisterImage image = before_;
  image[FunctionCodeRegister(kProfile, kOtherMacroGroup)] = kMacroCode;
  PutMouseState(image);
  SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE_FAULTS", L"stop-after-writes=0");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE_FAULTS", nullptr);
  HWND panel = DeleteRowToQuestion(program, VK_HOME);
  ASSERT_NE(panel, nullptr) << "no question whether to change the macro";
  EXPECT_TRUE(ClickUntilGone(panel, GetDlgItem(panel, IDOK)));
  HWND refused = WaitForBoxSaying(program.Id(), Text(IDS_SAVE_CONFIG_FAILED));
  ASSERT_NE(refused, nullptr) << "the write did not fail; " << DescribeWindows(program.Id());
  Acknowledge(refused);
  ASSERT_TRUE(BackOnTheForm());

  HWND button = GetDlgItem(form_, form_id::kGroupMacro + kOtherMacroGroup);
  const std::wstring notAnswered = Text(IDS_LOAD_CONFIG_FAILED);
  EXPECT_TRUE(ClickUntil(
      button, [&] { return Busy(form_) || BoxSaying(program.Id(), notAnswered) != nullptr; }, 10s));
  HWND box = WaitForBoxSaying(program.Id(), notAnswered);
  ASSERT_NE(box, nullptr) << "no word that the mouse did not answer; " << DescribeWindows(program.Id());
  EXPECT_TRUE(SaveWindowScreenshot(box, L"macro-read-failed.bmp"));
  Acknowledge(box);
  EXPECT_EQ(WaitForWindowWithControl(program.Id(), IDC_COMMAND_LIST, 0ms), nullptr);
  ASSERT_TRUE(BackOnTheForm());
  CloseWithoutApplying(program);
}

}  // namespace
