#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "config/ProfileTable.h"
#include "config/RegisterMap.h"
#include "config/Sensitivity.h"
#include "tests/cli/CliRig.h"

namespace {

bool Says(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(MirelCtlCommands, RefusesBadCommandLinesBeforeTouchingTheMouse) {
  const struct {
    std::vector<std::string> words;
    const char* says;
  } cases[] = {
      {{}, "no command"},
      {{"fly"}, "unknown command \"fly\""},
      {{"list", "--colour"}, "unknown option --colour"},
      {{"show", "--device"}, "--device needs a value"},
      {{"show", "4"}, "PROFILE must be a number from 0 to 3"},
      {{"show", "1", "2"}, "wrong number of operands"},
      {{"set", "button", "0", "1", "left"}, "PROFILE must be a number from 1 to 3"},
      {{"set", "button", "1", "7", "left"}, "BUTTON must be a number from 1 to 6"},
      {{"set", "button", "1", "2", "jump"}, "unknown function \"jump\""},
      {{"set", "sensitivity", "1", "1", "4001"}, "X must be a number from 0 to 4000"},
      {{"set", "sensitivity", "1", "3", "800"}, "LEVEL must be a number from 1 to 2"},
      {{"set", "colour"}, "set what?"},
      {{"set", "keys", "1", "2"}, "needs PROFILE BUTTON and a KEY"},
      {{"set", "keys", "1", "2", "[A]", "[B]", "[C]", "[D]"}, "at most three keys"},
      {{"set", "keys", "1", "2", "left"}, "unknown key \"left\""},
      {{"activate", "1x"}, "PROFILE must be a number"},
  };
  CliRig rig;
  for (const auto& c : cases) {
    const SCliResult result = rig.Run(c.words);
    EXPECT_EQ(result.exitCode, 1) << c.says;
    EXPECT_TRUE(Says(result.err, c.says)) << result.err;
    // One line says what is wrong; any after it are the command's usage.
    const std::string rest = result.err.substr(result.err.find('\n') + 1);
    for (std::size_t at = 0; at < rest.size(); at = rest.find('\n', at) + 1)
      EXPECT_EQ(rest.compare(at, 16, "usage: mirelctl "), 0) << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(rig.State()));
}

// The right button (button 1) offers no macro, as in the program's list.
TEST(MirelCtlCommands, ButtonFunctionsFollowTheProgramsLists) {
  CliRig rig;
  const SCliResult macro = rig.Run({"set", "button", "1", "1", "macro"});
  EXPECT_EQ(macro.exitCode, 1);
  EXPECT_TRUE(Says(macro.err, "cannot have the function macro")) << macro.err;
  EXPECT_TRUE(Differences(rig.Registers(), FactoryImage(0x0704)).empty());

  ASSERT_EQ(rig.Run({"set", "button", "2", "3", "macro"}).exitCode, 0);
  ASSERT_EQ(rig.Run({"set", "button", "2", "4", "volume-up"}).exitCode, 0);
  const std::vector<int> changed = {FunctionCodeRegister(2, 2), FunctionCodeRegister(2, 3),
                                    ParameterRegister(2, 2, 0), ParameterRegister(2, 3, 0)};
  auto expected = changed;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Differences(rig.Registers(), FactoryImage(0x0704)), expected);
  EXPECT_EQ(rig.Registers()[FunctionCodeRegister(2, 2)], 6);
  EXPECT_EQ(rig.Registers()[ParameterRegister(2, 3, 0)], 0xE9);

  const SCliResult show = rig.Run({"show", "2", "--json"});
  ASSERT_EQ(show.exitCode, 0) << show.err;
  EXPECT_TRUE(Says(show.out, R"({"button":3,"function":"macro")")) << show.out;
  EXPECT_TRUE(Says(show.out, R"({"button":4,"function":"volume-up")")) << show.out;
}

// A key combination is stored as the key field stores it: the modifier
// bits, then the keys.
TEST(MirelCtlCommands, KeyCombinationOnAButton) {
  CliRig rig;
  ASSERT_EQ(rig.Run({"set", "keys", "1", "6", "[RAlt]", "[F5]", "[LCtrl]"}).exitCode, 0);
  EXPECT_EQ(rig.Registers()[FunctionCodeRegister(1, 5)], 2);
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t expected[] = {0x41, 0x3E, 0x00, 0x00};
    EXPECT_EQ(rig.Registers()[ParameterRegister(1, 5, i)], expected[i]) << i;
  }
  EXPECT_TRUE(Says(rig.Run({"show", "1"}).out, "button 6: keyboard [LCtrl] [RAlt] [F5] (code 2"));
}

// Values between steps are rounded down as the program's edits round
// them, and the command says what was kept.
TEST(MirelCtlCommands, SensitivityKeepsWholeSteps) {
  CliRig rig;
  const SCliResult set = rig.Run({"set", "sensitivity", "3", "2", "1600", "800"});
  ASSERT_EQ(set.exitCode, 0) << set.err;
  EXPECT_EQ(set.out, "profile 3 level 2: x 1500 y 750\n");
  const SensitivityTarget x = SensitivityTargetOf(3, false, SensitivityAxis::X, 1);
  EXPECT_EQ(rig.Registers()[static_cast<std::size_t>(x.reg)],
            EncodeSensitivity(0x0704, x.group, 12));

  ASSERT_EQ(rig.Run({"set", "level", "3", "2"}).exitCode, 0);
  const SCliResult show = rig.Run({"show", "3", "--json"});
  EXPECT_TRUE(
      Says(show.out, R"("activeLevel":2,"levels":[{"x":1250,"y":1250},{"x":1500,"y":750}])"))
      << show.out;
}

TEST(MirelCtlCommands, ActivateAndFactoryRestore) {
  CliRig rig;
  ASSERT_EQ(rig.Run({"activate", "2"}).exitCode, 0);
  EXPECT_EQ(rig.Registers()[kProfileRegister] & 0x13, 0x12);
  const SCliResult info = rig.Run({"info", "--json"});
  EXPECT_TRUE(Says(info.out, R"("activeProfile":2)")) << info.out;

  ASSERT_EQ(rig.Run({"set", "button", "1", "2", "mute"}).exitCode, 0);
  ASSERT_EQ(rig.Run({"set", "sensitivity", "1", "1", "400"}).exitCode, 0);
  ASSERT_EQ(rig.Run({"restore", "1"}).exitCode, 0);
  const CProfileTable factory = CProfileTable::Factory(0x0704);
  for (const ProfileEntry& e : factory.Entries(1))
    EXPECT_EQ(rig.Registers()[e.reg], e.value) << "register " << e.reg;
}

TEST(MirelCtlCommands, UnusableStateFileIsABadFile) {
  CliRig rig;
  std::ofstream(rig.State()) << "not a state file";
  const SCliResult result = rig.Run({"show"});
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.err, "");
}

}  // namespace
