// The command line of mirelctl: options anywhere among the words, the rest
// the command and its operands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SCliArguments {
  std::vector<std::string> words;           // the command and its operands
  std::optional<std::string> virtualState;  // --virtual STATE
  std::optional<std::string> device;        // --device PATH
  bool json = false;
  bool finish = false;  // --finish: complete a write that was cut off
  bool undo = false;    // --undo: take it back
};

// Throws CliFailure (usage) for an unknown option or one without its value.
SCliArguments ParseArguments(const std::vector<std::string>& arguments);

// A whole decimal number in first..last; throws CliFailure (usage) naming
// `what` otherwise.
int ParseNumber(std::string_view text, int first, int last, const char* what);

// The usage text, several lines.
std::string_view UsageText();
