// The built mirelctl as a user runs it: a separate process on a virtual
// mouse's state file, its output and exit code as the shell sees them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "config/RegisterMap.h"
#include "tests/cli/CliRig.h"
#include "tests/cli/ShellCommand.h"

namespace {

using SProcessResult = SShellResult;

// `environment`: assignments the shell puts before the command.
SProcessResult RunProcess(const CliRig& rig, const std::string& arguments,
                          const std::string& environment = "") {
  const char* program = std::getenv("MIRELCTL");
  if (program == nullptr) return {-1, "MIRELCTL is not set"};
  return RunShellCommand(environment + " '" + program + "' --virtual '" + rig.State() + "' " +
                         arguments + " 2>'" + rig.File("err").string() + "'");
}

TEST(MirelCtlProcess, SetButtonAndReadItBackAsJson) {
  CliRig rig;
  const SProcessResult set = RunProcess(rig, "set button 1 5 play-pause");
  ASSERT_EQ(set.exitCode, 0) << set.out;
  EXPECT_EQ(rig.Registers()[FunctionCodeRegister(1, 4)], 3);
  EXPECT_EQ(rig.Registers()[ParameterRegister(1, 4, 0)], 0xCD);

  const SProcessResult show = RunProcess(rig, "--json show 1");
  ASSERT_EQ(show.exitCode, 0);
  EXPECT_NE(
      show.out.find(R"({"button":5,"function":"play-pause","code":3,"parameters":[205,0,0,0]})"),
      std::string::npos)
      << show.out;
}

TEST(MirelCtlProcess, ExitCodesTellFailuresApart) {
  CliRig rig;
  EXPECT_EQ(RunProcess(rig, "show 9").exitCode, 1);
  EXPECT_EQ(RunProcess(rig, "--device nowhere show").exitCode, 2);
  std::ofstream(rig.State()) << "damaged";
  EXPECT_EQ(RunProcess(rig, "show").exitCode, 3);
}

std::string ErrorOutput(const CliRig& rig) {
  std::ifstream err(rig.File("err"));
  return {std::istreambuf_iterator<char>(err), {}};
}

// Help as the shell sees it: on standard output with 0, or a usage error
// on standard error with 1 and the command's usage line.
TEST(MirelCtlProcess, HelpAndUsageErrors) {
  const struct {
    const char* arguments;
    int exitCode;
    const char* out;
    const char* err;
  } cases[] = {
      {"--help", 0, "usage: mirelctl [OPTION]... COMMAND", ""},
      {"-h show", 0, "mirelctl show [PROFILE]\n", ""},
      {"help macro", 0, "macro language", ""},
      {"--version", 0, "mirelctl ", ""},
      {"help fly", 1, "", "mirelctl: no command \"fly\""},
      {"show 1 2", 1, "", "usage: mirelctl show [PROFILE]\n"},
  };
  CliRig rig;
  for (const auto& c : cases) {
    const SProcessResult result = RunProcess(rig, c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments;
    EXPECT_NE(result.out.find(c.out), std::string::npos) << c.arguments << "\n" << result.out;
    const std::string err = ErrorOutput(rig);
    EXPECT_NE(err.find(c.err), std::string::npos) << c.arguments << "\n" << err;
    if (c.exitCode == 0) {
      EXPECT_EQ(err, "") << c.arguments;
    }
  }
}

// On Linux a virtual mouse is listed at its state file, not at a path
// shaped like another system's, and --device chooses it by that path.
TEST(MirelCtlProcess, VirtualMiceAreListedByTheirStateFiles) {
  CliRig rig;
  const std::string second = rig.File("second.state").string();
  const std::string both = "MIREL_VIRTUAL_MOUSE_SECOND='" + second + "'";
  const SProcessResult list = RunProcess(rig, "list", both);
  ASSERT_EQ(list.exitCode, 0);
  EXPECT_EQ(list.out.rfind("virtual:" + rig.State() + "  3E71:0A24", 0), 0u) << list.out;
  EXPECT_NE(list.out.find("\nvirtual:" + second + "  5D93:46B8"), std::string::npos) << list.out;

  ASSERT_EQ(RunProcess(rig, "--device 'virtual:" + second + "' set level 1 2", both).exitCode, 0);
  VirtualMirel secondMouse(0x0704);
  ASSERT_EQ(secondMouse.LoadState(second), std::nullopt);
  EXPECT_FALSE(Differences(secondMouse.Registers(), FactoryImage(0x0704)).empty());
  EXPECT_TRUE(Differences(rig.Registers(), FactoryImage(0x0704)).empty());
}

// The progress bar of a long transfer is for a terminal only: redirected,
// standard error stays empty on success.
TEST(MirelCtlProcess, NoProgressBarWhenNotOnATerminal) {
  CliRig rig;
  const SProcessResult backup = RunProcess(rig, "backup '" + rig.File("b.txt").string() + "'");
  ASSERT_EQ(backup.exitCode, 0);
  EXPECT_EQ(ErrorOutput(rig), "");
}

std::string Written(const CliRig& rig, const std::string& name, const std::string& text) {
  std::ofstream(rig.File(name)) << text;
  return "'" + rig.File(name).string() + "'";
}

std::string ErrorText(const CliRig& rig) {
  std::ifstream err(rig.File("err"));
  return std::string(std::istreambuf_iterator<char>(err), {});
}

// Exit 4 tells a script that the checker found something; a plain set
// warns and writes, a strict one leaves the mouse as it was.
TEST(MirelCtlProcess, MacroCheckAndSetTellFindingsByTheirExitCode) {
  CliRig rig;
  const std::string held = Written(rig, "held.txt", "press [LShift]\npress [A]\nrelease [A]\n");
  const std::string good = Written(rig, "good.txt", "press [A]\ndelay 60ms\nrelease [A]\n");
  const SProcessResult check = RunProcess(rig, "macro check text " + held);
  EXPECT_EQ(check.exitCode, 4);
  EXPECT_EQ(check.out,
            "row 1 (offset 0): [LShift] is still held when the macro ends.\none pass: 36 ms\n");
  EXPECT_EQ(RunProcess(rig, "macro check text " + good).exitCode, 0);

  const RegisterImage before = rig.Registers();
  EXPECT_EQ(RunProcess(rig, "--strict macro set 1 2 text " + held).exitCode, 4);
  EXPECT_TRUE(Differences(before, rig.Registers()).empty());
  ASSERT_EQ(RunProcess(rig, "macro set 1 2 text " + held).exitCode, 0);
  EXPECT_NE(ErrorText(rig).find("warning: row 1 (offset 0): [LShift] is still held"),
            std::string::npos);
  EXPECT_EQ(RunProcess(rig, "macro check 1 2").exitCode, 4);
  ASSERT_EQ(RunProcess(rig, "--strict macro set 1 2 text " + good).exitCode, 0);
  EXPECT_EQ(RunProcess(rig, "macro check 1 2").exitCode, 0);
}

TEST(MirelCtlProcess, MacroPlayPrintsTheTimelineForTheGivenInput) {
  CliRig rig;
  const std::string caps =
      Written(rig, "caps.txt", "if input 0x82 0x00 goto L3\npress [A]\nrelease [A]\nL3:\n");
  const SProcessResult off = RunProcess(rig, "macro play text " + caps);
  ASSERT_EQ(off.exitCode, 0);
  EXPECT_EQ(off.out,
            "tick 12 ms\n"
            "       0 ms  row   1  if input (goes on)  A=0 B=0 C=0\n"
            "      12 ms  row   2  press [A]\n"
            "      24 ms  row   3  release [A]\n"
            "stopped: end of bytes at 36 ms\n");
  const SProcessResult on = RunProcess(rig, "--lock caps,num --json macro play text " + caps);
  ASSERT_EQ(on.exitCode, 0);
  EXPECT_EQ(on.out,
            R"({"tickMs":12,"stop":"end of bytes","endMs":12,"events":[)"
            R"j({"ms":0,"row":1,"offset":0,"send":"if input (jumps)","variables":[0,0,0],"jumped":true}]})j"
            "\n");
  EXPECT_EQ(RunProcess(rig, "--held thumb macro play text " + caps).exitCode, 1);
  EXPECT_EQ(RunProcess(rig, "macro play text nowhere.txt").exitCode, 3);
}

}  // namespace
