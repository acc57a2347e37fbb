#include "cli/FunctionNames.h"

#include <array>

#include "config/ButtonFunction.h"

namespace {

constexpr std::array<std::string_view, kButtonFunctionCount> kNames = {
    "left",           "right",      "middle",         "back",         "forward",
    "keyboard",       "macro",      "script1",        "script2",      "script3",
    "script4",        "script5",    "script6",        "dpi-up",       "dpi-down",
    "dpi-level1",     "dpi-level2", "profile-switch", "profile0",     "profile1",
    "profile2",       "profile3",   "wheel-left",     "wheel-right",  "rapid-fire-mouse",
    "rapid-fire-key", "browser",    "email",          "media-player", "play-pause",
    "stop",           "next-track", "previous-track", "volume-up",    "volume-down",
    "mute",           "calculator", "my-computer",    "disabled",
};

}  // namespace

std::string_view FunctionName(int entry) {
  if (entry < 0 || entry >= kButtonFunctionCount) return "unknown";
  return kNames[static_cast<std::size_t>(entry)];
}

std::optional<int> EntryOfFunctionName(std::string_view name) {
  for (std::size_t e = 0; e < kNames.size(); ++e) {
    if (kNames[e] == name) return static_cast<int>(e);
  }
  return std::nullopt;
}
