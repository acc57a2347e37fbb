#include "cli/CliBackend.h"

#include <cstdlib>

#include "cli/CliFailure.h"
#include "platform/VirtualClock.h"
#include "sim/VirtualMouseOptions.h"

namespace {

std::optional<std::u16string> Environment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  const std::string text = value;
  return std::u16string(text.begin(), text.end());
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

// The virtual mouse answers at once, so its runs wait on a virtual clock:
// the pacing a real mouse needs would only slow them down.
SCliBackend MakeCliBackend(const std::optional<std::string>& virtualState) {
  const auto state = virtualState ? std::optional<std::u16string>(
                                        std::u16string(virtualState->begin(), virtualState->end()))
                                  : Environment("MIREL_VIRTUAL_MOUSE");
  if (!state || state->empty()) return MakeHostCliBackend();
  std::string problems;
  auto options = ReadVirtualMouseOptions(
      [&](std::string_view name) {
        return name == "MIREL_VIRTUAL_MOUSE" ? state : Environment(name);
      },
      problems);
  options->pathsNameStateFiles = HostNamesVirtualMiceByStateFile();
  SCliBackend backend;
  backend.clock = std::make_unique<VirtualClock>();
  auto mice = MakeVirtualMice(*options, *backend.clock, problems);
  if (!problems.empty()) throw CliFailure{kExitBadFile, FirstLine(problems)};
  backend.port = std::move(mice);
  return backend;
}
