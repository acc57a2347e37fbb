// Starts the real Mirel.exe under Wine with a virtual mouse kept in a
// state file of the test's own folder, and uses its main form as a user
// would: the settings page of every edition, a profile tab, a function
// choice and the done button, after which the mouse holds the change.
// Screenshots of each step are kept in artifacts/.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/RegisterMap.h"
#include "tests/app/ProgramWindowTest.h"
#include "tests/support/RealInputWin32.h"

namespace {

using namespace std::chrono_literals;

constexpr int kDone = 1002;
constexpr int kApply = 1009;
constexpr int kFirstTab = ProgramWindowTest::kFirstTab;
constexpr int kPencil = 1016;
constexpr int kFirstGroupTitle = 1043;
constexpr int kFirstFunctionList = 1049;
constexpr int kFrameMinimise = ProgramWindowTest::kFrameMinimise;
constexpr int kFirstKeyField = 1073;
constexpr int kFirstMacro = 1061;
constexpr int kFirstScript = 1067;
// Items of the lists of groups 1..5: keyboard, macro, script #1.
constexpr int kKeyboardItem = 5;
constexpr int kMacroItem = 6;
constexpr int kFirstScriptItem = 7;
constexpr int kDeviceCombo = 1000;
constexpr int kLevel2XEdit = 1030;
constexpr int kPictureBrowse = 2004;
// The filter list and the folder list of the system's open-file dialog.
constexpr int kOpenFileFilters = 0x470;
constexpr int kOpenFileFolders = 0x471;
constexpr int kInformation = 1033;
constexpr int kFirstModeText = 1729;
constexpr int kProfileNameField = 2005;
constexpr int kImport = 1006;
constexpr int kTryAgain = 1018;
constexpr int kLeave = 1019;
constexpr int kExport = 1007;
// The file-name box of the system's open-file dialog.
constexpr int kOpenFileName = 1148;
constexpr int kBoxFolderText = 1036;
// Time for a freshly shown page and its layered windows to be painted
// before a screenshot.
constexpr DWORD kPaintSettle = 1500;

// An edit's text lives in the edit, not in the window's own caption,
// which is all GetWindowText reads across processes.
std::wstring EditText(HWND edit) {
  wchar_t text[256] = L"";
  SendMessageW(edit, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
  return text;
}

// Picks a function from a group's list as a click on its item does.
void Choose(HWND form, int group, int item) {
  HWND list = GetDlgItem(form, kFirstFunctionList + group);
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
  PostMessageW(form, WM_COMMAND, MAKEWPARAM(kFirstFunctionList + group, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

// A profile's display name as the program keeps it; empty when none is kept.
std::wstring StoredProfileName(int profile) {
  wchar_t name[64] = L"";
  DWORD size = sizeof(name);
  const std::wstring value = L"Profile #" + std::to_wstring(profile);
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Mirel", value.c_str(), RRF_RT_REG_SZ, nullptr,
                   name, &size) != ERROR_SUCCESS) {
    return L"";
  }
  return name;
}

bool Shown(HWND form, int id) { return IsWindowVisible(GetDlgItem(form, id)) != FALSE; }
bool Enabled(HWND form, int id) { return IsWindowEnabled(GetDlgItem(form, id)) != FALSE; }

using MainFormWindowTest = ProgramWindowTest;

// The profile panel: the big picture with the name area under it.
constexpr RECT kProfilePanel{12, 94, 212, 352};
// A point of the name area where a short name leaves the background.
constexpr POINT kNameBackground{53, 227};
constexpr RECT kNameRect{51, 225, 157, 242};

bool HasPixel(HWND window, COLORREF colour) {
  RECT client;
  GetClientRect(window, &client);
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      if (ScreenPixel(window, x, y) == colour) return true;
    }
  }
  return false;
}

bool LightPixelIn(HWND form, const RECT& rect) {
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (GetRValue(ScreenPixel(form, x, y)) > 150) return true;
    }
  }
  return false;
}

// Width of a hidden control as the template made it.
int WidthOf(HWND form, int id) {
  RECT rect;
  GetWindowRect(GetDlgItem(form, id), &rect);
  return rect.right - rect.left;
}

