// Runs each edition's installer under Wine as a user without administrator
// rights would, silently: it must put the program into the user's own
// programs folder with a Start-menu shortcut and an entry in the list of
// installed programs, the installed program must reach its settings page
// against a virtual mouse, and the silent uninstall must take all of that
// away again, with the ".POF" association the program wrote, while keeping
// the user's settings and profile folders. The
// uninstaller finishes in a copy of itself after it has returned, so every
// installer run is waited for as a whole process tree.
#include <gtest/gtest.h>

#include <shlobj.h>
#include <shobjidl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ProcessTreeWin32.h"
#include "tests/support/WindowsTestSupportWin32.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Mirel";
constexpr wchar_t kSettingsKey[] = L"Software\\Mirel";
constexpr wchar_t kMarkerValue[] = L"Installer Test Marker";
constexpr wchar_t kMutexName[] = L"Orvo Gaming Mouse: Mirel";
constexpr wchar_t kExtensionKey[] = L".POF";
constexpr wchar_t kProgIdKey[] = L"Mirel_Files";
constexpr wchar_t kOpenCommandKey[] = L"Mirel_Files\\shell\\open\\command";
constexpr wchar_t kFileExtsKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.POF";
constexpr std::uintmax_t kInstallerBudget = 8 * 1024 * 1024;
// The settings page by its first profile tab; the frame by its minimise button.
constexpr int kFirstTab = 1011;
constexpr int kFrameMinimise = 1001;
// An installer run on a busy machine: generous, it only bounds a hang.
constexpr auto kRunLimit = 120s;

struct EditionCase {
  const char* code;
  const char* installerVariable;
  const char* exeVariable;
  const wchar_t* productName;
};

const EditionCase kEditions[] = {
    {"zh_TW", "MIREL_INSTALLER_ZH_TW", "MIREL_EXE_ZH_TW", L"Orvo 遊戲滑鼠 Mirel"},
    {"zh_CN", "MIREL_INSTALLER_ZH_CN", "MIREL_EXE_ZH_CN", L"Orvo 游戏鼠标 Mirel"},
    {"hu", "MIREL_INSTALLER_HU", "MIREL_EXE_HU", L"Orvo Mirel játékegér"},
};

void PrintTo(const EditionCase& edition, std::ostream* out) { *out << edition.code; }

std::wstring Wide(const char* text) { return std::wstring(text, text + strlen(text)); }

fs::path KnownFolder(REFKNOWNFOLDERID id) {
  wchar_t* path = nullptr;
  fs::path folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) folder = path;
  CoTaskMemFree(path);
  return folder;
}

std::optional<std::wstring> RegistryString(HKEY root, const wchar_t* key, const wchar_t* name) {
  wchar_t text[1024] = L"";
  DWORD size = sizeof(text);
  if (RegGetValueW(root, key, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return text;
}

std::optional<std::wstring> UserString(const wchar_t* key, const wchar_t* name) {
  return RegistryString(HKEY_CURRENT_USER, key, name);
}

// The command the shell runs to open a profile file, when there is one.
std::optional<std::wstring> ProfileFileCommand() {
  return RegistryString(HKEY_CLASSES_ROOT, kOpenCommandKey, nullptr);
}

void SetClassesString(const wchar_t* key, const std::wstring& text) {
  RegSetKeyValueW(HKEY_CLASSES_ROOT, key, nullptr, REG_SZ, text.c_str(),
                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

std::optional<DWORD> UserDword(const wchar_t* key, const wchar_t* name) {
  DWORD value = 0;
  DWORD size = sizeof(value);
  if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

bool KeyExists(const wchar_t* key, HKEY root = HKEY_CURRENT_USER) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

// No association of profile files is left from an earlier test.
void RemoveProfileFileAssociation() {
  RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgIdKey);
  RegDeleteTreeW(HKEY_CLASSES_ROOT, kExtensionKey);
  RegDeleteTreeW(HKEY_CURRENT_USER, kFileExtsKey);
}

void SetUserString(const wchar_t* key, const wchar_t* name, const std::wstring& text) {
  RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_SZ, text.c_str(),
                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

std::vector<char> FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Where a shell link points; empty when it cannot be read.
std::wstring ShortcutTarget(const fs::path& link) {
  std::wstring target;
  IShellLinkW* shellLink = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shellLink)))) {
    return target;
  }
  IPersistFile* file = nullptr;
  if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    wchar_t path[MAX_PATH] = L"";
    if (SUCCEEDED(file->Load(link.c_str(), STGM_READ)) &&
        SUCCEEDED(shellLink->GetPath(path, MAX_PATH, nullptr, 0))) {
      target = path;
    }
    file->Release();
  }
  shellLink->Release();
  return target;
}

