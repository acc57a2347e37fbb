// A copy of the real Mirel.exe in a folder where each system library it
// loads at run time is planted under that library's name: the libraries
// Windows does not always take from its own folder, msimg32, which the
// program no longer uses, and those Wine's own libraries load by name
// (version, imm32 and shlwapi at start, propsys and windowscodecs with
// GDI+). The program must start, load its virtual mouse, show the
// settings page and open the file dialog of the import having run none
// of the planted code.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/WindowsTestSupportWin32.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kFrameMinimise = 1001;
constexpr int kImport = 1006;
constexpr int kFirstTab = 1011;
// The file-name box of the system's open-file dialog.
constexpr int kOpenFileName = 1148;
const wchar_t* const kPlanted[] = {L"msimg32.dll",  L"comctl32.dll", L"gdiplus.dll",
                                   L"comdlg32.dll", L"winmm.dll",    L"version.dll",
                                   L"imm32.dll",    L"shlwapi.dll",  L"propsys.dll",
                                   L"windowscodecs.dll"};

fs::path Marker(const fs::path& library) { return fs::path(library.wstring() + L".loaded"); }

// The planted libraries that were loaded.
std::vector<std::string> PlantedMarks(const fs::path& folder) {
  std::vector<std::string> loaded;
  for (const wchar_t* name : kPlanted) {
    if (fs::exists(Marker(folder / name))) loaded.push_back(fs::path(name).string());
  }
  return loaded;
}

bool Enabled(HWND window, int id) { return IsWindowEnabled(GetDlgItem(window, id)) != FALSE; }

void Click(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// The copy's own name, so that what is set for it touches no other program.
constexpr wchar_t kCopyName[] = L"MirelPlanted.exe";
constexpr wchar_t kWineOverrides[] = L"Software\\Wine\\AppDefaults\\MirelPlanted.exe\\DllOverrides";

// Under Wine its own libraries come first whatever lies beside a program;
// preferring the planted ones for the copy makes Wine search as Windows
// does, where a library found beside the program is the one loaded.
void PreferPlantedLibraries(bool prefer) {
  for (const wchar_t* name : kPlanted) {
    const std::wstring library = fs::path(name).stem().wstring();
    if (prefer) {
      RegSetKeyValueW(HKEY_CURRENT_USER, kWineOverrides, library.c_str(), REG_SZ,
                      L"native,builtin", sizeof(L"native,builtin"));
    } else {
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kWineOverrides, library.c_str());
    }
  }
}

class PlantedLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = fs::path(temp) / (L"mirel-planted-" + std::to_wstring(GetCurrentProcessId()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE", nullptr);
    PreferPlantedLibraries(false);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path folder_;
};

// The planted library marks a load: loaded here by its path, it does.
TEST_F(PlantedLibraries, APlantedLibraryMarksItsLoad) {
  const fs::path planted = folder_ / L"probe.dll";
  fs::copy_file(PathFromEnvironment("MIREL_PLANTED_DLL"), planted);
  HMODULE module = LoadLibraryW(planted.c_str());
  ASSERT_NE(module, nullptr);
  FreeLibrary(module);
  EXPECT_TRUE(fs::exists(Marker(planted)));
}

TEST_F(PlantedLibraries, TheProgramLoadsNoneOfThem) {
  const fs::path program(PathFromEnvironment("MIREL_EXE"));
  fs::copy_file(program, folder_ / kCopyName);
  fs::copy_file(program.parent_path() / L"MirelHook.dll", folder_ / L"MirelHook.dll");
  for (const wchar_t* name : kPlanted)
    fs::copy_file(PathFromEnvironment("MIREL_PLANTED_DLL"), folder_ / name);
  SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE", (folder_ / L"mouse.state").c_str());
  PreferPlantedLibraries(true);

  CTestProcess copy((folder_ / kCopyName).wstring());
  ASSERT_TRUE(copy.Started());
  // A planted library that was loaded ends the wait at once.
  HWND form = nullptr;
  WaitUntil([&] {
    form = WaitForWindowWithControl(copy.Id(), kFirstTab, 0s);
    return form != nullptr || !copy.Running() || !PlantedMarks(folder_).empty();
  }, 60s);
  EXPECT_EQ(PlantedMarks(folder_), std::vector<std::string>{});
  ASSERT_NE(form, nullptr);
  HWND frame = WaitForWindowWithControl(copy.Id(), kFrameMinimise, 30s);
  ASSERT_NE(frame, nullptr);
  Click(form, kFirstTab + 1);
  Click(form, kImport);
  HWND chooser = WaitForWindowWithControl(copy.Id(), kOpenFileName, 30s);
  ASSERT_NE(chooser, nullptr);
  PostMessageW(GetDlgItem(chooser, IDCANCEL), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return Enabled(frame, kFrameMinimise); }, 30s));

  EXPECT_EQ(PlantedMarks(folder_), std::vector<std::string>{});
  PostMessageW(frame, WM_CLOSE, 0, 0);
  EXPECT_EQ(copy.WaitForExit(30s), 0u);
}

}  // namespace
