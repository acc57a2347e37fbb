// Plays and checks any bytes as a macro or script, at a tick and with an
// input state taken from the first three bytes: playing always ends
// within its limits, its timeline runs forward in time and names only
// offsets inside the bytes, and every finding names one.
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "macro/MacroChecker.h"
#include "macro/MacroPlayer.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr std::size_t kLargestScript = 512;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input({data, size});
  const int tickMs = 12 * (1 + input.Byte() % 63);
  const SPlayInput state{input.Byte(), input.Byte()};
  auto bytes = input.Rest();
  if (bytes.size() > kLargestScript) bytes = bytes.first(kLargestScript);
  const SPlayLimits limits;

  const SPlayResult played = PlayMacro(bytes, tickMs, state, limits);
  Check(played.events.size() <= static_cast<std::size_t>(limits.events));
  int last = 0;
  for (const SPlayEvent& e : played.events) {
    Check(e.ms >= last && e.ms < limits.ms);
    Check(e.offset >= 0 && static_cast<std::size_t>(e.offset) < bytes.size());
    last = e.ms;
  }
  Check(played.endMs >= last);

  const SMacroCheck check =
      CheckMacro(bytes, {.tickMs = tickMs, .macroArea = true, .input = state});
  for (const SMacroFinding& f : check.findings) {
    Check(f.offset >= 0 && static_cast<std::size_t>(f.offset) < bytes.size() && f.row >= 1);
    Check(!FindingText(f).empty());
  }
  return 0;
}
