// diff and the dry runs of restore and import: a virtual mouse with known
// differences from a backup or a profile file, what they say about them,
// and a state file that is the same byte for byte afterwards.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/cli/CliRig.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A factory mouse backed up, then changed in known ways.
struct SChangedMouse {
  CliRig rig;
  std::string backup = rig.File("factory.backup").string();

  SChangedMouse() {
    EXPECT_EQ(rig.Run({"backup", backup}).exitCode, 0);
    WriteText(rig.File("m.txt"), "press [A]\ndelay 24ms\nrelease [A]\n");
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"set", "button", "1", "3", "macro"},
             {"macro", "set", "1", "3", "text", rig.File("m.txt").string()},
             {"set", "sensitivity", "2", "1", "1600", "800"},
             {"set", "level", "3", "2"},
             {"activate", "2"}}) {
      EXPECT_EQ(rig.Run(words).exitCode, 0) << words[0];
    }
  }
};

constexpr const char* kToFactory =
    "active profile: 2 -> 0\n"
    "profile 1 button 3: macro -> forward\n"
    "profile 2 sensitivity level 1: x 1500 -> 1250, y 750 -> 1250\n"
    "profile 3 active level: 2 -> 1\n"
    "macro of profile 1 button 3: 4 -> 0 bytes; bytes 0-3 differ\n";

TEST(MirelCtlDiff, DiffAndDryRunTellWhatRestoreWouldChangeAndWriteNothing) {
  SChangedMouse mouse;
  const std::string before = Bytes(mouse.rig.State());
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"diff", mouse.backup}, {"restore", mouse.backup, "--dry-run"}}) {
    const SCliResult result = mouse.rig.Run(words);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, kToFactory) << words[0];
    EXPECT_EQ(Bytes(mouse.rig.State()), before) << words[0];
  }
  ASSERT_EQ(mouse.rig.Run({"restore", mouse.backup}).exitCode, 0);
  EXPECT_EQ(mouse.rig.Run({"diff", mouse.backup}).out, "no changes\n");
}

TEST(MirelCtlDiff, ImportDryRunTellsWhatTheFileWouldChange) {
  SChangedMouse mouse;
  const std::string file = mouse.rig.File("p1.POF").string();
  ASSERT_EQ(mouse.rig.Run({"export", "1", file}).exitCode, 0);
  ASSERT_EQ(mouse.rig.Run({"restore", mouse.backup}).exitCode, 0);
  const std::string before = Bytes(mouse.rig.State());
  const SCliResult result = mouse.rig.Run({"import", file, "1", "--dry-run"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out,
            "profile 1 button 3: forward -> macro\n"
            "macro of profile 1 button 3: 0 -> 4 bytes; bytes 0-3 differ\n");
  EXPECT_EQ(Bytes(mouse.rig.State()), before);
}

// Which bytes of a macro differ, its tick, and registers no setting names.
TEST(MirelCtlDiff, MacroBytesTickAndOtherRegistersAreNamed) {
  SChangedMouse mouse;
  const std::string changed = mouse.rig.File("changed.backup").string();
  ASSERT_EQ(mouse.rig.Run({"backup", changed}).exitCode, 0);
  WriteText(mouse.rig.File("m.txt"), "press [B]\ndelay 24ms\nrelease [A]\nend\n");
  ASSERT_EQ(mouse.rig.Run({"macro", "set", "1", "3", "text", mouse.rig.File("m.txt").string()})
                .exitCode,
            0);
  std::string text = Bytes(changed);
  const std::size_t option = text.find("\n0006: ");
  ASSERT_NE(option, std::string::npos) << text.substr(0, 200);
  text.replace(option + 7, 2, text.compare(option + 7, 2, "40") == 0 ? "41" : "40");
  WriteText(changed, text);
  const SCliResult result = mouse.rig.Run({"diff", changed});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(result.out.find("macro of profile 1 button 3: 5 -> 4 bytes; bytes 0, 4 differ\n") !=
              std::string::npos)
      << result.out;
  EXPECT_TRUE(result.out.find("register 0x0006: ") != std::string::npos) << result.out;
}

}  // namespace