TEST_F(MainFormWindowTest, EveryEditionLoadsTheMouseAndShowsTheSettingsPage) {
  std::map<std::string, int> keyFieldWidths;
  for (const EditionCase& edition : kEditions) {
    if (PathFromEnvironment(edition.exeVariable).empty()) continue;
    CTestProcess program(PathFromEnvironment(edition.exeVariable));
    HWND form = StartOnSettingsPage(program);
    ASSERT_NE(form, nullptr) << edition.code;
    HWND frame = WaitForWindowWithControl(program.Id(), kFrameMinimise, 30s);
    ASSERT_NE(frame, nullptr) << edition.code;
    RECT rect;
    GetWindowRect(frame, &rect);
    EXPECT_EQ(rect.right - rect.left, 681) << edition.code;
    EXPECT_EQ(rect.bottom - rect.top, 720) << edition.code;
    // Centred across the screen and above a 30-pixel task bar.
    EXPECT_EQ(rect.left, GetSystemMetrics(SM_CXSCREEN) / 2 - 681 / 2) << edition.code;
    EXPECT_EQ(rect.top, (GetSystemMetrics(SM_CYSCREEN) - 30) / 2 - 720 / 2) << edition.code;
    // The standard profile shows first: fixed functions, no pencil.
    EXPECT_TRUE(WaitUntil([&] { return !Enabled(form, kFirstGroupTitle) && !Shown(form, kPencil); },
                          5s))
        << edition.code;
    keyFieldWidths[edition.code] = WidthOf(form, kFirstKeyField);
    Sleep(kPaintSettle);
    // Level 2's edits are read-only: grey text, the page seen around it.
    HWND readOnly = GetDlgItem(form, kLevel2XEdit);
    EXPECT_TRUE(HasPixel(readOnly, RGB(160, 160, 160))) << edition.code;
    EXPECT_FALSE(HasPixel(readOnly, RGB(87, 109, 115))) << edition.code;
    EXPECT_TRUE(SaveWindowScreenshot(frame, L"settings-page-" + Wide(edition.code) + L".bmp"));
    // No name on the standard profile: the picture's frame covers the area.
    EXPECT_TRUE(SaveClientScreenshot(form, kProfilePanel, L"name-area-standard-" + Wide(edition.code) + L".bmp"));
    EXPECT_EQ(ScreenPixel(form, kNameBackground.x, kNameBackground.y), RGB(22, 26, 28)) << edition.code;
    EXPECT_FALSE(LightPixelIn(form, kNameRect)) << edition.code;
    // A custom profile's name in light grey on the strip's colour.
    Click(form, kFirstTab + 1);
    EXPECT_TRUE(WaitUntil([&] { return Shown(form, kPencil); }, 5s)) << edition.code;
    Sleep(kPaintSettle);
    EXPECT_TRUE(SaveClientScreenshot(form, kProfilePanel, L"name-area-custom-" + Wide(edition.code) + L".bmp"));
    EXPECT_EQ(ScreenPixel(form, kNameBackground.x, kNameBackground.y), RGB(38, 44, 46)) << edition.code;
    EXPECT_TRUE(LightPixelIn(form, kNameRect)) << edition.code;
    PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(10s), 0u) << edition.code;
  }
  // The Hungarian edition's template is its own: narrower key fields make
  // room for its longer captions.
  if (keyFieldWidths.size() == std::size(kEditions)) {
    EXPECT_EQ(keyFieldWidths["zh-TW"], keyFieldWidths["zh-CN"]);
    EXPECT_LT(keyFieldWidths["hu"], keyFieldWidths["zh-TW"]);
  }
}

std::wstring ComboText(HWND combo, LRESULT item) {
  wchar_t text[260] = L"";
  if (item >= 0) SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
  return text;
}

// A picture file of one pixel.
void WriteBitmapFile(const std::wstring& path) {
  const unsigned char bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                 1,   0,   0,  0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0,
                                 0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0,
                                 0,   0,   255, 0};
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD done = 0;
  WriteFile(file, bytes, sizeof bytes, &done, nullptr);
  CloseHandle(file);
}