bool MutexExists() {
  HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, kMutexName);
  if (mutex == nullptr) return false;
  CloseHandle(mutex);
  return true;
}

// Runs an installer or uninstaller to its end, its helpers included; its
// exit code, or STILL_ACTIVE when it did not end in time.
DWORD RunToEnd(const fs::path& exe, const std::wstring& arguments) {
  CProcessTree run(exe.wstring(), arguments);
  if (!run.Started() || !run.WaitForAllToEnd(kRunLimit)) return STILL_ACTIVE;
  return run.ExitCode();
}

class InstallerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    programFolder_ = KnownFolder(FOLDERID_LocalAppData) / L"Programs" / L"Mirel";
    shortcut_ = KnownFolder(FOLDERID_Programs) / L"Orvo Mirel.lnk";
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = fs::path(temp) / (L"mirel-installer-" + std::to_wstring(GetCurrentProcessId()));
    fs::create_directories(folder_);
    // The program's data folder and a setting of the user's, both in places
    // of this test's own.
    dataFolder_ = folder_ / L"data";
    fs::create_directories(dataFolder_);
    SetUserString(kSettingsKey, L"Path", dataFolder_.wstring());
    SetUserString(kSettingsKey, kMarkerValue, L"kept");
    SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE", (folder_ / L"mouse.state").c_str());
    RemoveProfileFileAssociation();
  }

  void TearDown() override {
    // A test that stopped half-way leaves no installation behind.
    if (fs::exists(Uninstaller())) RunToEnd(Uninstaller(), L"/S");
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Path");
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Refused Path");
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, kMarkerValue);
    SetEnvironmentVariableW(L"MIREL_VIRTUAL_MOUSE", nullptr);
    RemoveProfileFileAssociation();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    CoUninitialize();
  }

  fs::path Installed(const wchar_t* name) const { return programFolder_ / name; }
  fs::path Uninstaller() const { return Installed(L"Uninstall.exe"); }

  // Installs silently into the default folder; whether it succeeded.
  bool Install(const std::wstring& installer) {
    return RunToEnd(installer, L"/S") == 0 && fs::exists(Installed(L"Mirel.exe"));
  }

  // Installs the first edition built, with the program's folders in the
  // data folder, a profile in its Library, and a file of the user's own.
  void InstallWithUserData();

  // Success, or what the uninstall left behind.
  ::testing::AssertionResult NothingInstalledLeft() const {
    std::wstring left;
    std::error_code ignored;
    if (fs::exists(programFolder_)) {
      left += L" the program folder:";
      for (const auto& entry : fs::directory_iterator(programFolder_, ignored))
        left += L" " + entry.path().filename().wstring();
    }
    if (KeyExists(kUninstallKey)) left += L" the uninstall entry";
    if (fs::exists(shortcut_)) left += L" the shortcut";
    if (left.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "left behind:" << left;
  }

  fs::path programFolder_;
  fs::path shortcut_;
  fs::path folder_;
  fs::path dataFolder_;
};

const EditionCase* FirstBuiltEdition() {
  for (const EditionCase& edition : kEditions) {
    if (!PathFromEnvironment(edition.installerVariable).empty()) return &edition;
  }
  return nullptr;
}

void InstallerWindowTest::InstallWithUserData() {
  const EditionCase* edition = FirstBuiltEdition();
  ASSERT_NE(edition, nullptr);
  ASSERT_TRUE(Install(PathFromEnvironment(edition->installerVariable)));
  fs::create_directories(dataFolder_ / L"Images");
  fs::create_directories(dataFolder_ / L"Library");
  std::ofstream(dataFolder_ / L"Library" / L"game.pof") << "profile";
  std::ofstream(dataFolder_ / L"notes.txt") << "the user's own";
}

TEST_F(InstallerWindowTest, EveryInstallerFitsItsBudget) {
  for (const EditionCase& edition : kEditions) {
    const std::wstring installer = PathFromEnvironment(edition.installerVariable);
    if (installer.empty()) continue;
    EXPECT_LE(fs::file_size(installer), kInstallerBudget) << edition.code;
  }
}

class InstallerEditionTest : public InstallerWindowTest,
                             public ::testing::WithParamInterface<EditionCase> {};

