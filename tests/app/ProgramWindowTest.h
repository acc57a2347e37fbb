// The fixture of the window tests that start the real Mirel.exe: a
// virtual mouse kept in a state file of the test's own folder, a first
// start on the standard profile, and what the mouse holds afterwards.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "sim/StateFile.h"
#include "tests/support/WindowsTestSupportWin32.h"

// Each edition's Mirel.exe, named by the test's environment.
struct EditionCase {
  const char* code;
  const char* exeVariable;
};

inline constexpr EditionCase kEditions[] = {
    {"zh-TW", "MIREL_EXE_ZH_TW"}, {"zh-CN", "MIREL_EXE_ZH_CN"}, {"hu", "MIREL_EXE_HU"}};

inline std::wstring Wide(const char* text) { return std::wstring(text, text + std::strlen(text)); }

class ProgramWindowTest : public ::testing::Test {
 public:
  static constexpr int kFirstTab = 1011;
  static constexpr int kFrameMinimise = 1001;

 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"mirel-form-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    statePath_ = folder_ + L"\\mouse.state";
    // Wine gives out the same process ids in every session, so the folder
    // may be a killed test's, with its mouse still in it.
    DeleteFileW(statePath_.c_str());
    SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE", statePath_.c_str());
    // Every run starts as a first start: on the standard profile.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Mirel", L"AP Startup Profile");
  }
  void TearDown() override {
    if (!dataFolder_.empty()) {
      RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Mirel", L"Path");
      DeleteFileW((dataFolder_ + L"\\WriteJournal.txt").c_str());
      for (const wchar_t* sub : {L"\\Images", L"\\Library", L""})
        RemoveDirectoryW((dataFolder_ + sub).c_str());
    }
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Mirel", L"User Library Path");
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Mirel", L"Profile #1");
    SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE", nullptr);
    DeleteFileW(statePath_.c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  // Gives the program a data folder of the test's own, where the journal
  // of a write cut off stays for the next start; it goes with the test.
  void UseOwnDataFolder() {
    dataFolder_ = folder_ + L"\\data";
    CreateDirectoryW(dataFolder_.c_str(), nullptr);
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Mirel", L"Path", REG_SZ, dataFolder_.c_str(),
                    static_cast<DWORD>((dataFolder_.size() + 1) * sizeof(wchar_t)));
  }

  // Starts an edition and waits for its settings page in both windows: the
  // form's first tab and the frame's minimise button (settings page only).
  // Returns the form window.
  HWND StartOnSettingsPage(CTestProcess& program) {
    if (!program.Started()) {
      ADD_FAILURE() << "the program was not started, error " << program.StartError();
      return nullptr;
    }
    constexpr auto kLimit = std::chrono::seconds(60);
    HWND form = WaitForWindowWithControl(program.Id(), kFirstTab, kLimit);
    if (form != nullptr && WaitForWindowWithControl(program.Id(), kFrameMinimise, kLimit)) {
      return form;
    }
    ADD_FAILURE() << "the settings page did not show; "
                  << (program.Running() ? "" : "the program ended with exit code " +
                                                   std::to_string(program.WaitForExit({})) + "; ")
                  << DescribeWindows(program.Id()) << "; screenshots: no-settings-page-*.bmp";
    int shot = 0;
    for (HWND window : WaitForWindows(program.Id(), nullptr, std::chrono::milliseconds(0))) {
      SaveWindowScreenshot(window, L"no-settings-page-" + std::to_wstring(++shot) + L".bmp");
    }
    return nullptr;
  }

  std::optional<RegisterImage> MouseState() const { return MouseState(statePath_); }
  // The registers of the virtual mouse kept in the state file `path`.
  static std::optional<RegisterImage> MouseState(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    std::string reason;
    return DecodeStateFile(bytes, reason);
  }

  // The mouse the program will find: its registers as `image` holds them.
  void PutMouseState(const RegisterImage& image) const {
    const std::vector<std::uint8_t> bytes = EncodeStateFile(image);
    std::ofstream file(std::filesystem::path(statePath_), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  std::wstring folder_;
  std::wstring statePath_;
  std::wstring dataFolder_;  // empty: the program's usual one
};

// True when every window the program shows answers a message within
// `limit`: a window whose thread is held in a device exchange does not.
inline bool AllWindowsAnswer(DWORD processId, std::chrono::milliseconds limit) {
  for (HWND window : WaitForWindows(processId, nullptr, std::chrono::milliseconds(0))) {
    DWORD_PTR result = 0;
    if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG,
                            static_cast<UINT>(limit.count()), &result) == 0) {
      return false;
    }
  }
  return true;
}

// The texts of a box's static controls, one after another.
inline std::wstring StaticTexts(HWND box) {
  std::wstring texts;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if (ClassNameOf(child) == L"Static") texts += WindowTextOf(child);
  return texts;
}

// A standard message box of the program that says `text`; null when none does.
inline HWND BoxSaying(DWORD program, const std::wstring& text) {
  for (HWND box : WaitForWindows(program, L"#32770", std::chrono::milliseconds(0)))
    if (StaticTexts(box) == text) return box;
  return nullptr;
}

inline HWND WaitForBoxSaying(DWORD program, const std::wstring& text) {
  HWND found = nullptr;
  WaitUntil([&] { return (found = BoxSaying(program, text)) != nullptr; }, std::chrono::seconds(60));
  return found;
}

// Answers a standard message box with a posted click on its OK: real
// clicks on the load-failed box were lost in one full run (the box not yet
// painted, every click going by), which is still being looked into.
inline void Acknowledge(HWND box) {
  PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, std::chrono::seconds(60)));
}

// What a click on a control of `window` tells it.
inline void Click(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}