// The edit box's picture browse offers the picture kinds and all files,
// and opens again in the folder of the picture chosen before.
void BrowseForPicture(CTestProcess& program, HWND editPanel) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folderName = L"mirel-pictures-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring folder = std::wstring(temp) + folderName;
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring picture = folder + L"\\dot.bmp";
  WriteBitmapFile(picture);

  PostMessageW(GetDlgItem(editPanel, kPictureBrowse), BM_CLICK, 0, 0);
  HWND chooser = WaitForWindowWithControl(program.Id(), kOpenFileName, 10s);
  ASSERT_NE(chooser, nullptr);
  HWND filters = GetDlgItem(chooser, kOpenFileFilters);
  EXPECT_EQ(SendMessageW(filters, CB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(ComboText(filters, 4), L"All Files (*.*)");
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(chooser, L"picture-browse.bmp"));
  SendMessageW(GetDlgItem(chooser, kOpenFileName), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(picture.c_str()));
  PostMessageW(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(chooser); }, 10s));

  PostMessageW(GetDlgItem(editPanel, kPictureBrowse), BM_CLICK, 0, 0);
  chooser = WaitForWindowWithControl(program.Id(), kOpenFileName, 10s);
  ASSERT_NE(chooser, nullptr);
  HWND folders = GetDlgItem(chooser, kOpenFileFolders);
  EXPECT_EQ(ComboText(folders, SendMessageW(folders, CB_GETCURSEL, 0, 0)), folderName);
  PostMessageW(GetDlgItem(chooser, IDCANCEL), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(chooser); }, 10s));
  DeleteFileW(picture.c_str());
  RemoveDirectoryW(folder.c_str());
}

// The information button shows the four profile names in the mode
// switcher's box; the pencil edits the current profile's name. Each box
// locks the frame's title buttons while it is up.
TEST_F(MainFormWindowTest, TheInformationAndEditBoxesShowTheProfileNames) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);

  HWND frame = WaitForWindowWithControl(program.Id(), kFrameMinimise, 30s);
  ASSERT_NE(frame, nullptr);

  Click(form, kInformation);
  HWND box = WaitForWindowWithControl(program.Id(), kFirstModeText, 30s);
  HWND panel = WaitForWindowWithControl(program.Id(), IDOK, 30s);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(WindowTextOf(GetDlgItem(box, kFirstModeText)), L"一般");
  EXPECT_EQ(WindowTextOf(GetDlgItem(box, kFirstModeText + 1)), L"設定檔 1");
  EXPECT_FALSE(Enabled(frame, kFrameMinimise));
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(box, L"mode-switcher-box.bmp"));
  PostMessageW(GetDlgItem(panel, IDOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return Enabled(frame, kFrameMinimise); }, 30s));

  Click(form, kFirstTab + 1);
  EXPECT_TRUE(WaitUntil([&] { return Shown(form, kPencil); }, 30s));
  Click(form, kPencil);
  HWND editPanel = WaitForWindowWithControl(program.Id(), kProfileNameField, 30s);
  ASSERT_NE(editPanel, nullptr);
  EXPECT_EQ(EditText(GetDlgItem(editPanel, kProfileNameField)), L"設定檔 1");
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(GetWindow(editPanel, GW_OWNER), L"profile-edit-box.bmp"));
  BrowseForPicture(program, editPanel);
  PostMessageW(GetDlgItem(editPanel, IDCANCEL), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return Enabled(frame, kFrameMinimise); }, 30s));

  PostMessageW(frame, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(10s), 0u);
}

