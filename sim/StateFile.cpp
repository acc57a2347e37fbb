#include "sim/StateFile.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'M', 'i', 'r', 'e', 'l', 'V', 'M', '1'};
constexpr std::size_t kFileSize = kMagic.size() + kVirtualRegisterCount;

}  // namespace

std::vector<std::uint8_t> EncodeStateFile(const RegisterImage& image) {
  std::vector<std::uint8_t> bytes(kFileSize);
  std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
  std::copy(image.begin(), image.end(), bytes.begin() + kMagic.size());
  return bytes;
}

std::optional<RegisterImage> DecodeStateFile(const std::vector<std::uint8_t>& bytes,
                                             std::string& reason,
                                             std::optional<std::uintmax_t> fileSize) {
  if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    reason = "not a virtual mouse state file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::max<std::uintmax_t>(fileSize.value_or(0), bytes.size());
  if (size != kFileSize) {
    reason = "state file has " + std::to_string(size) + " bytes, expected " +
             std::to_string(kFileSize);
    return std::nullopt;
  }
  RegisterImage image{};
  std::copy(bytes.begin() + kMagic.size(), bytes.end(), image.begin());
  return image;
}
