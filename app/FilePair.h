// A profile file and its attachment written as a pair: an import reads
// them together, so a failure must never leave a new profile file beside
// an old attachment, which would give the new profile an old name and
// picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/FileSystem.h"

struct FileToWrite {
  std::wstring path;
  std::vector<std::uint8_t> bytes;
};

// Writes the attachment first (or removes an old one when there is none
// to write), then the profile file; when the profile file fails, the old
// attachment is put back. An interruption between the two leaves the new
// attachment beside the old profile file, never the other way round.
// `keptAttachmentSize` bounds the old attachment read for putting back;
// a larger one, which the program never writes, is not put back.
FileWriteStatus WriteFilePair(CFileSystem& files, const FileToWrite& profileFile,
                            const std::wstring& attachmentPath,
                            const std::optional<std::vector<std::uint8_t>>& attachment,
                            std::size_t keptAttachmentSize);
