// Reads arbitrary text as a macro's text form, at a tick from the first
// byte: a refusal always names a line and column inside the text, and
// what is read writes back to text that reads to the same bytes. The same
// input taken as bytes must survive its own text.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "macro/MacroText.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void RoundTrips(std::span<const std::uint8_t> bytes, int tickMs) {
  SMacroTextError error;
  const auto back = ReadMacroText(WriteMacroText(bytes, tickMs), tickMs, error);
  Check(back.has_value() && std::equal(back->begin(), back->end(), bytes.begin(), bytes.end()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int tickMs = 12 * (data[0] % 64);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  SMacroTextError error;
  const auto bytes = ReadMacroText(text, tickMs, error);
  if (bytes) {
    RoundTrips(*bytes, tickMs);
  } else {
    Check(error.line >= 1 && error.column >= 1 && !error.message.empty());
  }
  RoundTrips(std::span<const std::uint8_t>(data + 1, size - 1), tickMs);
  return 0;
}
