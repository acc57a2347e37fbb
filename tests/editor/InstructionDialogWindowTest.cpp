// The instruction dialogs in the real editor window under Wine: the editor
// runs on this thread on a prepared script, a second thread uses it as a
// user would (selects a row, double-clicks it, fills the dialog, OK or
// cancel) and ends it with OK; the bytes the editor stores show what each
// dialog did. Built once per edition, with that edition's templates and
// texts. Screenshots of each dialog go to artifacts/.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editions/Edition.h"
#include "editor/SkinScriptDlgExWin32.h"
#include "macro/CommandLanguage.h"
#include "macro/SkinLVCmdList.h"
#include "skin/EditorIds.h"
#include "skin/InstructionIds.h"
#include "tests/editor/TestScriptFormView.h"
#include "tests/support/WindowsTestSupportWin32.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
namespace cl = command_language;

constexpr int kScriptCapacity = 512;
constexpr int kDataStart = 0x500;
constexpr int kUnitsRegister = 0x120E;
constexpr int kModeRegister = 0xAE;
constexpr int kScriptBackground = 405;

// --- driving the editor from the second thread -------------------------------

HWND ListOf(HWND form) { return GetDlgItem(form, IDC_COMMAND_LIST); }

void SelectOnly(HWND list, int row) {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// Double-clicks the row; the dialog that opens, or null.
HWND OpenDialog(HWND list, int row) {
  SelectOnly(list, row);
  RECT rect{LVIR_BOUNDS, 0, 0, 0};
  SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
  const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  PostMessageW(list, WM_LBUTTONUP, 0, at);
  return WaitForWindowWithControl(GetCurrentProcessId(), IDC_DELAY, 10s);
}

void Type(HWND dialog, int id, const std::wstring& text) {
  SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Choose(HWND dialog, int id, int index) {
  HWND combo = GetDlgItem(dialog, id);
  SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

std::wstring ComboItem(HWND dialog, int id, int index) {
  wchar_t text[128] = L"";
  SendDlgItemMessageW(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(text));
  return text;
}

int Limit(HWND dialog, int id) {
  return static_cast<int>(SendDlgItemMessageW(dialog, id, EM_GETLIMITTEXT, 0, 0));
}

bool Shown(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; }

// Presses OK or cancel and waits for the dialog to go.
bool Press(HWND dialog, int button) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
  return WaitUntil([&] { return IsWindow(dialog) == FALSE; }, 10s);
}

std::wstring Cell(HWND list, int row, int column) {
  wchar_t text[260] = L"";
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = 260;
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

// The texts of a row's first four columns, one after another.
std::wstring RowText(HWND list, int row) {
  std::wstring text;
  for (int column = 0; column < 4; ++column) text += Cell(list, row, column) + L"|";
  return text;
}

// The window of `dialog`'s thread that has the keyboard focus.
HWND FocusIn(HWND dialog) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

std::vector<int> SelectedRows(HWND list) {
  std::vector<int> rows;
  const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < count; ++row)
    if (SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0)
      rows.push_back(row);
  return rows;
}

// Keeps a picture of the dialog, painted first, as artifacts/instruction-<template>-<edition>.bmp.
void Shot(HWND dialog, const std::wstring& templateId) {
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const std::wstring name = L"instruction-" + templateId + L"-" +
                            std::to_wstring(static_cast<int>(CurrentEdition())) + L".bmp";
  EXPECT_TRUE(SaveWindowScreenshot(dialog, name));
}

// --- the host ----------------------------------------------------------------

class InstructionDialogWindowTest : public ::testing::Test {
 protected:
  // Runs the editor on a script of `bytes` while `drive` uses it from a
  // second thread; the bytes the editor's OK stored, or nothing. The
  // driver always ends the editor, and a driver that cannot find it ends
  // this thread's modal loops, so the test never waits for ever.
  std::optional<Bytes> RunEditor(const Bytes& bytes, const std::function<void(HWND form)>& drive) {
    registers.values[kUnitsRegister] = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      registers.values[kDataStart + int(i)] = bytes[i];
    std::optional<Bytes> stored;
    const EditorHandOver handOver{&registers, kScriptCapacity, 0, -1, kModeRegister,
                                  kUnitsRegister, kDataStart, int(bytes.size()), L"C:\\",
                                  kScriptBackground,
                                  [&stored](const EditedBytes& edit) {
                                    stored = edit.bytes;
                                    return 1;
                                  }};
    const DWORD hostThread = GetCurrentThreadId();
    std::thread driver([&] { Drive(hostThread, drive); });
    CSkinScriptDlgEx editor(options, messages);
    editor.Run(nullptr, handOver);
    driver.join();
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    return stored;
  }

  static void Drive(DWORD hostThread, const std::function<void(HWND form)>& drive) {
    HWND form = WaitForWindowWithControl(GetCurrentProcessId(), IDC_COMMAND_LIST, 30s);
    if (form == nullptr) {
      ADD_FAILURE() << "the editor did not open";
      PostThreadMessageW(hostThread, WM_QUIT, 0, 0);
      return;
    }
    drive(form);
    if (HWND left = WaitForWindowWithControl(GetCurrentProcessId(), IDC_DELAY, 0ms)) {
      Press(left, IDCANCEL);
    }
    PostMessageW(form, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(form, IDOK)));
  }

  // The script decoded again, as the mouse would hold it.
  static void Decode(const Bytes& bytes, CSkinLVCmdList& list) {
    list.SetCapacity(kScriptCapacity);
    list.Decode(bytes);
  }

  ArrayRegisters registers;
  MemoryOptionStore options;
  RecordingMessages messages;
};

// One row of every kind the dialogs edit, and a last one to cancel on.
const Bytes kScript = {
    0x04,                                // 0 'A' press
    0x81,                                // 1 pause
    0x84,                                // 2 'A' release
    0x79,                                // 3 right button press
    0xF9,                                // 4 right button release
    0x02, 0x04, 0x00,                    // 5 loop, 5 times
    0x03, 0xE9, 0x00,                    // 6 volume up
    0x7F,                                // 7 NOP
    0x83, 0x00, 0x00, 0x00, 0x00, 0x00,  // 8 absolute move
    0x83, 0x01, 0x87, 0x01, 0x01, 0x00,  // 9 IF, four conditions, to line 2
    0x83, 0x02, 0x01, 0x00,              // 10 GOTO line 2
    0x83, 0x03, 0x00, 0x00, 0x01, 0x00,  // 11 IF A == B, to line 2
    0x83, 0x04, 0x00, 0x00,              // 12 SET A = 0
    0xFF,                                // 13 end of script
};

TEST_F(InstructionDialogWindowTest, EveryDialogEditsItsRowThroughTheEditor) {
  const std::optional<Bytes> stored = RunEditor(kScript, [](HWND form) {
    HWND list = ListOf(form);

    HWND dialog = OpenDialog(list, 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowTextOf(dialog), L"Instruction Edit: Delay");
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), GetAncestor(list, GA_ROOT));
    EXPECT_EQ(Limit(dialog, IDC_DELAY), 9);
    Shot(dialog, L"614");
    Type(dialog, IDC_DELAY, L"300");
    ASSERT_TRUE(Press(dialog, IDOK));
    EXPECT_EQ(Cell(list, 1, 3), L"300" + std::wstring(Text(IDS_MS)));
    EXPECT_EQ(SelectedRows(list), std::vector<int>{1});

    // The key field takes a key only once it is entered (here: clicked);
    // the dialog does not start in it.
    const std::wstring keyRow = RowText(list, 2);
    for (bool entered : {false, true}) {
      dialog = OpenDialog(list, 2);
      ASSERT_NE(dialog, nullptr);
      HWND key = GetDlgItem(dialog, IDC_KEY_FIELD);
      EXPECT_EQ(ClassNameOf(key), L"Mirel-CmdLst-Input");
      EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, IDOK));
      Shot(dialog, L"611");
      if (entered) PostMessageW(key, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      PostMessageW(key, WM_KEYDOWN, VK_LSHIFT, 0);
      PostMessageW(key, WM_KEYUP, VK_LSHIFT, 0);
      ASSERT_TRUE(Press(dialog, IDOK));
      EXPECT_EQ(RowText(list, 2) != keyRow, entered) << "entered: " << entered;
    }

    dialog = OpenDialog(list, 3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_MOUSE_LIST, CB_GETCOUNT, 0, 0), 8);
    EXPECT_EQ(ComboItem(dialog, IDC_MOUSE_LIST, 7), Text(IDS_CMD_WHEEL_UP));
    Shot(dialog, L"604");
    Choose(dialog, IDC_MOUSE_LIST, 2);
    ASSERT_TRUE(Press(dialog, IDOK));

    dialog = OpenDialog(list, 5);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Limit(dialog, IDC_LOOP_COUNT), 9);
    Type(dialog, IDC_LOOP_COUNT, L"0x10");
    ASSERT_TRUE(Press(dialog, IDOK));

    dialog = OpenDialog(list, 6);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shown(dialog, IDC_HID_CODE));
    EXPECT_FALSE(Shown(dialog, IDC_HID_CODE_LABEL));
    EXPECT_EQ(ComboItem(dialog, IDC_CONSUMER_LIST, 12), L"User Defined");
    Choose(dialog, IDC_CONSUMER_LIST, 12);
    EXPECT_TRUE(Shown(dialog, IDC_HID_CODE));
    EXPECT_TRUE(Shown(dialog, IDC_HID_CODE_LABEL));
    EXPECT_EQ(WindowTextOf(GetDlgItem(dialog, IDC_HID_CODE)), L"233");
    Shot(dialog, L"608");
    Type(dialog, IDC_HID_CODE, L"0x1170 ");
    ASSERT_TRUE(Press(dialog, IDOK));
    EXPECT_EQ(Cell(list, 6, 2), L"Code=4464");

    dialog = OpenDialog(list, 7);
    ASSERT_NE(dialog, nullptr);
    Type(dialog, IDC_EDIT_X, L"5");
    Type(dialog, IDC_EDIT_Y, L"-3");
    ASSERT_TRUE(Press(dialog, IDOK));

    dialog = OpenDialog(list, 8);
    ASSERT_NE(dialog, nullptr);
    Type(dialog, IDC_EDIT_X, L"640");
    Type(dialog, IDC_EDIT_Y, L"480");
    ASSERT_TRUE(Press(dialog, IDOK));

    dialog = OpenDialog(list, 9);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Limit(dialog, IDC_IF_LINE), 19);
    Shot(dialog, L"637");
    Type(dialog, IDC_IF_LINE, L"1");
    ASSERT_TRUE(Press(dialog, IDOK));

    dialog = OpenDialog(list, 10);
    ASSERT_NE(dialog, nullptr);
    Type(dialog, IDC_GOTO_LINE, L"50");
    ASSERT_TRUE(Press(dialog, IDOK));

    dialog = OpenDialog(list, 11);
    ASSERT_NE(dialog, nullptr);
    Choose(dialog, IDC_VARIABLE_LEFT, 2);
    Choose(dialog, IDC_VARIABLE_OPERATOR, 2);
    Type(dialog, IDC_VARIABLE_RIGHT, L"a");
    Shot(dialog, L"639");
    ASSERT_TRUE(Press(dialog, IDOK));

    dialog = OpenDialog(list, 12);
    ASSERT_NE(dialog, nullptr);
    Choose(dialog, IDC_ASSIGNMENT_TARGET, 1);
    Type(dialog, IDC_ASSIGNMENT_EXPRESSION, L"5 - B");
    Shot(dialog, L"640");
    ASSERT_TRUE(Press(dialog, IDOK));

    dialog = OpenDialog(list, 13);
    ASSERT_NE(dialog, nullptr);
    Type(dialog, IDC_DELAY, L"300");
    ASSERT_TRUE(Press(dialog, IDCANCEL));
    EXPECT_EQ(SelectedRows(list), std::vector<int>{13});
  });
  ASSERT_TRUE(stored.has_value());

  CSkinLVCmdList list;
  Decode(*stored, list);
  ASSERT_EQ(list.RowCount(), 14);
  auto opcode = [&](int row) { return list.Row(row).opcode; };
  auto operand = [&](int row, int i) { return int(list.Row(row).operands[i]); };
  EXPECT_EQ(list.Row(1).delay, 25);
  EXPECT_EQ(opcode(0), 0x71);
  EXPECT_EQ(opcode(2), 0xF1);
  EXPECT_EQ(opcode(3), 0x7A);
  EXPECT_EQ(opcode(4), 0xFA);
  EXPECT_EQ(operand(5, 0), 0x0F);
  EXPECT_EQ(operand(6, 0) | operand(6, 1) << 8, 4464);
  EXPECT_EQ(opcode(7), cl::kMotion);
  EXPECT_EQ(list.Row(7).text, L"(5, -3)");
  EXPECT_EQ(list.Row(8).text, L"Absoluted Move: (640, 480)");
  EXPECT_EQ(operand(9, 1), 0x87);
  EXPECT_EQ(operand(9, 2), 0x01);
  EXPECT_EQ(cl::JumpTarget(list.Row(9)), 0);
  EXPECT_EQ(cl::JumpTarget(list.Row(10)), 0);
  EXPECT_EQ(operand(11, 1), 13);
  EXPECT_EQ(operand(12, 1), 40);
  EXPECT_EQ(operand(12, 2), 5);
  EXPECT_EQ(opcode(13), 0xFF);
  EXPECT_EQ(list.Row(13).delay, 1);
}

}  // namespace
