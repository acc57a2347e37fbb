#include "editor/NumberField.h"

#include <algorithm>

namespace {

// Far beyond every range a field accepts, far below overflow.
constexpr long long kBound = 1'000'000'000'000LL;

int DigitValue(wchar_t c, bool hex) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (!hex) return -1;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

bool IsSeparator(wchar_t c) { return c == L' ' || c == L','; }

// One value being read: its sign, base and digits so far.
struct Value {
  int sign = 1;
  bool hex = false;
  bool started = false;
  long long magnitude = 0;

  void Add(int digit) {
    started = true;
    magnitude = std::min(magnitude * (hex ? 16 : 10) + digit, kBound);
  }
  long long Result() const { return sign * magnitude; }
};

}  // namespace

std::optional<long long> ReadNumberField(std::wstring_view text) {
  const std::size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(L' ') + 1 - first);
  Value value;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'+' || c == L'-') {
      value = Value{c == L'-' ? -1 : 1};
    } else if (IsSeparator(c)) {
      if (i > 0 && !IsSeparator(text[i - 1])) value = Value{};
    } else if (c == L'0' && !value.started && i + 1 < text.size() &&
               (text[i + 1] == L'x' || text[i + 1] == L'X')) {
      value.hex = true;
      value.started = true;
      ++i;
    } else if (const int digit = DigitValue(c, value.hex); digit >= 0) {
      value.Add(digit);
    } else {
      return std::nullopt;
    }
  }
  if (!value.started) return std::nullopt;
  return value.Result();
}

long long ReadDecimalPrefix(std::wstring_view text) {
  std::size_t i = text.find_first_not_of(L' ');
  if (i == std::wstring_view::npos) return 0;
  Value value;
  if (text[i] == L'+' || text[i] == L'-') value.sign = text[i++] == L'-' ? -1 : 1;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], false);
    if (digit < 0) break;
    value.Add(digit);
  }
  return value.Result();
}
