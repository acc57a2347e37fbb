#include "cli/TextInput.h"

#include <cstdio>

#include "cli/CliFailure.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F; }

}  // namespace

std::string_view TextOfInput(const std::vector<std::uint8_t>& bytes, const std::string& source) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  for (char c : text)
    if (IsControl(static_cast<unsigned char>(c)))
      throw CliFailure{kExitBadFile, source + " is not text (a binary file? the bytes and file forms take those)"};
  return text;
}

std::string Printable(std::string_view text) {
  std::string printable;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      printable += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned{byte});
      printable += escaped;
    }
  }
  return printable;
}
