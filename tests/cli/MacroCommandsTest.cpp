#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "config/RegisterMap.h"
#include "config/UploadArea.h"
#include "macro/MacroFileFormat.h"
#include "tests/cli/CliRig.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

Bytes FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Text macros of every command kind go into a macro button and a script
// button and come back as the same text; the bytes the mouse holds are
// what the bytes form gives.
TEST(MacroCommands, TextSetThenGetGivesTheSameTextAndBytes) {
  const char* texts[] = {
      "press [A]\ndelay 24ms\nrelease [A]\n",
      "press left\nrelease left\nwheel down\nwheel up\nrelease-all\nnop\npause\n",
      "L1:\nloop 4\nmove -3 7\nconsumer 233\nendloop L1\n",
      "L1:\nset A = A + 1\nif A < 9 goto L1\nif input 0x81 0x02 goto L1\nmoveto 640 480\n"
      "goto L7\nraw 83 09\nL7:\nend\n",
  };
  CliRig rig;
  ASSERT_EQ(rig.Run({"set", "button", "2", "4", "macro"}).exitCode, 0);
  ASSERT_EQ(rig.Run({"set", "button", "2", "5", "script2"}).exitCode, 0);
  for (const char* text : texts) {
    for (const char* button : {"4", "5"}) {
      SCOPED_TRACE(std::string(text) + " on button " + button);
      Put(rig.File("in.txt"), text);
      const SCliResult set =
          rig.Run({"macro", "set", "2", button, "text", rig.File("in.txt").string()});
      ASSERT_EQ(set.exitCode, 0) << set.err;
      EXPECT_EQ(rig.Run({"macro", "get", "2", button}).out, text);
      const std::string firstLine = std::string(text).substr(0, std::string(text).find('\n'));
      EXPECT_NE(rig.Run({"show", "2"}).out.find("\n      " + firstLine + "\n"), std::string::npos);
      const SCliResult bytes = rig.Run({"macro", "get", "2", button, "bytes"});
      const UploadArea area = std::string(button) == "4" ? *MacroArea(6 + 2) : *ScriptArea(1);
      Bytes held;
      for (std::size_t i = 0; i < bytes.out.size(); ++i)
        held.push_back(rig.Registers()[static_cast<std::size_t>(area.dataStart) + i]);
      EXPECT_EQ(Bytes(bytes.out.begin(), bytes.out.end()), held);
      EXPECT_EQ(rig.Registers()[static_cast<std::size_t>(area.lengthLow)], bytes.out.size());
    }
  }
}

