// The built mirelctl(1) against the tool itself: rendered as man shows it,
// the page holds every usage line of the help table, every command of the
// macro language help, and the sections a user looks for.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CommandHelp.h"
#include "cli/MacroLanguageHelp.h"
#include "tests/cli/ShellCommand.h"

namespace {

// The page as plain text, one blank between words, so line breaks and
// indentation do not matter.
std::string RenderedPage() {
  const SShellResult rendered = RunShellCommand(
      std::string("groff -man -Tascii -P-cbou -rLL=250n '") + MIREL_MAN_PAGE + "' 2>&1");
  if (rendered.exitCode != 0) ADD_FAILURE() << "groff failed: " << rendered.out;
  const std::string& page = rendered.out;
  std::istringstream words(page);
  std::string flat;
  for (std::string word; words >> word;) flat += word + " ";
  return flat;
}

bool Holds(const std::string& page, const std::string& text) {
  return page.find(text + " ") != std::string::npos;
}

TEST(ManPage, HoldsEveryUsageLineOfTheHelp) {
  const std::string page = RenderedPage();
  for (const SCommandUsage& usage : CommandUsages())
    EXPECT_TRUE(Holds(page, UsageLine(usage))) << UsageLine(usage);
}

TEST(ManPage, HoldsEveryMacroCommandOfTheHelp) {
  const std::string page = RenderedPage();
  std::istringstream help{std::string(MacroLanguageText())};
  int commands = 0;
  for (std::string line; std::getline(help, line);) {
    const std::size_t gap = line.find("  ", 2);
    if (!line.starts_with("  ") || line.size() < 3 || line[2] == ' ' || gap == std::string::npos)
      continue;
    ++commands;
    EXPECT_TRUE(Holds(page, line.substr(2, gap - 2))) << line;
  }
  EXPECT_GT(commands, 20);
}

TEST(ManPage, HasTheSectionsAUserLooksFor) {
  const std::string page = RenderedPage();
  for (const char* part : {"NAME mirelctl -", "SYNOPSIS", "OPTIONS", "COMMANDS", "MACRO LANGUAGE",
                           "EXAMPLES", "EXIT STATUS", "ENVIRONMENT", "FILES",
                           "/usr/lib/udev/rules.d/70-orvo-mirel.rules", "*.backup",
                           "MIREL_DEV_ROOT", "--dry-run"})
    EXPECT_TRUE(Holds(page, part)) << part;
}

}  // namespace
