// Profile files on disk: the export box and the files it writes (the
// profile file, its attachment with name and picture, the picture beside
// them), and the import that reads them back into the current profile and
// sends it to the mouse.
#include "app/FileAssociation.h"
#include "app/FilePair.h"
#include "app/FormIds.h"
#include "app/MainForm.h"
#include "app/ProgramValues.h"
#include "config/AttachmentFile.h"
#include "config/Blanks.h"
#include "config/ProfileFile.h"
#include "editions/Edition.h"

namespace {

constexpr std::wstring_view kProfileExtension = L".POF";
constexpr std::wstring_view kAttachmentExtension = L".ATT";
// The header and the most its two one-byte counts can announce.
constexpr std::size_t kLargestAttachment = 4 + 2 * (255 + 255);
// Pictures larger than this are never taken for the same picture.
constexpr std::size_t kLargestComparedPicture = 64u << 20;

// Everything before the last backslash; empty when there is none.
std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.rfind(L'\\');
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

// A file of the same folder as `path`.
std::wstring BesideFile(const std::wstring& path, const std::wstring& fileName) {
  const std::size_t separator = path.rfind(L'\\');
  return separator == std::wstring::npos ? fileName : path.substr(0, separator + 1) + fileName;
}

// 1 when written; otherwise the message of what failed, and 0.
int ReportWrite(FormView& view, FileWriteStatus status, const std::wstring& path) {
  if (status == FileWriteStatus::kWritten) return 1;
  if (status == FileWriteStatus::kCannotCreate) {
    view.ShowStopMessage(std::wstring(Text(IDS_FILE_LOCATION)) + path);
  } else {
    view.ShowStopMessage(Text(IDS_WRITE_FAILED));
  }
  return 0;
}

// A typed name without ".POF" (upper case, anywhere in the path) gets it
// appended; any other name is used as typed.
std::wstring WithProfileExtension(const std::wstring& path) {
  if (path.find(kProfileExtension) != std::wstring::npos) return path;
  return path + std::wstring(kProfileExtension);
}

// The export box joins its folder and the typed name with a backslash. A
// name typed as a whole path, on a drive ("D:\x") or a share ("\\pc\x"),
// stands for itself: appended to the folder it would name no folder at all.
std::wstring TypedExportPath(const std::wstring& joined) {
  for (std::size_t at = 1; at + 2 < joined.size(); ++at) {
    if (joined[at - 1] != L'\\') continue;
    const bool drive = joined[at + 1] == L':' && joined[at + 2] == L'\\' &&
                       ((joined[at] >= L'A' && joined[at] <= L'Z') ||
                        (joined[at] >= L'a' && joined[at] <= L'z'));
    const bool share = joined[at] == L'\\' && joined[at + 1] == L'\\';
    if (drive || share) return joined.substr(at);
  }
  return joined;
}

// The profile file's path with its last four characters replaced; empty
// for a path too short to have them.
std::optional<std::wstring> AttachmentPathOf(const std::wstring& profileFilePath) {
  if (profileFilePath.size() < kAttachmentExtension.size()) return std::nullopt;
  return profileFilePath.substr(0, profileFilePath.size() - kAttachmentExtension.size()) +
         std::wstring(kAttachmentExtension);
}

// True when both files can be read and hold the same bytes.
bool SameContents(CFileSystem& files, const std::wstring& a, const std::wstring& b) {
  const FileRead first = files.ReadFile(a, kLargestComparedPicture);
  if (first.status != FileReadStatus::kRead) return false;
  const FileRead second = files.ReadFile(b, kLargestComparedPicture);
  return second.status == FileReadStatus::kRead && first.bytes == second.bytes;
}

}  // namespace

void CMainForm::ExportProfile() {
  if (!ReadProfileForExport()) return;
  while (ExportDialogStep() == 0) {
  }
}

int CMainForm::ExportDialogStep() {
  std::wstring folder;
  // One character more than a path buffer tells a folder that fits from
  // one that would be cut short into another folder.
  if (!registry_.GetString(kUserLibraryPathValue, folder, kPathCapacity + 1) ||
      !FitsPathBuffer(folder)) {
    folder = folders_.LibraryFolder();
  }
  BeginModalBox();
  const std::optional<std::wstring> typed =
      view_->RunExportBox(looks_.Name(currentProfile_), folder);
  EndModalBox();
  if (!typed) return 1;
  const std::wstring typedPath = TypedExportPath(*typed);
  const std::wstring name(TrimBlanks(FileNameOf(typedPath)));
  if (name.empty()) {
    view_->ShowStopMessage(Text(IDS_NO_FILE_NAME));
    return 0;
  }
  const std::wstring path = WithProfileExtension(BesideFile(typedPath, name));
  const std::wstring typedFolder = FolderOf(typedPath);
  if (!typedFolder.empty()) registry_.SetString(kUserLibraryPathValue, typedFolder);
  return WriteProfileFiles(path);
}

