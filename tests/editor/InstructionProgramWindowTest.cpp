// Through the real Mirel.exe of each edition under Wine, with a virtual
// mouse whose state file holds a macro: open the macro's editor from its
// button, double-click the pause row, type 300 ms into its delay dialog,
// OK, OK in the editor, confirm the change; the mouse then holds the new
// delay count (300 ms in 12 ms ticks: 25).
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/RegisterMap.h"
#include "sim/StateFile.h"
#include "skin/EditorIds.h"
#include "skin/InstructionIds.h"
#include "tests/support/WindowsTestSupportWin32.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

constexpr int kFirstTab = 1011;
constexpr int kFrameMinimise = 1001;
constexpr int kFirstSensitivityEdit = 1029;
constexpr int kFirstMacro = 1061;
constexpr int kMacroFunction = 6;
constexpr int kGroup = 3;
constexpr std::uint16_t kControllerVersion = 0x0704;
// The macro of profile 1's button group 3: length, mode, delay units, data.
constexpr int kMacroBase = MacroBlockBase(1) + (kGroup - 1) * kMacroAreaSize;
const Bytes kMacro = {0x04, 0x81, 0x84};
const Bytes kEdited = {0x04, 0x81, 0x01, 0x18, 0x84};

struct EditionCase {
  const char* code;
  const char* exeVariable;
};
const EditionCase kEditions[] = {
    {"zh-TW", "MIREL_EXE_ZH_TW"}, {"zh-CN", "MIREL_EXE_ZH_CN"}, {"hu", "MIREL_EXE_HU"}};

void Click(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

bool Shown(HWND window, int id) { return IsWindowVisible(GetDlgItem(window, id)) != FALSE; }
// An edit's text lives in the edit: WM_GETTEXT reads it across processes.
std::wstring EditText(HWND edit) {
  wchar_t text[64] = L"";
  SendMessageW(edit, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
  return text;
}

int SelectedRow(HWND list) {
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

class InstructionProgramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"mirel-dialogs-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    statePath_ = folder_ + L"\\mouse.state";
    SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE", statePath_.c_str());
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Mirel", L"AP Startup Profile");
  }
  void TearDown() override {
    SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE", nullptr);
    DeleteFileW(statePath_.c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  // A new mouse whose group 3 of profile 1 runs the macro.
  void PrepareMouse() const {
    RegisterImage image = FactoryImage(kControllerVersion);
    image[FunctionCodeRegister(1, kGroup)] = kMacroFunction;
    image[kMacroBase] = std::uint8_t(kMacro.size());
    image[kMacroBase + 2] = 1;
    std::copy(kMacro.begin(), kMacro.end(), image.begin() + kMacroBase + 3);
    const Bytes bytes = EncodeStateFile(image);
    std::ofstream file(std::filesystem::path(statePath_), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // The macro the mouse holds now: its length register, then its data.
  Bytes MouseMacro() const {
    std::ifstream file(std::filesystem::path(statePath_), std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string reason;
    const std::optional<RegisterImage> image = DecodeStateFile(bytes, reason);
    if (!image) return {};
    const int length = (*image)[kMacroBase];
    return Bytes(image->begin() + kMacroBase + 3, image->begin() + kMacroBase + 3 + length);
  }

  // Opens the macro's editor from its button; the editor's form.
  static HWND OpenEditor(const CTestProcess& program) {
    HWND form = WaitForWindowWithControl(program.Id(), kFirstTab, 30s);
    if (form == nullptr) return nullptr;
    // The tabs take clicks once the mouse is loaded: its sensitivity shows.
    if (!WaitUntil([&] { return !EditText(GetDlgItem(form, kFirstSensitivityEdit)).empty(); }, 30s))
      return nullptr;
    Click(form, kFirstTab + 1);
    if (!WaitUntil([&] { return Shown(form, kFirstMacro + kGroup); }, 10s)) return nullptr;
    Click(form, kFirstMacro + kGroup);
    return WaitForWindowWithControl(program.Id(), IDC_COMMAND_LIST, 30s);
  }

  std::wstring folder_;
  std::wstring statePath_;
};

TEST_F(InstructionProgramWindowTest, ADelayTypedIntoItsDialogReachesTheMouse) {
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.code);
    PrepareMouse();
    CTestProcess program(PathFromEnvironment(edition.exeVariable));
    HWND editor = OpenEditor(program);
    ASSERT_NE(editor, nullptr);
    HWND list = GetDlgItem(editor, IDC_COMMAND_LIST);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 3; }, 10s));

    // The pause row, selected from the keyboard, then double-clicked.
    PostMessageW(list, WM_KEYDOWN, VK_HOME, 0);
    PostMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_TRUE(WaitUntil([&] { return SelectedRow(list) == 1; }, 10s));
    PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(40, 30));
    HWND dialog = WaitForWindowWithControl(program.Id(), IDC_DELAY, 10s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowTextOf(dialog), L"Instruction Edit: Delay");
    SendMessageW(GetDlgItem(dialog, IDC_DELAY), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"300"));
    Click(dialog, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return IsWindow(dialog) == FALSE; }, 10s));
    EXPECT_EQ(SelectedRow(list), 1);

    Click(editor, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return IsWindow(editor) == FALSE; }, 10s));
    HWND question = WaitForWindowWithControl(program.Id(), IDOK, 10s);
    ASSERT_NE(question, nullptr) << "no question before the write";
    PostMessageW(GetDlgItem(question, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return MouseMacro() == kEdited; }, 30s));

    PostMessageW(WaitForWindowWithControl(program.Id(), kFrameMinimise, 5s), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(20s), 0u);
  }
}

}  // namespace
