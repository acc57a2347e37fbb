#include "cli/ProfileTransfer.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "cli/CliFailure.h"
#include "cli/FileAccess.h"
#include "config/AttachmentFile.h"
#include "config/ProfileFile.h"
#include "config/RegisterMap.h"
#include "config/UploadArea.h"

namespace {

constexpr std::string_view kProfileExtension = ".POF";
// The header and the most its two one-byte counts can announce.
constexpr std::size_t kLargestAttachment = 4 + 2 * (255 + 255);
// Each round of reads can reveal registers the file needs next (the
// script mask, then the scripts' lengths); three rounds reach them all.
constexpr int kReadRounds = 3;

bool EndsWithProfileExtension(const std::string& path) {
  if (path.size() < kProfileExtension.size()) return false;
  return std::equal(
      kProfileExtension.begin(), kProfileExtension.end(),
      path.end() - static_cast<std::ptrdiff_t>(kProfileExtension.size()),
      [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); });
}

std::string Utf8(const std::wstring& text) {
  std::string utf8;
  for (const wchar_t unit : text) {
    const auto c = static_cast<std::uint32_t>(unit);
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | ((c >> 12) & 0x0F));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

std::vector<std::uint8_t> FileBytes(CMouseSession& session, int profile) {
  CIcGM06Vx& protocol = session.Protocol();
  for (int round = 0; round < kReadRounds; ++round) {
    std::set<int> wanted;
    WriteProfileFileBytes(profile, [&](int reg) {
      const SRegisterEntry& entry = protocol.Entry(reg);
      if (!entry.valid && !entry.changed) wanted.insert(reg);
      return static_cast<std::uint8_t>(entry.value);
    });
    if (wanted.empty()) break;
    session.Read(std::vector<int>(wanted.begin(), wanted.end()));
  }
  const auto bytes = WriteProfileFileBytes(
      profile, [&](int reg) { return static_cast<std::uint8_t>(protocol.Entry(reg).value); });
  if (!bytes) throw CliFailure{kExitUsage, "no profile " + std::to_string(profile)};
  return *bytes;
}

std::string AttachmentName(const std::string& path) {
  const std::string attachment = AttachmentPathOf(path);
  if (attachment.empty() || !FileExists(attachment)) return {};
  const auto contents = ReadAttachmentBytes(ReadFileBytes(attachment, kLargestAttachment));
  return contents && contents->name ? Utf8(*contents->name) : std::string();
}

}  // namespace

std::string AttachmentPathOf(const std::string& profileFile) {
  if (!EndsWithProfileExtension(profileFile)) return {};
  return profileFile.substr(0, profileFile.size() - kProfileExtension.size()) + ".ATT";
}

std::string WithProfileExtension(const std::string& path) {
  return EndsWithProfileExtension(path) ? path : path + std::string(kProfileExtension);
}

void ExportProfile(CMouseSession& session, int profile, const std::string& path) {
  const std::vector<std::uint8_t> bytes = FileBytes(session, profile);
  const auto attachment = WriteAttachmentBytes(L"", L"");
  WriteFileBytes(path, bytes);
  if (attachment) WriteFileBytes(AttachmentPathOf(path), *attachment);
}

// Everything is checked before the first write: a refused file, or one
// naming registers this controller does not have, changes nothing.
SProfileImport PlanImport(CMouseSession& session, const std::string& path, int profile) {
  const auto contents = ReadProfileFileBytes(profile, ReadFileBytes(path, kProfileFileBufferSize));
  if (!contents) throw CliFailure{kExitBadFile, path + " is not a profile file"};
  CIcGM06Vx& protocol = session.Protocol();
  SProfileImport plan{{}, AttachmentName(path)};
  for (const RegisterValue& store : contents->stores) {
    if (store.reg >= protocol.RegisterCount())
      throw CliFailure{kExitBadFile, path + " names registers this mouse does not have"};
    plan.stores.push_back(store);
  }
  if (contents->profileFlag) {
    const auto cached = static_cast<std::uint8_t>(protocol.Entry(kProfileRegister).value);
    plan.stores.push_back(
        {kProfileRegister, WithProfileFlag(cached, profile, *contents->profileFlag)});
  }
  return plan;
}

void ImportProfile(CMouseSession& session, const SProfileImport& plan) {
  std::vector<int> registers;
  for (const RegisterValue& store : plan.stores) {
    session.Protocol().SetCachedValue(store.reg, store.value);
    registers.push_back(store.reg);
  }
  session.WriteChanged(DataRegistersFirst(std::move(registers)));
}