bool CMainForm::AnswersYes(const std::wstring& question) {
  BeginModalBox();
  const int answer = view_->RunBox(box_kind::kOverwrite, question, 0);
  EndModalBox();
  return answer == 1;
}

int CMainForm::WriteProfileFiles(const std::wstring& path) {
  if (files_->FileExists(path) && !AnswersYes(Text(IDS_FILE_EXISTS))) return 0;
  const auto bytes = WriteProfileFileBytes(currentProfile_, [this](int reg) {
    return static_cast<std::uint8_t>(protocol_.Entry(reg).value);
  });
  if (!bytes) return 0;
  // The path ends in the extension, so it has room for the attachment's.
  const std::wstring attachmentPath = *AttachmentPathOf(path);
  // A picture name the reader could not hold whole would name another
  // picture on import: such an attachment is not written at all.
  const auto attachment =
      WriteAttachmentBytes(looks_.Name(currentProfile_), ExportedPicture(attachmentPath));
  // The pair is one export to the user: a failure names the profile file.
  const FileWriteStatus written =
      WriteFilePair(*files_, {path, *bytes}, attachmentPath, attachment, kLargestAttachment);
  if (!ReportWrite(*view_, written, path)) return 0;
  if (!attachment) {
    view_->ShowStopMessage(Text(IDS_WRITE_FAILED));
    return 1;
  }
  // The box showed the folder shortened: name the file that was written.
  BeginModalBox();
  view_->RunBox(box_kind::kInformation, std::wstring(Text(IDS_PROFILE_EXPORTED)) + L"\n" + FileNameOf(path), 0);
  EndModalBox();
  return 1;
}

// The picture goes beside the attachment. A file of its name already
// there is kept when it is the same picture, or when the user will not
// have it replaced; in that case, and when the copy fails, the attachment
// names no picture, so an import never shows another one.
std::wstring CMainForm::ExportedPicture(const std::wstring& attachmentPath) {
  const std::wstring picture = looks_.PictureName(currentProfile_);
  const std::optional<std::wstring> source = folders_.ImagePath(picture);
  if (picture.empty() || !source) return picture;
  const std::wstring target = BesideFile(attachmentPath, picture);
  if (files_->FileExists(target)) {
    if (SameContents(*files_, *source, target)) return picture;
    if (!AnswersYes(std::wstring(Text(IDS_PICTURE_EXISTS)) + picture)) return L"";
  }
  return files_->CopyOver(*source, target) ? picture : L"";
}

void CMainForm::ImportProfileFromDialog() {
  BeginModalBox();
  const std::optional<std::wstring> path = view_->ChooseProfileFile(folders_.LibraryFolder());
  EndModalBox();
  if (path) ImportProfile(*path);
}

int CMainForm::ImportProfile(const std::wstring& path) {
  if (!ReadProfileFile(path)) return 0;
  ReadAttachmentFile(path);
  return WriteImportedProfile();
}

int CMainForm::ReadProfileFile(const std::wstring& path) {
  if (currentProfile_ < 0 || currentProfile_ > 3) return 0;
  const FileRead file = files_->ReadFile(path, kProfileFileBufferSize);
  if (file.status == FileReadStatus::kCannotOpen) {
    view_->ShowStopMessage(std::wstring(Text(IDS_FILE_LOCATION)) + path);
    return 0;
  }
  // A file larger than the transfer buffer is none the program wrote.
  if (file.status == FileReadStatus::kTooLarge) {
    view_->ShowStopMessage(Text(IDS_BAD_FORMAT));
    return 0;
  }
  return ApplyProfileFile(file.bytes);
}

int CMainForm::ReadAttachmentFile(const std::wstring& profileFilePath) {
  const int p = currentProfile_;
  if (p < 1 || p > 3) return 0;
  const std::optional<std::wstring> path = AttachmentPathOf(profileFilePath);
  if (!path) return 0;
  const FileRead file = files_->ReadFile(*path, kLargestAttachment);
  if (file.status != FileReadStatus::kRead) return 0;
  const std::optional<AttachmentContents> contents = ReadAttachmentBytes(file.bytes);
  if (!contents) return 0;
  if (contents->picture) {
    looks_.SetProfilePicture(p, *contents->picture, BesideFile(*path, *contents->picture));
  } else {
    looks_.ResetProfilePicture(p, false);
  }
  const std::wstring defaultName = Text(static_cast<TextId>(IDS_PROFILE_NAME_0 + p));
  looks_.SetProfileName(p, contents->name.value_or(defaultName));
  return 1;
}
