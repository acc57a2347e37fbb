// The player on small macros written in the text form: what is sent and
// when, how repeat blocks, jumps and conditions run, and why it stops.
#include <gtest/gtest.h>

#include <string>

#include "macro/MacroPlayer.h"
#include "macro/MacroText.h"
#include "macro/MacroTimeline.h"
#include "macro/ScriptExpressions.h"
#include "macro/ScriptVariables.h"

namespace {

constexpr int kTick = 12;

std::vector<std::uint8_t> Bytes(const std::string& text) {
  SMacroTextError error;
  const auto bytes = ReadMacroText(text, kTick, error);
  EXPECT_TRUE(bytes) << text << ": " << error.message;
  return bytes.value_or(std::vector<std::uint8_t>{});
}

// "0 press [A]; 72 release [A]; end of bytes 84".
std::string Timeline(const std::vector<std::uint8_t>& bytes, const SPlayInput& input = {},
                     const SPlayLimits& limits = {}) {
  const SPlayResult played = PlayMacro(bytes, kTick, input, limits);
  std::string text;
  for (const SPlayEvent& e : played.events) {
    text += std::to_string(e.ms) + " " + EventText(e, bytes);
    if (e.variables) text += " " + VariablesText(e);
    text += "; ";
  }
  return text + StopText(played.stop) + " " + std::to_string(played.endMs);
}

TEST(MacroPlayer, PlaysCommandsOnTheTickClock) {
  struct Case {
    const char* macro;
    const char* timeline;
  };
  const Case cases[] = {
      {"", "end of bytes 0"},
      {"press [A]\ndelay 60ms\nrelease [A]", "0 press [A]; 72 release [A]; end of bytes 84"},
      {"press left\nrelease left\nwheel down\nwheel up\nmove -5 12\nconsumer 233\nrelease-all",
       "0 press left; 12 release left; 24 wheel down; 36 wheel up; 48 move -5 12; "
       "60 consumer 233; 72 release-all; end of bytes 84"},
      {"nop\npause\npress [LShift]\nend\npress [B]", "24 press [LShift]; end of script 36"},
      {"moveto 100 -200", "0 moveto 100 -200 A=0 B=0 C=0; end of bytes 12"},
      // Bytes outside the language are skipped without taking a tick.
      {"raw 83 07\npress [A]", "0 press [A]; end of bytes 12"},
      // A command cut off by the end is not played.
      {"press [A]\nraw 80 01 00", "0 press [A]; end of bytes 12"},
      {"delay 24ms\npress [A]", "24 press [A]; end of bytes 36"},
  };
  for (const Case& c : cases) EXPECT_EQ(Timeline(Bytes(c.macro)), c.timeline) << c.macro;
}

TEST(MacroPlayer, RepeatBlocksRunTheirCount) {
  struct Case {
    const char* macro;
    const char* timeline;
  };
  const Case cases[] = {
      {"L1:\nloop 3\npress [A]\nendloop L1",
       "12 press [A]; 36 press [A]; 60 press [A]; end of bytes 84"},
      // Back to back: the second block counts afresh.
      {"L1:\nloop 2\npress [A]\nendloop L1\nL4:\nloop 2\npress [B]\nendloop L4",
       "12 press [A]; 36 press [A]; 72 press [B]; 96 press [B]; end of bytes 120"},
      // Nested: the inner block is armed again on each outer pass.
      {"L1:\nloop 2\npress [A]\nL3:\nloop 2\npress [B]\nendloop L3\nendloop L1",
       "12 press [A]; 36 press [B]; 60 press [B]; 96 press [A]; 120 press [B]; 144 press [B]; "
       "end of bytes 180"},
      // A loop end jumping into the body; one with no block goes on.
      {"loop 2\nL2:\npress [A]\nendloop L2\nendloop L2",
       "12 press [A]; 36 press [A]; end of bytes 72"},
      {"loop 256\nL2:\nendloop L2\npress [A]", "3084 press [A]; end of bytes 3096"},
  };
  for (const Case& c : cases) EXPECT_EQ(Timeline(Bytes(c.macro)), c.timeline) << c.macro;
}

TEST(MacroPlayer, ScriptCommandsCarryTheVariables) {
  EXPECT_EQ(Timeline(Bytes("set A = 250\nL2:\nset A = A + 3\nif A > 200 goto L2\npress [A]")),
            "0 set A = 250 A=250 B=0 C=0; 12 set A = A + 3 A=253 B=0 C=0; "
            "24 if A > 200 (jumps) A=253 B=0 C=0; 36 set A = A + 3 A=0 B=0 C=0; "
            "48 if A > 200 (goes on) A=0 B=0 C=0; 60 press [A]; end of bytes 72");
  // A jump past the end stops playing there.
  EXPECT_EQ(Timeline(Bytes("goto @40\npress [A]")), "0 goto A=0 B=0 C=0; end of bytes 12");
  // A jump into the middle of a command plays the bytes found there.
  EXPECT_EQ(Timeline({0x83, 0x02, 0x05, 0x00, 0x80, 0x04, 0x00}),
            "0 goto A=0 B=0 C=0; 12 press [A]; 24 release-all; end of bytes 36");
}

// Every comparison and assignment code against its own text, read as
// arithmetic on bytes: the table the list shows and the player agree.
int Evaluate(const std::wstring& side, std::uint8_t n, const ScriptVariables& v) {
  int value = 0;
  int sign = 1;
  for (wchar_t c : side) {
    if (c == L'+') sign = 1;
    if (c == L'-') sign = -1;
    if (c == L'A' || c == L'B' || c == L'C') value += sign * v[static_cast<std::size_t>(c - L'A')];
    if (c == L'n') value += sign * n;
  }
  return value;
}

TEST(ScriptVariables, EveryCodeDoesWhatItsTextSays) {
  const ScriptVariables samples[] = {{0, 0, 0}, {5, 7, 200}, {255, 1, 1}, {9, 9, 250}};
  const std::uint8_t constants[] = {0, 7, 255};
  for (const ScriptVariables& v : samples) {
    for (std::uint8_t n : constants) {
      for (int code = 0; code < 63; ++code) {
        const std::wstring text = kAssignmentTexts[static_cast<std::size_t>(code)];
        ScriptVariables after = v;
        Assign(code, n, after);
        const auto target = static_cast<std::size_t>(text[0] - L'A');
        ScriptVariables expected = v;
        expected[target] = static_cast<std::uint8_t>(Evaluate(text.substr(3), n, v));
        EXPECT_EQ(after, expected) << code;
      }
      for (int code = 0; code < 36; ++code) {
        const std::wstring text = kComparisonTexts[static_cast<std::size_t>(code)];
        const int left = Evaluate(text.substr(0, 1), n, v);
        const int right = Evaluate(text.substr(text.rfind(L' ') + 1), n, v);
        const std::wstring op = text.substr(2, text.rfind(L' ') - 2);
        const bool holds = op == L"=="   ? left == right
                           : op == L"!=" ? left != right
                           : op == L">"  ? left > right
                           : op == L">=" ? left >= right
                           : op == L"<"  ? left < right
                                         : left <= right;
        EXPECT_EQ(ComparisonHolds(code, n, v), holds) << code;
      }
    }
  }
  ScriptVariables v = {1, 2, 3};
  Assign(63, 9, v);
  EXPECT_EQ(v, (ScriptVariables{1, 2, 3}));
  EXPECT_FALSE(ComparisonHolds(36, 0, v));
}

TEST(MacroPlayer, LockAndButtonConditionsBothWays) {
  struct Case {
    const char* condition;
    SPlayInput input;
    bool jumps;
  };
  const Case cases[] = {
      {"0x82 0x00", {}, false},          {"0x82 0x00", {0x02, 0}, true},   // CapsLock on
      {"0xC2 0x00", {}, true},           {"0xC2 0x00", {0x02, 0}, false},  // CapsLock off
      {"0x80 0x01", {0, 0x01}, true},    {"0x80 0x01", {0x02, 0}, false},  // left held
      {"0xC0 0x01", {0, 0x01}, false},   {"0xC0 0x01", {}, true},          // left released
      {"0x83 0x00", {0x01, 0}, false},   {"0x03 0x00", {0x01, 0}, true},   // Num and Caps: AND, OR
      {"0x81 0x02", {0x01, 0x02}, true}, {"0x81 0x02", {0x01, 0}, false},
  };
  for (const Case& c : cases) {
    const std::string macro = std::string("if input ") + c.condition + " goto L3\npress [A]\nL3:\n";
    const std::string expected =
        c.jumps ? "0 if input (jumps) A=0 B=0 C=0; end of bytes 12"
                : "0 if input (goes on) A=0 B=0 C=0; 12 press [A]; end of bytes 24";
    EXPECT_EQ(Timeline(Bytes(macro), c.input), expected) << c.condition << int(c.input.locks);
  }
}

TEST(MacroPlayer, StopsAtItsLimitsAndNotesARepeat) {
  const std::vector<std::uint8_t> forever = Bytes("L1:\npress [A]\ngoto L1");
  SPlayResult played = PlayMacro(forever, kTick, {}, {.events = 5, .ms = 60000});
  EXPECT_EQ(played.stop, PlayStop::EventLimit);
  EXPECT_EQ(played.events.size(), 5u);
  ASSERT_TRUE(played.cycle);
  EXPECT_TRUE(played.cycle->sends);
  EXPECT_EQ(played.cycle->lengthMs, 24);

  played = PlayMacro(Bytes("L1:\ngoto L1"), kTick);
  EXPECT_EQ(played.stop, PlayStop::TimeLimit);
  EXPECT_EQ(played.endMs, 60000);
  ASSERT_TRUE(played.cycle);
  EXPECT_FALSE(played.cycle->sends);

  // Counting through all 256 values ends: no state comes back.
  played = PlayMacro(Bytes("L1:\nset A = A + 1\nif A != 0 goto L1"), kTick);
  EXPECT_EQ(played.stop, PlayStop::EndOfBytes);
  EXPECT_FALSE(played.cycle);
}

}  // namespace
