#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/BackupFile.h"
#include "config/RegisterMap.h"
#include "tests/cli/CliRig.h"

namespace {

std::string Text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Backup, RestoreOntoAFactoryMouseGivesTheSameRegisters) {
  CliRig changed;
  ASSERT_EQ(changed.Run({"set", "button", "2", "2", "mute"}).exitCode, 0);
  ASSERT_EQ(changed.Run({"set", "sensitivity", "0", "2", "2000", "400"}).exitCode, 0);
  ASSERT_EQ(changed.Run({"set", "button", "3", "1", "script6"}).exitCode, 0);
  std::ofstream(changed.File("m.txt")) << "L1:\nmove 1 1\ngoto L1\n";
  ASSERT_EQ(
      changed.Run({"macro", "set", "3", "1", "text", changed.File("m.txt").string()}).exitCode, 0);
  ASSERT_EQ(changed.Run({"activate", "3"}).exitCode, 0);
  const std::string file = changed.File("mouse.backup").string();
  const SCliResult backup = changed.Run({"backup", file});
  ASSERT_EQ(backup.exitCode, 0) << backup.err;

  CliRig factory;
  const SCliResult restore = factory.Run({"restore", file});
  ASSERT_EQ(restore.exitCode, 0) << restore.err;
  EXPECT_EQ(Differences(factory.Registers(), changed.Registers()), std::vector<int>{});
}

// Every fault is found before the first write: the mouse keeps its
// registers whatever is wrong with the file.
TEST(Backup, DamagedOrForeignBackupWritesNothing) {
  CliRig rig;
  const std::string good = rig.File("good.backup").string();
  ASSERT_EQ(rig.Run({"backup", good}).exitCode, 0);
  const std::string text = Text(good);
  const std::size_t second = text.find('\n') + 1;
  const std::size_t third = text.find('\n', second) + 1;
  const std::size_t last = text.rfind('\n', text.size() - 2) + 1;
  const struct {
    std::string text;
    const char* says;
  } cases[] = {
      {"mirel-backup 2" + text.substr(second - 1), "line 1: not a mirelctl backup"},
      {text.substr(0, second) + "controller 07X4" + text.substr(third - 1),
       "line 2: no controller"},
      {text.substr(0, second) + "controller 0711" + text.substr(third - 1),
       "a backup of controller 0711"},
      {text + "00BA: 00\n", "register 00BA is not one a backup holds"},
      {text + "0000: 20\n", "register 0000 is given twice"},
      {text.substr(0, last), "registers missing"},
      {text + "0900: 1G\n", "not a register value"},
      {text + "0900 00\n", "not a register line"},
      {"", "not a whole backup"},
  };
  CliRig target;
  ASSERT_EQ(target.Run({"set", "button", "1", "1", "mute"}).exitCode, 0);
  const RegisterImage before = target.Registers();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    std::ofstream(target.File("bad.backup"), std::ios::binary) << c.text;
    const SCliResult result = target.Run({"restore", target.File("bad.backup").string()});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
  EXPECT_EQ(Differences(target.Registers(), before), std::vector<int>{});
}

// A well-formed backup of values no mouse holds: each is refused whole,
// before the first write, rather than have the mouse play past an area or
// run a function it does not have.
TEST(Backup, ValuesBeyondAnAreaOrFunctionAreRefused) {
  CliRig rig;
  const std::string good = rig.File("good.backup").string();
  ASSERT_EQ(rig.Run({"backup", good}).exitCode, 0);
  std::string reason;
  const auto backup = ReadBackupText(Text(good), reason);
  ASSERT_TRUE(backup) << reason;
  const struct {
    std::vector<std::pair<int, std::uint8_t>> values;
    const char* says;
  } cases[] = {
      {{{0x1200, 0xFF}, {0x1201, 0xFF}}, "register 1200 states a script longer than its area"},
      {{{0x120F, 0x01}, {0x1210, 0x02}}, "register 120F states a script longer than its area"},
      {{{0x900 + 3 * 0x80, 0xFF}}, "register 0A80 states a macro longer than its area"},
      {{{0x900 + 17 * 0x80, 126}}, "register 1180 states a macro longer than its area"},
      {{{FunctionCodeRegister(2, 4), 0xEE}}, "register 003E holds no function code"},
  };
  CliRig target;
  const RegisterImage before = target.Registers();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    SBackup changed = *backup;
    for (const auto& [reg, value] : c.values) changed.registers[reg] = value;
    std::ofstream(target.File("bad.backup"), std::ios::binary) << WriteBackupText(changed);
    const SCliResult result = target.Run({"restore", target.File("bad.backup").string()});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
  EXPECT_EQ(Differences(target.Registers(), before), std::vector<int>{});
  SBackup full = *backup;
  full.registers[0x120F] = 0x00;
  full.registers[0x1210] = 0x02;
  full.registers[0x900] = 125;
  full.registers[FunctionCodeRegister(1, 0)] = 0;
  EXPECT_EQ(BackupContentFault(full), std::nullopt);
}

TEST(Backup, TextRoundTripsAndKeepsLinesShort) {
  SBackup backup{0x0711, {}};
  for (int r : BackupRegisters()) backup.registers[r] = static_cast<std::uint8_t>(r * 7);
  const std::string text = WriteBackupText(backup);
  std::string reason;
  const auto back = ReadBackupText(text, reason);
  ASSERT_TRUE(back.has_value()) << reason;
  EXPECT_EQ(back->controllerType, 0x0711);
  EXPECT_EQ(back->registers, backup.registers);
  for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    EXPECT_LE(end - at, 6u + 16u * 3u);
  }
}

}  // namespace
