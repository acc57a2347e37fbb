#include "app/DataFolders.h"

#include <string_view>

namespace {

constexpr const wchar_t* kPathValue = L"Path";
constexpr const wchar_t* kRefusedPathValue = L"Refused Path";
constexpr const wchar_t* kImages = L"\\Images";
constexpr const wchar_t* kLibrary = L"\\Library";  // the longer of the two
constexpr const wchar_t* kOwnFolder = L"\\Mirel";

bool SubfoldersFit(const std::wstring& folder) {
  return FitsPathBuffer(folder + kLibrary);
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// A drive with its root ("E:\Mouse", "E:") or a share ("\\server\share").
// Anything else would place the folders by the current drive or folder
// ("" and "\Mouse" at the root of the current drive), which changes as the
// program runs.
bool IsFullPath(const std::wstring& folder) {
  const bool drive = folder.size() >= 2 && IsDriveLetter(folder[0]) && folder[1] == L':' &&
                     (folder.size() == 2 || IsSeparator(folder[2]));
  const bool share = folder.size() >= 3 && IsSeparator(folder[0]) && IsSeparator(folder[1]) &&
                     !IsSeparator(folder[2]);
  return drive || share;
}

// A segment of only dots and spaces: ".." climbs out of the folder named
// before it (to the drive's root, "E:\Mouse\..\.."), and the system drops
// trailing dots and spaces, so "..." and ". ." can do the same.
bool HasDotSegment(const std::wstring& folder) {
  std::size_t start = 0;
  while (start <= folder.size()) {
    std::size_t end = start;
    while (end < folder.size() && !IsSeparator(folder[end])) ++end;
    const std::wstring_view segment(folder.data() + start, end - start);
    if (!segment.empty() && segment.find_first_not_of(L". ") == std::wstring_view::npos) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

// One character more than a path buffer holds tells a value that fits
// from one that was shortened.
std::optional<std::wstring> CDataFolders::ConfiguredPath(CRegistryStore& registry) {
  std::wstring folder;
  if (!registry.GetString(kPathValue, folder, kPathCapacity + 1)) return std::nullopt;
  return folder;
}

// Usable when it names one folder for good and its subfolders can be made
// there (or are there already): the user can write it.
bool CDataFolders::UsableFolder(const std::wstring& folder, CFileSystem& files) {
  return IsFullPath(folder) && SubfoldersFit(folder) && !HasDotSegment(folder) &&
         files.CreateFolder(folder + kImages) && files.CreateFolder(folder + kLibrary);
}

std::optional<std::wstring> CDataFolders::FallbackFolder(CFileSystem& files, CShell& shell) {
  const std::optional<std::wstring> documents = shell.DocumentsFolder();
  if (!documents || documents->empty()) return std::nullopt;
  const std::wstring folder = *documents + kOwnFolder;
  if (!SubfoldersFit(folder)) return std::nullopt;
  files.CreateFolder(folder);
  return folder;
}

// A refused "Path" is kept beside it as "Refused Path", so that whoever
// looks at the settings sees why the folders are in the documents; the
// note goes again once "Path" is usable or gone.
void CDataFolders::SetupDataFolders(CRegistryStore& registry, CFileSystem& files, CShell& shell) {
  const std::optional<std::wstring> configured = ConfiguredPath(registry);
  if (configured && UsableFolder(*configured, files)) {
    registry.DeleteValue(kRefusedPathValue);
    Use(*configured);
    return;
  }
  if (configured) {
    registry.SetString(kRefusedPathValue, *configured);
  } else {
    registry.DeleteValue(kRefusedPathValue);
  }
  const std::optional<std::wstring> fallback = FallbackFolder(files, shell);
  if (!fallback) return;
  Use(*fallback);
  files.CreateFolder(images_);
  files.CreateFolder(library_);
}

void CDataFolders::Use(const std::wstring& folder) {
  data_ = folder;
  images_ = data_ + kImages;
  library_ = data_ + kLibrary;
}

std::optional<std::wstring> CDataFolders::ImagePath(const std::wstring& fileName) const {
  if (images_.empty()) return std::nullopt;
  std::wstring path = images_ + L"\\" + fileName;
  if (!FitsPathBuffer(path)) return std::nullopt;
  return path;
}
