// A profile file and its attachment written as a pair, with each step
// failing in turn: the pair on disk is always the old one or the new one.
#include "app/FilePair.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/app/FakeFileSystem.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::wstring kProfile = L"D:\\Stick\\p.POF";
const std::wstring kAttachment = L"D:\\Stick\\p.ATT";
const Bytes kOldProfile{1, 1};
const Bytes kOldAttachment{2, 2};
const Bytes kNewProfile{3, 3, 3};
const Bytes kNewAttachment{4, 4, 4};

struct Case {
  const char* what;
  bool oldAttachment;                         // one lies beside before the write
  std::optional<Bytes> attachment;            // what the pair is to hold
  std::function<void(FakeFileSystem&)> fault;
  FileWriteStatus status;
  Bytes profileAfter;
  std::optional<Bytes> attachmentAfter;       // empty: no attachment left
};

TEST(FilePair, EveryFailureLeavesTheOldPairOrTheNewOne) {
  auto failingWrite = [](FileWriteStatus status, std::wstring path) {
    return [=](FakeFileSystem& fs) {
      fs.writeFault = status;
      fs.writeFaultPath = path;
    };
  };
  const Case cases[] = {
      {"both written", true, kNewAttachment, nullptr, FileWriteStatus::kWritten, kNewProfile,
       kNewAttachment},
      {"no attachment to write removes the old one", true, std::nullopt, nullptr,
       FileWriteStatus::kWritten, kNewProfile, std::nullopt},
      {"the attachment fails first", true, kNewAttachment,
       failingWrite(FileWriteStatus::kCannotCreate, kAttachment), FileWriteStatus::kCannotCreate,
       kOldProfile, kOldAttachment},
      {"the profile file fails: the old attachment is put back", true, kNewAttachment,
       failingWrite(FileWriteStatus::kWriteFailed, kProfile), FileWriteStatus::kWriteFailed,
       kOldProfile, kOldAttachment},
      {"the profile file fails where there was no attachment", false, kNewAttachment,
       failingWrite(FileWriteStatus::kWriteFailed, kProfile), FileWriteStatus::kWriteFailed,
       kOldProfile, std::nullopt},
      {"an old attachment that cannot be removed", true, std::nullopt,
       [](FakeFileSystem& fs) { fs.refuseRemovals = true; }, FileWriteStatus::kWriteFailed,
       kOldProfile, kOldAttachment},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFileSystem fs;
    fs.Put(kProfile, kOldProfile);
    if (c.oldAttachment) fs.Put(kAttachment, kOldAttachment);
    if (c.fault) c.fault(fs);

    EXPECT_EQ(WriteFilePair(fs, {kProfile, kNewProfile}, kAttachment, c.attachment, 16), c.status);
    EXPECT_EQ(fs.contents[kProfile], c.profileAfter);
    EXPECT_EQ(fs.FileExists(kAttachment), c.attachmentAfter.has_value());
    if (c.attachmentAfter) {
      EXPECT_EQ(fs.contents[kAttachment], *c.attachmentAfter);
    }
  }
}

}  // namespace
