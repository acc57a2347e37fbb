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
  // Where a journal refused as damaged or foreign is kept for inspection.
  static constexpr const wchar_t* kRefusedName = L"WriteJournal.refused.txt";

  // Both must outlive the object.
  CWriteJournalFile(CFileSystem& files, const CDataFolders& folders)
      : files_(&files), folders_(&folders) {}

  // Replaces any journal there was; false when it could not be written.
  bool Record(const WriteJournal& journal);
  void Remove();
  // Moves the journal to kRefusedName beside it, replacing an earlier
  // one; left in place when it cannot be copied.
  void SetAside();
  // The journal left in the data folder; empty when there is none or the
  // file is not one (too large, unreadable, malformed).
  std::optional<WriteJournal> Read();

 private:
  std::optional<std::wstring> Path(const wchar_t* name = kFileName) const;

  CFileSystem* files_;
  const CDataFolders* folders_;
};
