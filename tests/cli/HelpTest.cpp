// mirelctl's help as a new user meets it: the ways of asking, the usage
// lines a usage error ends with, and a macro language text whose examples
// the macro reader really takes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "cli/CommandHelp.h"
#include "macro/MacroText.h"
#include "tests/cli/CliRig.h"

namespace {

bool Says(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(MirelCtlHelp, EveryWayOfAskingAnswers) {
  const struct {
    std::vector<std::string> words;
    int exitCode;
    const char* says;
  } cases[] = {
      {{"--help"}, 0, "usage: mirelctl [OPTION]... COMMAND"},
      {{"-h"}, 0, "  diff FILE "},
      {{"help"}, 0, "exit status: 0 done, 1 usage error"},
      {{"help", "set"}, 0, "mirelctl set sensitivity PROFILE LEVEL X [Y]\n"},
      {{"set", "--help"}, 0, "mirelctl set level PROFILE LEVEL\n"},
      {{"restore", "-h"}, 0, "mirelctl restore FILE [--dry-run]\n"},
      {{"help", "macro"}, 0, "delay 96ms"},
      {{"--version"}, 0, "mirelctl " MIREL_VERSION "\n"},
      {{"--version"}, 0, "controller versions: 0704 0705 0706 0707 0708 0709 0710 0711\n"},
      {{"help", "fly"}, 1, "no command \"fly\""},
      {{"list", "--dry-run"}, 1, "--dry-run is for restore FILE and import"},
  };
  CliRig rig;
  for (const auto& c : cases) {
    const SCliResult result = rig.Run(c.words);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.says;
    EXPECT_TRUE(Says(result.exitCode == 0 ? result.out : result.err, c.says))
        << c.says << "\n" << result.out << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(rig.State()));
}

// Every command of the table is one the tool runs, and a wrong command
// line of it ends with its usage lines, not with "unknown command".
TEST(MirelCtlHelp, EveryCommandInTheTableIsDispatchedAndNamesItsUsage) {
  CliRig rig;
  std::set<std::string_view> commands;
  for (const SCommandUsage& usage : CommandUsages()) commands.insert(usage.command);
  for (std::string_view command : commands) {
    const SCliResult help = rig.Run({"help", std::string(command)});
    EXPECT_EQ(help.exitCode, 0) << command;
    const SCliResult wrong = rig.Run({std::string(command), "a", "b", "c", "d", "e", "f", "g"});
    EXPECT_EQ(wrong.exitCode, 1) << command;
    EXPECT_FALSE(Says(wrong.err, "unknown command")) << wrong.err;
    for (const SCommandUsage* usage : UsagesOf(command, "")) {
      EXPECT_TRUE(Says(help.out, UsageLine(*usage) + "\n")) << help.out;
      EXPECT_TRUE(Says(wrong.err, "usage: " + UsageLine(*usage) + "\n")) << wrong.err;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(rig.State()));
}

// A usage error of a subcommand names that subcommand's line alone.
TEST(MirelCtlHelp, UsageErrorNamesTheSubcommandsLine) {
  CliRig rig;
  const SCliResult result = rig.Run({"set", "button", "1"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "mirelctl: wrong number of operands for \"set\"\n"
            "usage: mirelctl set button PROFILE BUTTON FUNCTION\n");
}

// The first column of the command lines of `help macro`, and its example.
struct SMacroHelp {
  std::string commands;
  std::string example;
};

SMacroHelp MacroHelp(const std::string& text) {
  SMacroHelp help;
  std::istringstream in(text.substr(text.find("macro language")));
  bool inExample = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("  example")) inExample = true;
    if (inExample && line.starts_with("    ")) help.example += line.substr(4) + "\n";
    const std::size_t gap = line.find("  ", 2);
    const bool command = line.starts_with("  ") && line.size() > 2 && line[2] != ' ';
    if (!inExample && command && gap != std::string::npos)
      help.commands += line.substr(2, gap - 2) + "\n";
  }
  return help;
}

TEST(MirelCtlHelp, MacroLanguageExamplesReadBack) {
  CliRig rig;
  const SMacroHelp help = MacroHelp(rig.Run({"help", "macro"}).out);
  const struct {
    std::string text;
    int tickMs;
  } cases[] = {
      // The jumps' labels: L1 on a loop for its endloop, L2 where it stands.
      {"L1:\n" + help.commands + "end\n", 12},
      {help.example, 12},
      {help.example, 24},
  };
  for (const auto& c : cases) {
    SMacroTextError error;
    EXPECT_TRUE(ReadMacroText(c.text, c.tickMs, error))
        << error.line << ":" << error.column << " " << error.message << "\n"
        << c.text;
  }
  EXPECT_TRUE(Says(help.commands, "delay 96ms\n")) << help.commands;
  EXPECT_TRUE(Says(help.commands, "if input 0x81 0x01 goto L2\n")) << help.commands;
  EXPECT_NE(help.example, "");
}

}  // namespace
