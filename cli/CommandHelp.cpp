// The usage table and the help texts built from it. The summaries are
// padded into one column; a line longer than the column puts its summary
// on the next line instead of breaking the column.
#include "cli/CommandHelp.h"

#include <algorithm>
#include <cstdio>

#include "cli/MacroLanguageHelp.h"
#include "device/ControllerType.h"
#include "device/MouseIdTable.h"

namespace {

constexpr std::size_t kSummaryColumn = 40;

constexpr std::string_view kOptions =
    "options (anywhere on the line):\n"
    "  --virtual STATE   a virtual mouse kept in the file STATE instead of a real one\n"
    "  --device PATH     the mouse at PATH (see list) when there are several\n"
    "  --json            list, info and show print JSON\n"
    "  --dry-run         restore FILE, import: tell what would change, write nothing\n"
    "  --finish, --undo  a write that was cut off: finish it or take it back first\n"
    "  --strict          macro set: write nothing when macro check finds anything\n"
    "  --lock LIST       macro play, check: lock keys on (caps,num,scroll)\n"
    "  --held LIST       macro play, check: mouse buttons held (left,right,...)\n"
    "  -h, --help        this text; with a command, that command's help\n"
    "  --version         the version and the controllers mirelctl knows\n";

constexpr std::string_view kExitCodes =
    "exit status: 0 done, 1 usage error, 2 no mouse or no answer, 3 bad file,\n"
    "4 macro findings (macro check, macro set --strict)\n";

std::string Padded(std::string line, std::string_view summary) {
  if (line.size() + 1 >= kSummaryColumn)
    return line + "\n" + std::string(kSummaryColumn, ' ') + std::string(summary) + "\n";
  line.resize(kSummaryColumn, ' ');
  return line + std::string(summary) + "\n";
}

// Each line of `text` four blanks in, ending in a newline.
std::string Indented(std::string_view text) {
  std::string indented;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    indented.append("    ").append(text.substr(0, end)).append("\n");
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return indented;
}

std::string Hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", value);
  return text;
}

}  // namespace

const std::vector<SCommandUsage>& CommandUsages() {
  static const std::vector<SCommandUsage> usages = {
      {"list", "", "the mice found",
       "Every mouse found: its device path, USB ids, controller version, name."},
      {"info", "", "controller and active profile", ""},
      {"show", "[PROFILE]", "buttons and sensitivity (PROFILE 0..3)",
       "Profile 0 is the fixed default profile; 1..3 are the custom ones. A\n"
       "button that runs a macro or script shows its commands in the macro\n"
       "language (help macro)."},
      {"set", "button PROFILE BUTTON FUNCTION", "a button's function (BUTTON 1..6)",
       "PROFILE 1..3; FUNCTION is one of the names mirelctl functions lists."},
      {"set", "keys PROFILE BUTTON KEY...", "keys for a button: '[LCtrl]' '[A]'",
       "Modifiers and at most three other keys, named as in the macro language."},
      {"set", "sensitivity PROFILE LEVEL X [Y]", "counts per inch of LEVEL 1..2",
       "Y is X when left out. The mouse keeps whole steps; the value kept is\n"
       "printed."},
      {"set", "level PROFILE LEVEL", "the active sensitivity level", ""},
      {"activate", "PROFILE", "make PROFILE the mouse's active one", ""},
      {"restore", "PROFILE", "put PROFILE back to its factory values", ""},
      {"restore", "FILE [--dry-run]", "a backup back into the mouse",
       "The whole file is checked before the first write. With --dry-run,\n"
       "prints what would change (as diff does) and writes nothing."},
      {"diff", "FILE", "what restore FILE would change",
       "Compares a backup with the mouse: for each profile the buttons,\n"
       "sensitivity and levels that differ, then each macro and script whose\n"
       "length, tick or bytes differ."},
      {"export", "PROFILE FILE.POF", "a profile into a file, .ATT beside it", ""},
      {"import", "FILE.POF PROFILE [--dry-run]", "a profile file into the mouse",
       "With --dry-run, prints what the import would change and writes nothing."},
      {"macro", "get PROFILE BUTTON [FORM [FILE]]", "the button's macro or script",
       "FORM is text (the default: the macro language, see below), bytes (the\n"
       "raw command bytes) or file (the program's .mac/.sh file format). A button\n"
       "running script1..script6 carries that script; any other button of\n"
       "profile 1..3 its own macro."},
      {"macro", "set PROFILE BUTTON FORM FILE [--strict]", "a macro or script into the mouse",
       "Warns on standard error of what macro check finds and writes anyway;\n"
       "with --strict it writes nothing when anything is found (exit 4)."},
      {"macro", "check PROFILE BUTTON", "what a button's macro will do wrong",
       "Keys or buttons still held at the end, endless loops, jumps into\n"
       "nothing, script commands in a macro; as notes, releases with no press\n"
       "and rows never reached. Exit 4 when anything is found."},
      {"macro", "check FORM FILE", "the same for a macro in a file", ""},
      {"macro", "play PROFILE BUTTON", "what a button's macro sends, and when",
       "The commands on a virtual clock, the variables after each script\n"
       "command, and why playing stopped. --lock caps,num,scroll and --held\n"
       "left,right,... set what lock-key and button conditions see."},
      {"macro", "play FORM FILE", "the same for a macro in a file", ""},
      {"backup", "FILE", "the whole mouse into a text file", ""},
      {"functions", "", "the FUNCTION names", ""},
      {"help", "[COMMAND]", "this text, or one command's", ""},
  };
  return usages;
}

