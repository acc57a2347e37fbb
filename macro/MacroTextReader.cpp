// The reader of the macro text form: each line becomes its command's
// bytes; jumps to labels are filled in once every line's offset is known.
// The first error stops the reading with its line and column.
#include <cctype>
#include <charconv>
#include <map>

#include "macro/CommandLanguage.h"
#include "macro/MacroText.h"
#include "macro/MacroTextWords.h"

namespace cl = command_language;
using namespace macro_text;

namespace {

constexpr std::size_t kLongestCommandBytes = 6;

struct SToken {
  std::string_view text;
  int column;
};

// A jump whose target is filled in afterwards.
struct SJump {
  std::size_t at;  // offset of the target's low byte in the output
  SToken label;
  int line;
};

struct SFailure {
  SToken token;
  std::string message;
};

std::vector<SToken> Tokens(std::string_view line) {
  std::vector<SToken> tokens;
  for (std::size_t i = 0; i < line.size();) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    tokens.push_back({line.substr(start, i - start), static_cast<int>(start) + 1});
  }
  return tokens;
}

long Number(const SToken& token, long first, long last, const char* what) {
  long value = 0;
  const std::string_view t = token.text;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || error != std::errc{} || end != t.data() + t.size() || value < first ||
      value > last)
    throw SFailure{token, std::string(what) + " must be a number from " + std::to_string(first) +
                              " to " + std::to_string(last)};
  return value;
}

std::uint8_t HexByte(const SToken& token) {
  std::string_view t = token.text;
  if (t.starts_with("0x")) t.remove_prefix(2);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value, 16);
  if (t.empty() || error != std::errc{} || end != t.data() + t.size() || value > 0xFF)
    throw SFailure{token, "not a byte in hexadecimal"};
  return static_cast<std::uint8_t>(value);
}