TEST_P(InstallerEditionTest, InstallsRunsAndUninstallsKeepingTheSettings) {
  const EditionCase& edition = GetParam();
  const std::wstring installer = PathFromEnvironment(edition.installerVariable);
  if (installer.empty()) GTEST_SKIP() << "edition not built";

  ASSERT_TRUE(Install(installer));
  EXPECT_EQ(FileBytes(Installed(L"Mirel.exe")),
            FileBytes(PathFromEnvironment(edition.exeVariable)));
  EXPECT_EQ(FileBytes(Installed(L"MirelHook.dll")),
            FileBytes(PathFromEnvironment("MIREL_HOOK_DLL")));

  const std::wstring uninstaller = L"\"" + Uninstaller().wstring() + L"\"";
  EXPECT_EQ(UserString(kUninstallKey, L"DisplayName"), edition.productName);
  EXPECT_EQ(UserString(kUninstallKey, L"DisplayVersion"), Wide(std::getenv("MIREL_VERSION")));
  EXPECT_EQ(UserString(kUninstallKey, L"Publisher"), L"Orvo");
  EXPECT_EQ(UserString(kUninstallKey, L"DisplayIcon"), Installed(L"Mirel.exe").wstring() + L",0");
  EXPECT_EQ(UserString(kUninstallKey, L"InstallLocation"), programFolder_.wstring());
  EXPECT_EQ(UserString(kUninstallKey, L"UninstallString"), uninstaller);
  EXPECT_EQ(UserString(kUninstallKey, L"QuietUninstallString"), uninstaller + L" /S");
  const std::uintmax_t programKb =
      (fs::file_size(Installed(L"Mirel.exe")) + fs::file_size(Installed(L"MirelHook.dll"))) / 1024;
  EXPECT_GE(UserDword(kUninstallKey, L"EstimatedSize").value_or(0), programKb);

  // The Start-menu shortcut starts the installed program, which reaches
  // its settings page and so has made its data folders.
  const std::wstring target = ShortcutTarget(shortcut_);
  ASSERT_EQ(fs::path(target), Installed(L"Mirel.exe"));
  {
    CProcessTree program(target);
    HWND form = WaitForWindowWithControl(program.Id(), kFirstTab, 60s);
    ASSERT_NE(form, nullptr) << "the installed program shows no settings page";
    Sleep(1500);  // let the page finish painting before the screenshot
    HWND frame = WaitForWindowWithControl(program.Id(), kFrameMinimise, 5s);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(SaveWindowScreenshot(frame, L"installed-" + Wide(edition.code) + L".bmp"));
    PostMessageW(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program.WaitForAllToEnd(30s));
    EXPECT_EQ(program.ExitCode(), 0u);
  }
  ASSERT_TRUE(fs::exists(dataFolder_ / L"Library"));
  EXPECT_EQ(ProfileFileCommand(), L"\"" + Installed(L"Mirel.exe").wstring() + L"\" \"%1\"");
  EXPECT_EQ(UserString(kFileExtsKey, L"Application"), L"Mirel.exe");

  EXPECT_EQ(RunToEnd(Uninstaller(), L"/S"), 0u);
  EXPECT_TRUE(NothingInstalledLeft());
  EXPECT_FALSE(KeyExists(kProgIdKey, HKEY_CLASSES_ROOT));
  EXPECT_FALSE(KeyExists(kExtensionKey, HKEY_CLASSES_ROOT));
  EXPECT_FALSE(KeyExists(kFileExtsKey));
  EXPECT_EQ(UserString(kSettingsKey, kMarkerValue), L"kept");
  EXPECT_TRUE(fs::exists(dataFolder_ / L"Library"));
  EXPECT_TRUE(fs::exists(dataFolder_ / L"Images"));
}

INSTANTIATE_TEST_SUITE_P(Editions, InstallerEditionTest, ::testing::ValuesIn(kEditions),
                         [](const auto& edition) { return std::string(edition.param.code); });

// Files of a running program cannot be replaced or taken away: install
// and uninstall wait for the user, or when silent end with nothing changed.
TEST_F(InstallerWindowTest, WhileTheProgramRunsSilentRunsLeaveItAlone) {
  const EditionCase* edition = FirstBuiltEdition();
  ASSERT_NE(edition, nullptr);
  const std::wstring installer = PathFromEnvironment(edition->installerVariable);
  ASSERT_TRUE(Install(installer));
  {
    CProcessTree program(Installed(L"Mirel.exe").wstring());
    ASSERT_TRUE(WaitUntil(MutexExists, 60s));
    EXPECT_EQ(RunToEnd(installer, L"/S"), 2u);
    EXPECT_EQ(RunToEnd(Uninstaller(), L"/S"), 0u);
    EXPECT_TRUE(fs::exists(Installed(L"Mirel.exe")));
    EXPECT_TRUE(fs::exists(Installed(L"MirelHook.dll")));
    EXPECT_TRUE(fs::exists(Uninstaller()));
    EXPECT_TRUE(KeyExists(kUninstallKey));
    EXPECT_TRUE(fs::exists(shortcut_));
  }
  EXPECT_EQ(RunToEnd(Uninstaller(), L"/S"), 0u);
  EXPECT_TRUE(NothingInstalledLeft());
}

