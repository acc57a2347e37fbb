// The virtual mouse's options come from the environment as any text: each
// must give options (or none when no state file is named) with what could
// not be used described, and the faults must take effect on a mouse only
// by their known names and counts, never as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "sim/VirtualMirel.h"
#include "sim/VirtualMouseOptions.h"

namespace {

constexpr std::string_view kVariables[] = {"MIREL_VIRTUAL_MOUSE", "MIREL_VIRTUAL_MOUSE_VERSION",
                                           "MIREL_VIRTUAL_MOUSE_SECOND",
                                           "MIREL_VIRTUAL_MOUSE_FAULTS"};

void Check(bool condition) {
  if (!condition) std::abort();
}

bool KnownFault(const std::string& name) {
  return name == "fail-set" || name == "fail-get" || name == "wrong-echo" ||
         name == "wrong-echo-high" || name == "fail-open" || name == "latency-ms" ||
         name == "latency-after" || name == "stop-after-writes" ||
         name == "stop-after-exchanges" || name == "refuse-writes-after";
}

}  // namespace

// The input: for each variable a flag byte (set or not) and its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(std::span(data, size));
  std::optional<std::u16string> values[std::size(kVariables)];
  for (auto& value : values) {
    if (in.Byte() & 1) value = in.Text(120);
  }
  const EnvironmentLookup lookup = [&](std::string_view name) -> std::optional<std::u16string> {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (kVariables[i] == name) return values[i];
    }
    return std::nullopt;
  };
  std::string problems;
  const auto options = ReadVirtualMouseOptions(lookup, problems);
  if (!values[0] || values[0]->empty()) {
    Check(!options && problems.empty());
    return 0;
  }
  Check(options.has_value());
  VirtualMirel mouse(options->version);
  for (const auto& [name, count] : options->faults)
    Check(mouse.SetFault(name, count) == (KnownFault(name) && count >= 0));
  return 0;
}