void PutWord(std::vector<std::uint8_t>& out, long value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

class CLineReader {
 public:
  CLineReader(std::vector<std::uint8_t>& out, std::vector<SJump>& jumps, int tickMs)
      : out_(out), jumps_(jumps), tickMs_(tickMs) {}

  void Read(const std::vector<SToken>& t, int line) {
    tokens_ = &t;
    line_ = line;
    const std::string_view word = t[0].text;
    if (word == "press" || word == "release") return Press(word == "release");
    if (word == "delay") return Delay();
    if (word == "loop")
      return Bytes({cl::kLoopStart, Byte(Number(Operand(1), 1, 256, "the count") - 1), 0}, 2);
    if (word == "endloop") return Jump({cl::kLoopEnd}, 1);
    if (word == "consumer") return Words({cl::kConsumer}, 1, 0, 65535);
    if (word == "move") return Words({cl::kMotion}, 2, -32768, 32767);
    if (word == "moveto") return Words({cl::kScript, cl::kSubAbsoluteMove}, 2, -32768, 32767);
    if (word == "goto") return Jump({cl::kScript, cl::kSubGoto}, 1);
    if (word == "if") return If();
    if (word == "set") return Set();
    if (word == "wheel") return Wheel();
    if (word == "raw") return Raw();
    if (const auto single = Single(word)) return Bytes({*single}, 1);
    throw SFailure{t[0], "unknown command \"" + std::string(word) + "\""};
  }

 private:
  static std::uint8_t Byte(long value) { return static_cast<std::uint8_t>(value & 0xFF); }

  static std::optional<std::uint8_t> Single(std::string_view word) {
    if (word == "release-all") return 0x00;
    if (word == "nop") return 0x7F;
    if (word == "pause") return 0x81;
    if (word == "end") return 0xFF;
    return std::nullopt;
  }

  // Just past the line's last token, where a missing word would go.
  SToken PastEnd() const {
    const SToken& last = tokens_->back();
    return {{}, last.column + static_cast<int>(last.text.size())};
  }

  const SToken& Operand(std::size_t i) const {
    if (i >= tokens_->size()) throw SFailure{PastEnd(), "missing operand"};
    return (*tokens_)[i];
  }

  // The line has exactly `count` tokens.
  void End(std::size_t count) const {
    if (tokens_->size() > count) throw SFailure{(*tokens_)[count], "unexpected text"};
  }

  void Bytes(std::initializer_list<std::uint8_t> bytes, std::size_t tokens) {
    End(tokens);
    out_.insert(out_.end(), bytes);
  }

  void Press(bool release) {
    const auto code = PressCodeOf(Operand(1).text);
    if (!code)
      throw SFailure{Operand(1), "unknown key or button \"" + std::string(Operand(1).text) + "\""};
    Bytes({static_cast<std::uint8_t>(*code | (release ? kReleaseBit : 0))}, 2);
  }

  void Delay() {
    const SToken& amount = Operand(1);
    long units = 0;
    if (amount.text.ends_with("ms")) {
      if (tickMs_ <= 0) throw SFailure{amount, "delays are counted in units here"};
      const SToken ms{amount.text.substr(0, amount.text.size() - 2), amount.column};
      const long value = Number(ms, 0, 255L * tickMs_, "the delay in ms");
      if (value % tickMs_ != 0)
        throw SFailure{
            amount, "the delay must be a multiple of the tick, " + std::to_string(tickMs_) + "ms"};
      units = value / tickMs_;
    } else {
      units = Number(amount, 0, 255, "the delay in units");
    }
    Bytes({cl::kDelay, Byte(units)}, 2);
  }

  void Words(std::initializer_list<std::uint8_t> head, std::size_t count, long first, long last) {
    End(1 + count);
    std::vector<std::uint8_t> bytes(head);
    for (std::size_t i = 1; i <= count; ++i)
      PutWord(bytes, Number(Operand(i), first, last, "the value"));
    out_.insert(out_.end(), bytes.begin(), bytes.end());
  }

  // `head` then the target of the token at `labelToken`.
  void Jump(std::initializer_list<std::uint8_t> head, std::size_t labelToken) {
    End(labelToken + 1);
    out_.insert(out_.end(), head);
    jumps_.push_back({out_.size(), Operand(labelToken), line_});
    PutWord(out_, 0);
  }

  void If() {
    const std::vector<SToken>& t = *tokens_;
    std::size_t goTo = 1;
    while (goTo < t.size() && t[goTo].text != "goto") ++goTo;
    if (goTo == t.size()) throw SFailure{PastEnd(), "\"goto\" missing"};
    if (t[1].text == "input" && goTo == 4) {
      return Jump({cl::kScript, cl::kSubIfInput, HexByte(t[2]), HexByte(t[3])}, goTo + 1);
    }
    const auto comparison = ComparisonOf(Span(1, goTo));
    if (!comparison) throw SFailure{t[1], "not a comparison of A, B, C and a number 0..255"};
    Jump({cl::kScript, cl::kSubIfVariable, Byte(comparison->code), Byte(comparison->constant)},
         goTo + 1);
  }

  void Set() {
    const auto assignment = AssignmentOf(Span(1, tokens_->size()));
    if (!assignment) throw SFailure{Operand(1), "not an assignment to A, B or C"};
    out_.insert(out_.end(),
                {static_cast<std::uint8_t>(cl::kScript), static_cast<std::uint8_t>(cl::kSubAssign),
                 Byte(assignment->code), Byte(assignment->constant)});
  }

  // The text of tokens first..end-1 as written.
  std::string_view Span(std::size_t first, std::size_t end) const {
    const std::vector<SToken>& t = *tokens_;
    if (first >= end) return {};
    const char* begin = t[first].text.data();
    const char* last = t[end - 1].text.data() + t[end - 1].text.size();
    return {begin, static_cast<std::size_t>(last - begin)};
  }

  void Wheel() {
    const std::string_view way = Operand(1).text;
    if (way != "down" && way != "up") throw SFailure{Operand(1), "wheel down or wheel up"};
    Bytes({static_cast<std::uint8_t>(way == "down" ? 0x7E : 0xFE)}, 2);
  }

  void Raw() {
    const std::vector<SToken>& t = *tokens_;
    if (t.size() < 2 || t.size() > 1 + kLongestCommandBytes)
      throw SFailure{t[0], "raw takes 1 to 6 bytes"};
    for (std::size_t i = 1; i < t.size(); ++i) out_.push_back(HexByte(t[i]));
  }

  std::vector<std::uint8_t>& out_;
  std::vector<SJump>& jumps_;
  int tickMs_;
  const std::vector<SToken>* tokens_ = nullptr;
  int line_ = 0;
};

bool IsLabel(std::string_view word) {
  if (word.size() < 2 || word.back() != ':') return false;
  for (char c : word.substr(0, word.size() - 1))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

long Target(const SJump& jump, const std::map<std::string, std::size_t, std::less<>>& labels) {
  const std::string_view name = jump.label.text;
  if (name.starts_with("@")) {
    const SToken number{name.substr(1), jump.label.column + 1};
    return Number(number, 0, 65535, "the offset");
  }
  const auto found = labels.find(name);
  if (found == labels.end()) throw SFailure{jump.label, "no label \"" + std::string(name) + "\""};
  return static_cast<long>(found->second);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadMacroText(std::string_view text, int tickMs,
                                                       SMacroTextError& error) {
  std::vector<std::uint8_t> out;
  std::vector<SJump> jumps;
  std::map<std::string, std::size_t, std::less<>> labels;
  CLineReader reader(out, jumps, tickMs);
  int line = 0;
  try {
    for (std::size_t start = 0; start <= text.size(); ++line) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      const std::vector<SToken> tokens = Tokens(text.substr(start, end - start));
      start = end + 1;
      if (tokens.empty() || tokens[0].text.starts_with("#")) continue;
      if (IsLabel(tokens[0].text) && tokens.size() == 1) {
        const std::string name(tokens[0].text.substr(0, tokens[0].text.size() - 1));
        if (!labels.emplace(name, out.size()).second) throw SFailure{tokens[0], "label used twice"};
        continue;
      }
      reader.Read(tokens, line + 1);
      if (out.size() > 65535) throw SFailure{tokens[0], "longer than a command string can be"};
    }
    for (const SJump& jump : jumps) {
      line = jump.line - 1;
      const long target = Target(jump, labels);
      out[jump.at] = static_cast<std::uint8_t>(target & 0xFF);
      out[jump.at + 1] = static_cast<std::uint8_t>((target >> 8) & 0xFF);
    }
  } catch (const SFailure& failure) {
    error = {line + 1, failure.token.column, failure.message};
    return std::nullopt;
  }
  return out;
}
