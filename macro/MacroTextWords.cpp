#include "macro/MacroTextWords.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "macro/KeyCodes.h"
#include "macro/ScriptExpressions.h"

namespace macro_text {

namespace {

constexpr std::array<std::string_view, 6> kButtons = {"left",    "right",   "middle",
                                                      "button4", "button5", "left-right"};

std::string Ascii(const wchar_t* text) {
  std::string ascii;
  for (; *text != 0; ++text) ascii += static_cast<char>(*text);
  return ascii;
}

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\t') kept += c;
  return kept;
}

template <std::size_t N>
std::optional<std::string> ExpressionText(const std::array<const wchar_t*, N>& table, int code,
                                          int constant) {
  if (code < 0 || code >= static_cast<int>(N)) return std::nullopt;
  std::string text = Ascii(table[static_cast<std::size_t>(code)]);
  const std::size_t n = text.find('n');
  if (n == std::string::npos) {
    if (constant != 0) return std::nullopt;
    return text;
  }
  return text.replace(n, 1, std::to_string(constant));
}

// The digits of the constant become "n" again; the table is matched
// without its blanks.
template <std::size_t N>
std::optional<SExpression> ExpressionOf(const std::array<const wchar_t*, N>& table,
                                        std::string_view text) {
  std::string shape = WithoutBlanks(text);
  int constant = 0;
  const std::size_t digits = shape.find_first_of("0123456789");
  if (digits != std::string::npos) {
    const std::size_t end = shape.find_first_not_of("0123456789", digits);
    const std::string_view number =
        std::string_view(shape).substr(digits, end == std::string::npos ? end : end - digits);
    const auto [at, error] =
        std::from_chars(number.data(), number.data() + number.size(), constant);
    if (error != std::errc{} || at != number.data() + number.size() || constant > 255)
      return std::nullopt;
    shape.replace(digits, number.size(), "n");
  }
  for (std::size_t code = 0; code < N; ++code) {
    if (WithoutBlanks(Ascii(table[code])) == shape)
      return SExpression{static_cast<int>(code), constant};
  }
  return std::nullopt;
}

}  // namespace

std::string PressTarget(std::uint8_t pressCode) {
  if (pressCode >= kFirstButton && pressCode <= kLastButton)
    return std::string(kButtons[pressCode - kFirstButton]);
  if (const wchar_t* name = KeyCodeToName(pressCode)) return Ascii(name);
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", unsigned{pressCode});
  return hex;
}

std::optional<std::uint8_t> PressCodeOf(std::string_view word) {
  for (std::size_t b = 0; b < kButtons.size(); ++b)
    if (kButtons[b] == word) return static_cast<std::uint8_t>(kFirstButton + b);
  for (int code = kFirstKey; code <= kLastKey; ++code) {
    const wchar_t* name = KeyCodeToName(static_cast<std::uint8_t>(code));
    if (name != nullptr && Ascii(name) == word) return static_cast<std::uint8_t>(code);
  }
  if (!word.starts_with("0x")) return std::nullopt;
  unsigned code = 0;
  const auto [end, error] = std::from_chars(word.data() + 2, word.data() + word.size(), code, 16);
  if (error != std::errc{} || end != word.data() + word.size() || code < kFirstKey ||
      code > kLastKey)
    return std::nullopt;
  return static_cast<std::uint8_t>(code);
}

std::optional<std::string> AssignmentText(int code, int constant) {
  return ExpressionText(kAssignmentTexts, code, constant);
}
std::optional<std::string> ComparisonText(int code, int constant) {
  return ExpressionText(kComparisonTexts, code, constant);
}
std::optional<SExpression> AssignmentOf(std::string_view text) {
  return ExpressionOf(kAssignmentTexts, text);
}
std::optional<SExpression> ComparisonOf(std::string_view text) {
  return ExpressionOf(kComparisonTexts, text);
}

}  // namespace macro_text
