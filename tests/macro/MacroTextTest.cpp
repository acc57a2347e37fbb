#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "macro/MacroText.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kTick = 36;

Bytes Read(const std::string& text, int tickMs = kTick) {
  SMacroTextError error;
  const auto bytes = ReadMacroText(text, tickMs, error);
  EXPECT_TRUE(bytes.has_value()) << "line " << error.line << ", column " << error.column << ": "
                                 << error.message << "\n"
                                 << text;
  return bytes.value_or(Bytes{});
}

// Every kind of command, as the writer writes it: text -> bytes -> the
// same text, and those bytes back to the same bytes.
TEST(MacroText, EveryCommandKindRoundTrips) {
  const struct {
    const char* text;
    Bytes bytes;
  } cases[] = {
      {"press [A]\nrelease [A]\n", {0x04, 0x84}},
      {"press [RWin]\nrelease 0x32\n", {0x77, 0xB2}},
      {"press left\nrelease left-right\n", {0x78, 0xFD}},
      {"wheel down\nwheel up\n", {0x7E, 0xFE}},
      {"release-all\nnop\npause\nend\n", {0x00, 0x7F, 0x81, 0xFF}},
      {"delay 72ms\ndelay 0ms\ndelay 9180ms\n", {0x01, 0x02, 0x01, 0x00, 0x01, 0xFF}},
      {"consumer 233\nconsumer 65535\n", {0x03, 0xE9, 0x00, 0x03, 0xFF, 0xFF}},
      {"move -5 12\n", {0x80, 0xFB, 0xFF, 0x0C, 0x00}},
      {"moveto 1920 -1\n", {0x83, 0x00, 0x80, 0x07, 0xFF, 0xFF}},
      {"L1:\nloop 3\npress [B]\nendloop L1\n", {0x02, 0x02, 0x00, 0x05, 0x82, 0x00, 0x00}},
      {"set A = B + 3\nset C = A +7\nset B = C - A\n",
       {0x83, 0x04, 0x0D, 0x03, 0x83, 0x04, 0x18, 0x07, 0x83, 0x04, 0x30, 0x00}},
      {"L1:\nif A >= 7 goto L1\nif B != C goto L3\nL3:\ngoto L1\n",
       {0x83, 0x03, 0x0B, 0x07, 0x00, 0x00, 0x83, 0x03, 0x21, 0x00, 0x0C, 0x00, 0x83, 0x02, 0x00,
        0x00}},
      {"if input 0x81 0x01 goto @200\n", {0x83, 0x01, 0x81, 0x01, 0xC8, 0x00}},
      {"raw 83 07\nraw 02 04 01\n", {0x83, 0x07, 0x02, 0x04, 0x01}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Read(c.text), c.bytes);
    EXPECT_EQ(WriteMacroText(c.bytes, kTick), c.text);
  }
}

// Bytes no command can carry keep their place as raw bytes: a cut-short
// command, a sub outside the language, a constant the code does not use.
TEST(MacroText, BytesOfNoCommandSurviveAsRaw) {
  const Bytes cases[] = {
      {0x80, 0x01},
      {0x83},
      {0x04, 0x83, 0x09, 0x05},
      {0x83, 0x04, 0x03, 0x05},
      {0x83, 0x03, 0x24, 0x00, 0x00, 0x00},
      {0x82, 0x01},
      {0x82, 0x01, 0x00, 0x04},
  };
  for (const Bytes& bytes : cases) {
    const std::string text = WriteMacroText(bytes, kTick);
    SCOPED_TRACE(text);
    EXPECT_EQ(Read(text), bytes);
  }
}

TEST(MacroText, AnyBytesRoundTrip) {
  std::mt19937 random(20261212);
  for (int n = 0; n < 2000; ++n) {
    Bytes bytes(random() % 40);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    for (int tick : {0, kTick}) {
      const std::string text = WriteMacroText(bytes, tick);
      SMacroTextError error;
      const auto back = ReadMacroText(text, tick, error);
      ASSERT_TRUE(back.has_value())
          << error.line << ":" << error.column << " " << error.message << "\n"
          << text;
      ASSERT_EQ(*back, bytes) << text;
    }
  }
}

TEST(MacroText, ErrorsNameLineAndColumn) {
  const struct {
    const char* text;
    int line;
    int column;
    const char* says;
  } cases[] = {
      {"press [A]\n  presss [A]\n", 2, 3, "unknown command"},
      {"press [Nope]", 1, 7, "unknown key"},
      {"delay 50ms", 1, 7, "multiple of the tick"},
      {"delay 256", 1, 7, "from 0 to 255"},
      {"move 1", 1, 7, "missing operand"},
      {"move 1 2 3", 1, 10, "unexpected text"},
      {"loop 0", 1, 6, "from 1 to 256"},
      {"goto L7", 1, 6, "no label"},
      {"# comment\n\ngoto @70000", 3, 7, "from 0 to 65535"},
      {"if A >> 3 goto L1\nL1:", 1, 4, "not a comparison"},
      {"if A == 3 L1", 1, 13, "\"goto\" missing"},
      {"set D = 1", 1, 5, "not an assignment"},
      {"raw 1FF", 1, 5, "not a byte"},
      {"L1:\nL1:", 2, 1, "label used twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SMacroTextError error;
    EXPECT_FALSE(ReadMacroText(c.text, kTick, error).has_value());
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
  }
  SMacroTextError error;
  EXPECT_FALSE(ReadMacroText("delay 36ms", 0, error).has_value());
}

}  // namespace