// The uninstall finishes in a copy of the uninstaller while the one it was
// started as ends; on a busy machine that one may still hold its file when
// the copy comes to delete it. Here the test holds the file instead, a
// while past the moment the copy reaches it.
TEST_F(InstallerWindowTest, AnUninstallerStillInUseForAMomentIsRemovedToo) {
  const EditionCase* edition = FirstBuiltEdition();
  ASSERT_NE(edition, nullptr);
  ASSERT_TRUE(Install(PathFromEnvironment(edition->installerVariable)));
  HANDLE held = CreateFileW(Uninstaller().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  CProcessTree run(Uninstaller().wstring(), L"/S");
  ASSERT_TRUE(run.Started());
  // The entry goes just before the uninstaller's own file.
  EXPECT_TRUE(WaitUntil([] { return !KeyExists(kUninstallKey); }, kRunLimit));
  Sleep(1000);  // the hold: not a wait for a condition
  CloseHandle(held);
  ASSERT_TRUE(run.WaitForAllToEnd(kRunLimit));
  EXPECT_EQ(run.ExitCode(), 0u);
  EXPECT_TRUE(NothingInstalledLeft());
}

// An association of profile files that another installation of the
// program has taken over since is left to it.
TEST_F(InstallerWindowTest, AnAssociationTakenOverByAnotherInstallationStays) {
  const EditionCase* edition = FirstBuiltEdition();
  ASSERT_NE(edition, nullptr);
  ASSERT_TRUE(Install(PathFromEnvironment(edition->installerVariable)));
  const std::wstring elsewhere = L"\"D:\\Other\\Mirel.exe\" \"%1\"";
  SetClassesString(kExtensionKey, kProgIdKey);
  SetClassesString(kOpenCommandKey, elsewhere);

  EXPECT_EQ(RunToEnd(Uninstaller(), L"/S"), 0u);
  EXPECT_TRUE(NothingInstalledLeft());
  EXPECT_EQ(ProfileFileCommand(), elsewhere);
  EXPECT_EQ(RegistryString(HKEY_CLASSES_ROOT, kExtensionKey, nullptr), kProgIdKey);
}

// Asked to, the uninstall removes the settings and the program's own
// folders in the data folder, but nothing else the user keeps there.
TEST_F(InstallerWindowTest, RemovingTheUserDataKeepsOtherFilesOfTheDataFolder) {
  InstallWithUserData();
  if (HasFatalFailure()) return;

  EXPECT_EQ(RunToEnd(Uninstaller(), L"/S /REMOVEUSERDATA"), 0u);
  EXPECT_TRUE(NothingInstalledLeft());
  EXPECT_FALSE(KeyExists(kSettingsKey));
  EXPECT_FALSE(fs::exists(dataFolder_ / L"Images"));
  EXPECT_FALSE(fs::exists(dataFolder_ / L"Library"));
  EXPECT_TRUE(fs::exists(dataFolder_ / L"notes.txt"));
}

// A "Path" the program refused and noted (here one climbing out of the
// folder it names with "..") is not the data folder: the user data it
// would reach stays, as the program never used it.
TEST_F(InstallerWindowTest, RemovingTheUserDataLeavesARefusedPathAlone) {
  InstallWithUserData();
  if (HasFatalFailure()) return;
  fs::create_directories(dataFolder_ / L"inner");
  const std::wstring climbing = (dataFolder_ / L"inner").wstring() + L"\\..";
  SetUserString(kSettingsKey, L"Path", climbing);
  SetUserString(kSettingsKey, L"Refused Path", climbing);

  EXPECT_EQ(RunToEnd(Uninstaller(), L"/S /REMOVEUSERDATA"), 0u);
  EXPECT_TRUE(NothingInstalledLeft());
  EXPECT_TRUE(fs::exists(dataFolder_ / L"Library" / L"game.pof"));
  EXPECT_TRUE(fs::exists(dataFolder_ / L"Images"));
}

}  // namespace
