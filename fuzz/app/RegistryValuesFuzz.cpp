// The program's registry values can hold anything another program or a
// user put there: strings of any length and content, numbers, values of
// another type. Whatever they hold, the startup profile is a profile, the
// data folders and the last export folder fit a path buffer, the data
// folder never climbs out of the folder it names with "..", the profile
// names fit theirs, a picture is a plain file name in the Images folder,
// and the shell and device values are read, compared and rewritten
// without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "app/DataFolders.h"
#include "app/DeviceDescription.h"
#include "app/FileAssociation.h"
#include "app/MemorySettingsStore.h"
#include "app/ProfileLooks.h"
#include "app/ProgramValues.h"
#include "fuzz/FuzzInput.h"
#include "tests/app/FakeFileSystem.h"
#include "tests/app/FakeProfileLooksView.h"
#include "tests/app/FakeShell.h"

namespace {

struct Value {
  RegistryRoot root;
  std::wstring key;
  std::wstring name;
};

std::vector<Value> ValuesToFill() {
  const RegistryRoot user = RegistryRoot::CurrentUser;
  std::vector<Value> values;
  for (const wchar_t* name : {L"Path", kStartupProfileValue, kUserLibraryPathValue,
                              kWithTimingValue, kProcessHandleValue})
    values.push_back({user, kProgramKey, name});
  for (int p = 0; p < 4; ++p) {
    values.push_back({user, kProgramKey, ProfileNameValue(p)});
    values.push_back({user, kProgramKey, ProfilePictureValue(p)});
  }
  values.push_back({RegistryRoot::ClassesRoot, kProfileFileExtensionKey, L""});
  values.push_back({RegistryRoot::ClassesRoot, kOpenCommandKey, L""});
  for (const wchar_t* instance : {L"\\0000", L"\\0001"})
    values.push_back({RegistryRoot::LocalMachine, kMouseInterfaceKey + std::wstring(instance), L"DeviceDesc"});
  return values;
}

// Each value: absent, a number, a string or binary data, by one byte.
void Fill(FuzzInput& in, CMemorySettingsStore& store) {
  for (const Value& v : ValuesToFill()) {
    const std::uint8_t kind = in.Byte() % 4;
    if (kind == 0) continue;
    store.CreateKey(v.root, v.key);
    if (kind == 1) store.WriteDword(v.root, v.key, v.name, in.Number() | (in.Number() << 16));
    if (kind == 2) store.WriteString(v.root, v.key, v.name, in.WideText(1100));
    if (kind == 3) store.PutBinary(v.root, v.key, v.name, {in.Byte(), in.Byte()});
  }
}

void Check(bool condition) {
  if (!condition) std::abort();
}

bool HasParentSegment(const std::wstring& path) {
  std::size_t start = 0;
  for (std::size_t end = 0; end <= path.size(); ++end) {
    if (end < path.size() && path[end] != L'\\' && path[end] != L'/') continue;
    if (path.compare(start, end - start, L"..") == 0) return true;
    start = end + 1;
  }
  return false;
}

void CheckLooks(CProfileLooks& looks, const CDataFolders& folders) {
  for (int p = 0; p < 4; ++p) {
    const std::wstring name = looks.Name(p);
    Check(name.size() < kProfileNameCapacity);
    const std::wstring path = looks.GetProfilePicturePath(p);
    Check(FitsPathBuffer(path));
    const std::wstring picture = looks.PictureName(p);
    Check(picture.empty() || IsValidPictureName(picture));
    if (!picture.empty()) Check(path == folders.ImagesFolder() + L"\\" + picture);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(std::span(data, size));
  CMemorySettingsStore store;
  Fill(in, store);
  CRegistryStore registry(store);
  FakeFileSystem files;
  FakeShell shell;
  FakeProfileLooksView view;

  CProgramValues values(registry);
  const int startup = values.ReadStartupProfile();
  Check(startup >= 0 && startup <= 3);
  values.ReadOption(kWithTimingValue);
  CDataFolders folders;
  folders.SetupDataFolders(registry, files, shell);
  Check(FitsPathBuffer(folders.LibraryFolder()));
  Check(!HasParentSegment(folders.DataFolder()));
  Check(FitsPathBuffer(values.ReadUserLibraryPath(folders.LibraryFolder())));

  CProfileLooks looks(registry, folders, files, view);
  looks.LoadProfileNames();
  looks.SnapshotProfileLooks();
  looks.ApplyProfileLooks();
  CheckLooks(looks, folders);
  for (int p = 1; p < 4; ++p) looks.RevertProfileLooks(p);
  CheckLooks(looks, folders);

  CFileAssociation(registry, shell).EnsureFileAssociation();
  PatchDeviceDescription(registry);
  return 0;
}
