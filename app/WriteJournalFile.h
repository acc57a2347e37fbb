// Where the journal of a write to the mouse is kept: one file in the data
// folder, written before a transfer's first register and removed after its
// last. Without a data folder nothing is kept: the write goes on all the
// same, as it did before journals existed.
#pragma once

#include <optional>
#include <string>

#include "app/DataFolders.h"
#include "app/FileSystem.h"
#include "config/WriteJournal.h"

class CWriteJournalFile {
 public:
  static constexpr const wchar_t* kFileName = L"WriteJournal.txt";

  // Both must outlive the object.
  CWriteJournalFile(CFileSystem& files, const CDataFolders& folders)
      : files_(&files), folders_(&folders) {}

  // Replaces any journal there was; false when it could not be written.
  bool Record(const WriteJournal& journal);
  void Remove();
  // The journal left in the data folder; empty when there is none or the
  // file is not one (too large, unreadable, malformed).
  std::optional<WriteJournal> Read();

 private:
  std::optional<std::wstring> Path() const;

  CFileSystem* files_;
  const CDataFolders* folders_;
};
