#include "editor/ScriptOperand.h"

#include <algorithm>
#include <string>

namespace {

int DigitValue(wchar_t c, int base) {
  int digit = -1;
  if (c >= L'0' && c <= L'9') digit = c - L'0';
  else if (c >= L'a' && c <= L'f') digit = c - L'a' + 10;
  else if (c >= L'A' && c <= L'F') digit = c - L'A' + 10;
  return digit < base ? digit : -1;
}

std::optional<ScriptOperand> ReadNumber(std::wstring_view text, std::size_t& pos) {
  int base = 10;
  if (text.substr(pos, 2) == L"0x" || text.substr(pos, 2) == L"0X") {
    if (pos + 2 < text.size() && DigitValue(text[pos + 2], 16) >= 0) {
      base = 16;
      pos += 2;
    }
  }
  int value = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = DigitValue(text[pos], base);
    if (digit < 0) break;
    // Held just past the largest byte: longer numbers are refused, never
    // overflowed.
    value = std::min(value * base + digit, ScriptOperand::kMostNumber + 1);
  }
  if (value > ScriptOperand::kMostNumber) return std::nullopt;
  return ScriptOperand{false, value};
}

}  // namespace

std::optional<ScriptOperand> ReadScriptOperand(std::wstring_view text, std::size_t& pos) {
  if (pos >= text.size()) return std::nullopt;
  const wchar_t c = text[pos];
  if ((c >= L'a' && c <= L'c') || (c >= L'A' && c <= L'C')) {
    ++pos;
    return ScriptOperand{true, (c | 0x20) - L'a'};
  }
  if (DigitValue(c, 10) < 0) return std::nullopt;
  return ReadNumber(text, pos);
}

void SkipBlanks(std::wstring_view text, std::size_t& pos) {
  while (pos < text.size() && text[pos] == L' ') ++pos;
}

std::wstring ScriptOperandText(const ScriptOperand& operand) {
  if (operand.variable) return std::wstring(1, wchar_t(L'A' + operand.value));
  return std::to_wstring(operand.value);
}