// The export box starts in the remembered folder with the profile's name;
// a typed name and OK write the profile file and its attachment there.
// The open-file dialog of import then brings them into profile 1, whose
// name becomes the exported one.
TEST_F(MainFormWindowTest, AnExportedProfileComesBackThroughImport) {
  MIREL_SKIP_UNLESS_BUILT("MIREL_EXE_ZH_TW");
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Mirel", L"User Library Path", REG_SZ,
                  folder_.c_str(), static_cast<DWORD>((folder_.size() + 1) * sizeof(wchar_t)));
  CTestProcess program(PathFromEnvironment("MIREL_EXE_ZH_TW"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  HWND frame = WaitForWindowWithControl(program.Id(), kFrameMinimise, 30s);

  Click(form, kExport);
  HWND panel = WaitForWindowWithControl(program.Id(), kProfileNameField, 20s);
  ASSERT_NE(panel, nullptr);
  HWND box = GetWindow(panel, GW_OWNER);
  HWND name = GetDlgItem(panel, kProfileNameField);
  EXPECT_EQ(EditText(name), L"一般");
  const std::wstring shownFolder =
      folder_.size() > 32 ? folder_.substr(0, 27) + L"..." : folder_;
  EXPECT_EQ(WindowTextOf(GetDlgItem(box, kBoxFolderText)), shownFolder);
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(box, L"export-box.bmp"));
  // The pointer over the folder shows it whole; a pointer that came while
  // the box was still being placed rests there again.
  std::vector<HWND> tips;
  for (int attempt = 0; attempt < 3 && tips.empty(); ++attempt) {
    HoverWindow(GetDlgItem(box, kBoxFolderText));
    tips = WaitForWindows(program.Id(), L"tooltips_class32", 10s);
  }
  EXPECT_FALSE(tips.empty()) << DescribeWindows(program.Id());
  if (!tips.empty()) SaveWindowScreenshot(tips.front(), L"export-box-folder-tip.bmp");
  SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"sniper"));
  PostMessageW(GetDlgItem(panel, IDOK), BM_CLICK, 0, 0);

  const std::wstring profileFile = folder_ + L"\\sniper.POF";
  const std::wstring attachment = folder_ + L"\\sniper.ATT";
  const auto exists = [](const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  };
  EXPECT_TRUE(WaitUntil([&] { return exists(profileFile) && exists(attachment); }, 30s));
  // The export names the file it wrote; its box waits for OK.
  HWND done = nullptr;
  EXPECT_TRUE(WaitUntil([&] {
    done = WaitForWindowWithControl(program.Id(), IDOK, 0s);
    return done != nullptr && done != panel;
  }, 30s)) << DescribeWindows(program.Id());
  if (done != nullptr && done != panel) {
    SaveWindowScreenshot(GetWindow(done, GW_OWNER), L"export-done-box.bmp");
    PostMessageW(GetDlgItem(done, IDOK), BM_CLICK, 0, 0);
  }
  EXPECT_TRUE(WaitUntil([&] { return Enabled(frame, kFrameMinimise); }, 30s));

  Click(form, kFirstTab + 1);
  EXPECT_TRUE(WaitUntil([&] { return Shown(form, kPencil); }, 30s));
  Click(form, kImport);
  HWND chooser = WaitForWindowWithControl(program.Id(), kOpenFileName, 30s);
  ASSERT_NE(chooser, nullptr);
  EXPECT_FALSE(Enabled(frame, kFrameMinimise));
  SendMessageW(GetDlgItem(chooser, kOpenFileName), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(profileFile.c_str()));
  PostMessageW(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([] { return StoredProfileName(1) == L"一般"; }, 20s));
  // The name arrives before the registers go to the mouse behind the
  // writing box; the program is left alone until that box is gone.
  // Some 800 registers, one per tick: a busy machine takes its time.
  WaitUntil([&] { return !Enabled(frame, kFrameMinimise); }, 2s);
  EXPECT_TRUE(WaitUntil([&] { return Enabled(frame, kFrameMinimise); }, 120s));

  PostMessageW(frame, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(10s), 0u);
  DeleteFileW(profileFile.c_str());
  DeleteFileW(attachment.c_str());
}

// A mouse that never answers: the window shows and keeps answering while
// the mouse is tried, then the no-mouse page offers its try-again, which
// tries again the same way.
TEST_F(MainFormWindowTest, AMouseThatDoesNotAnswerLeavesTheWindowAnswering) {
  SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE_FAULTS", L"fail-get=1000000");
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE_FAULTS", nullptr);
  ASSERT_FALSE(WaitForWindows(program.Id(), nullptr, 30s).empty());

  bool answered = true;
  HWND form = nullptr;
  auto noMousePage = [&] {
    answered = answered && AllWindowsAnswer(program.Id(), 5s);
    form = WaitForWindowWithControl(program.Id(), kTryAgain, 0ms);
    return form != nullptr;
  };
  ASSERT_TRUE(WaitUntil(noMousePage, 120s));
  EXPECT_TRUE(answered);
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(form, L"silent-mouse-no-mouse-page.bmp"));

  Click(form, kTryAgain);
  EXPECT_TRUE(WaitUntil([&] { return !Shown(form, kTryAgain); }, 20s));
  EXPECT_TRUE(WaitUntil(noMousePage, 120s));
  EXPECT_TRUE(answered);
  Click(form, kLeave);
  EXPECT_EQ(program.WaitForExit(10s), 0u);
}

