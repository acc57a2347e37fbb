#include "cli/Arguments.h"

#include <array>
#include <cctype>
#include <charconv>

#include "cli/CliFailure.h"

namespace {

std::string TakeValue(const std::vector<std::string>& arguments, std::size_t& i) {
  if (i + 1 >= arguments.size()) throw CliFailure{kExitUsage, arguments[i] + " needs a value"};
  return arguments[++i];
}

constexpr std::array<std::string_view, 3> kLockNames = {"num", "caps", "scroll"};
constexpr std::array<std::string_view, 8> kHeldNames = {
    "left", "right", "middle", "button4", "button5", "button6", "button7", "button8"};

// The bits of a comma-separated list of names, bit i for names[i].
template <std::size_t N>
std::uint8_t BitsOf(std::string_view list,
                    const std::array<std::string_view, N>& names, const char* option) {
  std::uint8_t bits = 0;
  std::string_view rest = list;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view name = rest.substr(0, comma);
    std::size_t i = 0;
    while (i < N && names[i] != name) ++i;
    if (i == N) {
      std::string known;
      for (std::string_view n : names) known += (known.empty() ? "" : ",") + std::string(n);
      throw CliFailure{kExitUsage, std::string(option) + " takes " + known + ", not \"" +
                                       std::string(name) + "\""};
    }
    bits = static_cast<std::uint8_t>(bits | (1u << i));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return bits;
}

// "-x" and "--x" are options; "-" and "-5" are operands.
bool IsOption(const std::string& word) {
  return word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
}

}  // namespace

SCliArguments ParseArguments(const std::vector<std::string>& arguments) {
  SCliArguments parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--virtual")
      parsed.virtualState = TakeValue(arguments, i);
    else if (word == "--device")
      parsed.device = TakeValue(arguments, i);
    else if (word == "--json")
      parsed.json = true;
    else if (word == "--lock")
      parsed.locks = BitsOf(TakeValue(arguments, i), kLockNames, "--lock");
    else if (word == "--held")
      parsed.held = BitsOf(TakeValue(arguments, i), kHeldNames, "--held");
    else if (word == "--strict")
      parsed.strict = true;
    else if (word == "--dry-run")
      parsed.dryRun = true;
    else if (word == "-h" || word == "--help")
      parsed.help = true;
    else if (word == "--version")
      parsed.version = true;
    else if (word == "--finish")
      parsed.finish = true;
    else if (word == "--undo")
      parsed.undo = true;
    else if (IsOption(word))
      throw CliFailure{kExitUsage, "unknown option " + word};
    else
      parsed.words.push_back(word);
  }
  if (parsed.finish && parsed.undo)
    throw CliFailure{kExitUsage, "--finish and --undo cannot both be given"};
  return parsed;
}

int ParseNumber(std::string_view text, int first, int last, const char* what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < first ||
      value > last) {
    throw CliFailure{kExitUsage, std::string(what) + " must be a number from " +
                                     std::to_string(first) + " to " + std::to_string(last) +
                                     ", not \"" + std::string(text) + "\""};
  }
  return value;
}