TEST(MacroCommands, FileAndBytesFormsCarryTheMacro) {
  CliRig rig;
  ASSERT_EQ(rig.Run({"set", "button", "3", "2", "macro"}).exitCode, 0);
  const Bytes commands = {0x04, 0x01, 0x03, 0x84};
  const Bytes file = *BuildMacroFile(MacroFileKind::Macro, 3, 0x50, commands);
  std::ofstream(rig.File("in.mac"), std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  ASSERT_EQ(rig.Run({"macro", "set", "3", "2", "file", rig.File("in.mac").string()}).exitCode, 0);
  EXPECT_EQ(rig.Run({"macro", "get", "3", "2"}).out, "press [A]\ndelay 108ms\nrelease [A]\n");
  ASSERT_EQ(rig.Run({"macro", "get", "3", "2", "file", rig.File("out.mac").string()}).exitCode, 0);
  EXPECT_EQ(FileBytes(rig.File("out.mac")), file);

  std::ofstream(rig.File("in.bin"), std::ios::binary) << "\x05\x85";
  ASSERT_EQ(rig.Run({"macro", "set", "3", "2", "bytes", rig.File("in.bin").string()}).exitCode, 0);
  EXPECT_EQ(rig.Run({"macro", "get", "3", "2"}).out, "press [B]\nrelease [B]\n");
}

// A script whose stored length lies beyond its area is shown as damaged;
// the other buttons, their macros included, are shown all the same.
TEST(MacroCommands, ShowMarksADamagedScriptAndShowsTheRest) {
  CliRig rig;
  ASSERT_EQ(rig.Run({"set", "button", "1", "2", "script1"}).exitCode, 0);
  ASSERT_EQ(rig.Run({"set", "button", "1", "4", "macro"}).exitCode, 0);
  Put(rig.File("in.txt"), "press [A]\nrelease [A]\n");
  ASSERT_EQ(rig.Run({"macro", "set", "1", "4", "text", rig.File("in.txt").string()}).exitCode, 0);
  VirtualMirel mouse(0x0704);
  ASSERT_FALSE(mouse.LoadState(rig.State()));
  mouse.SetRegister(ScriptArea(0)->lengthHigh, 2);  // 512 bytes in a 256-byte area
  ASSERT_TRUE(mouse.SaveState(rig.State()));

  const SCliResult text = rig.Run({"show", "1"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("button 2: script1 (code 7, parameters 00 00 00 00)\n"
                          "      damaged: its stored length lies beyond its area\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("\n      press [A]\n      release [A]\n"), std::string::npos) << text.out;
  const SCliResult json = rig.Run({"show", "1", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_NE(json.out.find(R"("parameters":[0,0,0,0],"damaged":true})"), std::string::npos) << json.out;
  EXPECT_NE(rig.Run({"macro", "get", "1", "2"}).exitCode, 0);
}

// Nothing reaches the mouse from input that is refused.
TEST(MacroCommands, RefusedInputWritesNothing) {
  CliRig rig;
  ASSERT_EQ(rig.Run({"set", "button", "1", "2", "macro"}).exitCode, 0);
  std::string tooLong;
  for (int i = 0; i < 126; ++i) tooLong += "nop\n";
  const struct {
    const char* form;
    std::string input;
    const char* says;
  } cases[] = {
      {"text", "press [A]\n  presss [A]\n", "in.txt:2:3: unknown command"},
      {"text", tooLong, "126 bytes do not fit the 125"},
      {"file", "mT\x01", "is not a macro file"},
      {"file", std::string("mT\x01\x02\x50\x01\x01\x04\x02\x04", 10), "is not a macro file"},
      {"file", std::string("mT\x01\xFF\x50\x01", 6) + std::string(255, '\x04'),
       "255 bytes do not fit the 125"},
      {"text", std::string("\x7F" "ELF\x02\x01\x01\x00\xE9\xFF", 10), "in.txt is not text"},
      {"text", "pr\xC3ss [A]\n", "in.txt:1:1: unknown command \"pr\\xC3ss\""},
  };
  const RegisterImage before = rig.Registers();
  for (const auto& c : cases) {
    Put(rig.File("in.txt"), c.input);
    const SCliResult result =
        rig.Run({"macro", "set", "1", "2", c.form, rig.File("in.txt").string()});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    for (char ch : result.err)  // nothing of the input reaches the terminal raw
      EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << result.err;
  }
  EXPECT_TRUE(Differences(rig.Registers(), before).empty());
}

// Editors that mark their UTF-8 files with a byte-order mark write text
// mirelctl reads as any other.
TEST(MacroCommands, TextWithAByteOrderMarkIsText) {
  CliRig rig;
  ASSERT_EQ(rig.Run({"set", "button", "1", "2", "macro"}).exitCode, 0);
  Put(rig.File("in.txt"), "\xEF\xBB\xBFpress [A]\nrelease [A]\n");
  const SCliResult set = rig.Run({"macro", "set", "1", "2", "text", rig.File("in.txt").string()});
  ASSERT_EQ(set.exitCode, 0) << set.err;
  EXPECT_EQ(rig.Run({"macro", "get", "1", "2"}).out, "press [A]\nrelease [A]\n");
}

}  // namespace
