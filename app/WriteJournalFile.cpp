#include "app/WriteJournalFile.h"

#include <vector>

std::optional<std::wstring> CWriteJournalFile::Path(const wchar_t* name) const {
  if (folders_->DataFolder().empty()) return std::nullopt;
  std::wstring path = folders_->DataFolder() + L"\\" + name;
  if (!FitsPathBuffer(path)) return std::nullopt;
  return path;
}

bool CWriteJournalFile::Record(const WriteJournal& journal) {
  const auto path = Path();
  if (!path) return false;
  const std::vector<std::uint8_t> bytes = EncodeWriteJournal(journal);
  return files_->WriteFileSafely(*path, bytes) == FileWriteStatus::kWritten;
}

void CWriteJournalFile::Remove() {
  if (const auto path = Path()) files_->RemoveFile(*path);
}

void CWriteJournalFile::SetAside() {
  const auto path = Path();
  const auto refused = Path(kRefusedName);
  if (path && refused && files_->CopyOver(*path, *refused)) files_->RemoveFile(*path);
}

std::optional<WriteJournal> CWriteJournalFile::Read() {
  const auto path = Path();
  if (!path || !files_->FileExists(*path)) return std::nullopt;
  const FileRead read = files_->ReadFile(*path, kMaxJournalBytes);
  if (read.status != FileReadStatus::kRead) return std::nullopt;
  return DecodeWriteJournal(read.bytes);
}