std::string UsageLine(const SCommandUsage& usage) {
  std::string line = "mirelctl " + std::string(usage.command);
  if (!usage.operands.empty()) line.append(" ").append(usage.operands);
  return line;
}

std::vector<const SCommandUsage*> UsagesOf(std::string_view command, std::string_view operand) {
  std::vector<const SCommandUsage*> all;
  std::vector<const SCommandUsage*> narrowed;
  for (const SCommandUsage& usage : CommandUsages()) {
    if (usage.command != command) continue;
    all.push_back(&usage);
    const std::string_view first = usage.operands.substr(0, usage.operands.find(' '));
    if (!operand.empty() && first == operand) narrowed.push_back(&usage);
  }
  return narrowed.empty() ? all : narrowed;
}

std::string HelpText() {
  std::string text = "usage: mirelctl [OPTION]... COMMAND [OPERAND]...\n\ncommands:\n";
  for (const SCommandUsage& usage : CommandUsages())
    text += Padded("  " + UsageLine(usage).substr(9), usage.summary);
  text.append("\n").append(kOptions).append("\n").append(kExitCodes);
  text += "help COMMAND tells more; help macro describes the macro language.\n";
  return text;
}

std::string CommandHelpText(std::string_view command) {
  const auto usages = UsagesOf(command, "");
  if (usages.empty()) return {};
  std::string text;
  for (const SCommandUsage* usage : usages) {
    text += (text.empty() ? "" : "\n") + UsageLine(*usage) + "\n" + Indented(usage->summary);
    if (!usage->details.empty()) text += Indented(usage->details);
  }
  if (command == "macro") text.append("\n").append(MacroLanguageText());
  return text;
}

std::string VersionText() {
  std::string text = "mirelctl " MIREL_VERSION "\nmice (USB vendor:product):";
  for (const SUsbId& id : kMouseIds)
    text += " " + Hex4(id.VID) + ":" + Hex4(id.PID);
  text += "\ncontroller versions:";
  for (unsigned v = kMinMouseVersion; v <= kMaxMouseVersion; ++v)
    if (FindControllerType(static_cast<std::uint16_t>(v))) text += " " + Hex4(v);
  return text + "\n";
}
