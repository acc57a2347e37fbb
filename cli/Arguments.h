// The command line of mirelctl: options anywhere among the words, the rest
// the command and its operands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SCliArguments {
  std::vector<std::string> words;           // the command and its operands
  std::optional<std::string> virtualState;  // --virtual STATE
  std::optional<std::string> device;        // --device PATH
  bool json = false;
  // --lock num,caps,scroll and --held left,right,..: the lock keys on and
  // the mouse buttons held while a macro plays, as a script's condition
  // bits name them.
  std::uint8_t locks = 0;
  std::uint8_t held = 0;
  bool strict = false;  // --strict: macro set refuses a macro with findings
  bool dryRun = false;   // --dry-run
  bool help = false;     // -h, --help
  bool version = false;  // --version
  bool finish = false;  // --finish: complete a write that was cut off
  bool undo = false;    // --undo: take it back
};

// Throws CliFailure (usage) for an unknown option or one without its value.
SCliArguments ParseArguments(const std::vector<std::string>& arguments);

// A whole decimal number in first..last; throws CliFailure (usage) naming
// `what` otherwise.
int ParseNumber(std::string_view text, int first, int last, const char* what);
