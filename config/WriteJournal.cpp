#include "config/WriteJournal.h"

#include <set>
#include <string>
#include <string_view>

#include "config/RegisterMap.h"

namespace {

constexpr std::string_view kHeader = "Mirel write journal 1";
constexpr std::string_view kMouse = "mouse ";
constexpr std::string_view kUnknown = "--";

void AppendHex(std::string& out, unsigned value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

std::optional<unsigned> ParseHex(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

// The fields of a line split at single blanks; empty fields make it fail
// the field parsers.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t at = line.find(' '); at != std::string_view::npos; at = line.find(' ', start)) {
    fields.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::optional<MouseIdentity> ParseMouse(std::string_view line) {
  if (!line.starts_with(kMouse)) return std::nullopt;
  const auto fields = Fields(line.substr(kMouse.size()));
  if (fields.size() != 3) return std::nullopt;
  const auto vid = ParseHex(fields[0], 4);
  const auto pid = ParseHex(fields[1], 4);
  const auto version = ParseHex(fields[2], 4);
  if (!vid || !pid || !version) return std::nullopt;
  return MouseIdentity{static_cast<std::uint16_t>(*vid), static_cast<std::uint16_t>(*pid),
                       static_cast<std::uint16_t>(*version)};
}

std::optional<JournalEntry> ParseEntry(std::string_view line) {
  const auto fields = Fields(line);
  if (fields.size() != 3) return std::nullopt;
  const auto reg = ParseHex(fields[0], 4);
  const auto after = ParseHex(fields[2], 2);
  if (!reg || *reg >= static_cast<unsigned>(kRegisterCount) || !after) return std::nullopt;
  JournalEntry entry{static_cast<int>(*reg), std::nullopt, static_cast<std::uint8_t>(*after)};
  if (fields[1] == kUnknown) return entry;
  const auto before = ParseHex(fields[1], 2);
  if (!before) return std::nullopt;
  entry.before = static_cast<std::uint8_t>(*before);
  return entry;
}

// The lines of a text whose every line ends with a line feed.
std::optional<std::vector<std::string_view>> Lines(std::string_view text) {
  if (text.empty() || text.back() != '\n') return std::nullopt;
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::vector<std::uint8_t> EncodeWriteJournal(const WriteJournal& journal) {
  std::string text(kHeader);
  text += '\n';
  text += kMouse;
  AppendHex(text, journal.mouse.vendorId, 4);
  text += ' ';
  AppendHex(text, journal.mouse.productId, 4);
  text += ' ';
  AppendHex(text, journal.mouse.version, 4);
  text += '\n';
  for (const JournalEntry& e : journal.entries) {
    AppendHex(text, static_cast<unsigned>(e.reg), 4);
    text += ' ';
    if (e.before) {
      AppendHex(text, *e.before, 2);
    } else {
      text += kUnknown;
    }
    text += ' ';
    AppendHex(text, e.after, 2);
    text += '\n';
  }
  return {text.begin(), text.end()};
}

std::optional<WriteJournal> DecodeWriteJournal(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxJournalBytes) return std::nullopt;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const auto lines = Lines(text);
  if (!lines || lines->size() < 3 || (*lines)[0] != kHeader) return std::nullopt;
  WriteJournal journal;
  const auto mouse = ParseMouse((*lines)[1]);
  if (!mouse) return std::nullopt;
  journal.mouse = *mouse;
  std::set<int> seen;
  for (std::size_t i = 2; i < lines->size(); ++i) {
    const auto entry = ParseEntry((*lines)[i]);
    if (!entry || !seen.insert(entry->reg).second) return std::nullopt;
    journal.entries.push_back(*entry);
  }
  return journal;
}
