#include "cli/Arguments.h"

#include <charconv>

#include "cli/CliFailure.h"

namespace {

std::string TakeValue(const std::vector<std::string>& arguments, std::size_t& i) {
  if (i + 1 >= arguments.size()) throw CliFailure{kExitUsage, arguments[i] + " needs a value"};
  return arguments[++i];
}

}  // namespace

SCliArguments ParseArguments(const std::vector<std::string>& arguments) {
  SCliArguments parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--virtual")
      parsed.virtualState = TakeValue(arguments, i);
    else if (word == "--device")
      parsed.device = TakeValue(arguments, i);
    else if (word == "--json")
      parsed.json = true;
    else if (word == "--finish")
      parsed.finish = true;
    else if (word == "--undo")
      parsed.undo = true;
    else if (word.starts_with("--"))
      throw CliFailure{kExitUsage, "unknown option " + word};
    else
      parsed.words.push_back(word);
  }
  if (parsed.finish && parsed.undo)
    throw CliFailure{kExitUsage, "--finish and --undo cannot both be given"};
  return parsed;
}

int ParseNumber(std::string_view text, int first, int last, const char* what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < first ||
      value > last) {
    throw CliFailure{kExitUsage, std::string(what) + " must be a number from " +
                                     std::to_string(first) + " to " + std::to_string(last) +
                                     ", not \"" + std::string(text) + "\""};
  }
  return value;
}

std::string_view UsageText() {
  return "usage: mirelctl [--virtual STATE] [--device PATH] [--json] [--finish | --undo] COMMAND\n"
         "  list                                  the mice found\n"
         "  info                                  controller version and type, active profile\n"
         "  show [PROFILE]                        buttons and sensitivity (PROFILE 0..3)\n"
         "  set button PROFILE BUTTON FUNCTION    BUTTON 1..6; PROFILE 1..3\n"
         "  set keys PROFILE BUTTON KEY...        a key combination: '[LCtrl]' '[A]'\n"
         "  set sensitivity PROFILE LEVEL X [Y]   LEVEL 1..2; counts per inch\n"
         "  set level PROFILE LEVEL               the active sensitivity level\n"
         "  activate PROFILE                      make PROFILE the mouse's active one\n"
         "  restore PROFILE                       put PROFILE back to its factory values\n"
         "  export PROFILE FILE.POF               the profile into a file, .ATT beside it\n"
         "  import FILE.POF PROFILE               a profile file into the mouse\n"
         "  macro get PROFILE BUTTON [FORM [FILE]] the button's macro or script (FORM: text,\n"
         "                                        bytes, or file: the .mac/.sh format)\n"
         "  macro set PROFILE BUTTON FORM FILE    a macro or script into the mouse\n"
         "  backup FILE                           every register of the mouse into a text file\n"
         "  restore FILE                          a backup back into the mouse\n"
         "  functions                             the FUNCTION names\n"
         "a write that was cut off is finished (--finish) or undone (--undo) before the next\n"
         "command goes on; on a terminal mirelctl asks which\n"
         "exit codes: 0 done, 1 usage, 2 no mouse or no answer, 3 bad file\n";
}