// With two mice plugged in the program asks which one to use; the chosen
// one is loaded.
TEST_F(MainFormWindowTest, WithTwoMiceTheChosenOneIsLoaded) {
  const std::wstring second = folder_ + L"\\second.state";
  SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE_SECOND", second.c_str());
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE_SECOND", nullptr);
  HWND dialog = WaitForWindowWithControl(program.Id(), kDeviceCombo, 20s);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(WindowTextOf(dialog), L"Orvo Gaming Mouse: Mirel");
  HWND combo = GetDlgItem(dialog, kDeviceCombo);
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(dialog, L"device-selection.bmp"));
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kDeviceCombo, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);

  HWND form = WaitForWindowWithControl(program.Id(), kFirstTab, 30s);
  ASSERT_NE(form, nullptr);
  HWND frame = WaitForWindowWithControl(program.Id(), kFrameMinimise, 30s);
  PostMessageW(frame, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(10s), 0u);
  DeleteFileW(second.c_str());
}

// Profile 2, button group 1: its function becomes the left button; done
// asks whether to apply, and applying writes the choice and makes
// profile 2 the mouse's active profile before the program ends.
TEST_F(MainFormWindowTest, AChoiceOnAProfileTabReachesTheMouseThroughDone) {
  CTestProcess program(PathFromEnvironment("MIREL_EXE"));
  HWND form = StartOnSettingsPage(program);
  ASSERT_NE(form, nullptr);
  HWND frame = WaitForWindowWithControl(program.Id(), kFrameMinimise, 30s);

  Click(form, kFirstTab + 2);
  EXPECT_TRUE(WaitUntil([&] { return Shown(form, kPencil); }, 30s));
  EXPECT_TRUE(Enabled(form, kFirstGroupTitle + 1));
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(frame, L"settings-page-profile-2.bmp"));

  Click(form, kFirstGroupTitle + 1);
  HWND list = GetDlgItem(form, kFirstFunctionList + 1);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(list) != FALSE; }, 30s));
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(frame, L"settings-page-function-list.bmp"));
  Choose(form, 1, 0);
  EXPECT_TRUE(WaitUntil([&] { return Enabled(form, kApply); }, 30s));

  // The keyboard, macro and script functions show their own controls.
  Choose(form, 2, kKeyboardItem);
  Choose(form, 3, kMacroItem);
  Choose(form, 4, kFirstScriptItem);
  EXPECT_TRUE(WaitUntil([&] { return Shown(form, kFirstKeyField + 2); }, 30s));
  EXPECT_TRUE(WaitUntil([&] { return Shown(form, kFirstMacro + 3); }, 30s));
  EXPECT_TRUE(WaitUntil([&] { return Shown(form, kFirstScript + 4); }, 30s));
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(frame, L"settings-page-group-modes.bmp"));

  Click(form, kDone);
  HWND panel = WaitForWindowWithControl(program.Id(), IDOK, 30s);
  ASSERT_NE(panel, nullptr) << "no question whether to apply";
  Sleep(kPaintSettle);
  EXPECT_TRUE(SaveWindowScreenshot(GetWindow(panel, GW_OWNER), L"apply-question.bmp"));
  PostMessageW(GetDlgItem(panel, IDOK), BM_CLICK, 0, 0);
  ASSERT_EQ(program.WaitForExit(20s), 0u);

  const std::optional<RegisterImage> mouse = MouseState();
  ASSERT_TRUE(mouse.has_value());
  EXPECT_EQ((*mouse)[FunctionCodeRegister(2, 1)], 1);
  EXPECT_EQ((*mouse)[ParameterRegister(2, 1, 0)], 0x01);
  EXPECT_EQ((*mouse)[kProfileRegister] & 3, 2);
  EXPECT_EQ((*mouse)[FunctionCodeRegister(2, 2)], 2);
  EXPECT_EQ((*mouse)[FunctionCodeRegister(2, 3)], 6);
  EXPECT_EQ((*mouse)[FunctionCodeRegister(2, 4)], 7);
}

}  // namespace
