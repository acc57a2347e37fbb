// What mirelctl tells about its commands: one table of usage lines that
// `help`, the usage errors, the man page's test and the shell completion's
// test all read, so none of them can drift from the others. A new command
// adds its lines here and its function to the dispatch table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SCommandUsage {
  std::string_view command;   // the first word: "set"
  std::string_view operands;  // the rest of the line: "button PROFILE BUTTON FUNCTION"
  std::string_view summary;   // one line for the command list
  std::string_view details;   // more for `help COMMAND`; may be empty
};

// Every usage line, in the order `help` lists them.
const std::vector<SCommandUsage>& CommandUsages();

// "mirelctl set button PROFILE BUTTON FUNCTION"
std::string UsageLine(const SCommandUsage& usage);
// The usage lines of `command`, narrowed to those of a subcommand when
// `operand` names one ("set button"); empty for an unknown command.
std::vector<const SCommandUsage*> UsagesOf(std::string_view command, std::string_view operand);

// `help`: the options, every command with its summary, the exit codes.
std::string HelpText();
// `help COMMAND`; empty for an unknown command.
std::string CommandHelpText(std::string_view command);
// `--version`: the program's version and the controllers it knows.
std::string VersionText();
