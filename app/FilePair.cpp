#include "app/FilePair.h"

namespace {

// The attachment as it was before the pair was written, or its absence.
void PutBack(CFileSystem& files, const std::wstring& path, const FileRead& old) {
  if (old.status == FileReadStatus::kRead)
    files.WriteFileSafely(path, old.bytes);
  else
    files.RemoveFile(path);
}

}  // namespace

FileWriteStatus WriteFilePair(CFileSystem& files, const FileToWrite& profileFile,
                            const std::wstring& attachmentPath,
                            const std::optional<std::vector<std::uint8_t>>& attachment,
                            std::size_t keptAttachmentSize) {
  const FileRead old = files.ReadFile(attachmentPath, keptAttachmentSize);
  if (attachment) {
    const FileWriteStatus status = files.WriteFileSafely(attachmentPath, *attachment);
    if (status != FileWriteStatus::kWritten) return status;
  } else if (!files.RemoveFile(attachmentPath)) {
    return FileWriteStatus::kWriteFailed;
  }
  const FileWriteStatus status = files.WriteFileSafely(profileFile.path, profileFile.bytes);
  if (status != FileWriteStatus::kWritten) PutBack(files, attachmentPath, old);
  return status;
}
