// The write order of a transfer: which units are switched off first, where
// their registers go, and what stays in place.
#include "config/WriteOrder.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/RegisterMap.h"

namespace {

using Steps = std::vector<WriteStep>;

constexpr std::optional<std::uint8_t> kCommit = std::nullopt;
constexpr int kCode = FunctionCodeRegister(1, 0);
constexpr int kP0 = ParameterRegister(1, 0, 0);
constexpr int kP1 = ParameterRegister(1, 0, 1);
constexpr int kP2 = ParameterRegister(1, 0, 2);
constexpr int kOtherCode = FunctionCodeRegister(1, 1);
constexpr int kLevel = 0x1212;
constexpr int kMacro = 0x900;  // length, mode, delay units, then bytes
constexpr int kLow = 0x120C;   // script 4: length low and high, then mode and delay
constexpr int kHigh = 0x120D;
constexpr int kScriptData = 0x500;

struct OrderCase {
  const char* name;
  std::vector<PendingRegister> registers;
  Steps expected;
};

TEST(WriteOrder, UnitsOfSeveralChangesAreSwitchedOffAroundThem) {
  const OrderCase cases[] = {
      {"one changed register stays where it is",
       {{kCode, false, 1}, {kP0, true, 4}, {kP1, false, 0}, {kLevel, true, 3}},
       {{kCode, kCommit}, {kP0, kCommit}, {kP1, kCommit}, {kLevel, kCommit}}},
      {"a button: off, parameters in place, code after the last of them",
       {{kCode, true, 2}, {kOtherCode, true, 5}, {kP0, true, 4}, {kP1, true, 3}, {kP2, false, 0}},
       {{kCode, 0}, {kOtherCode, kCommit}, {kP0, kCommit}, {kP1, kCommit}, {kP2, kCommit},
        {kCode, kCommit}}},
      {"an unchanged code is switched off and back on",
       {{kCode, false, 2}, {kP0, true, 4}, {kP1, true, 3}},
       {{kCode, 0}, {kP0, kCommit}, {kP1, kCommit}, {kCode, kCommit}}},
      {"a button that is and stays off is not switched off again",
       {{kCode, false, 0}, {kP0, true, 4}, {kP1, true, 3}},
       {{kCode, kCommit}, {kP0, kCommit}, {kP1, kCommit}}},
      {"a macro: length 0 before its bytes, its length after its header",
       {{kMacro + 3, true, 9}, {kMacro + 4, true, 8}, {kLevel, true, 1}, {kMacro, true, 2},
        {kMacro + 1, true, 0x50}, {kMacro + 2, false, 1}},
       {{kMacro, 0}, {kMacro + 3, kCommit}, {kMacro + 4, kCommit}, {kLevel, kCommit},
        {kMacro + 1, kCommit}, {kMacro + 2, kCommit}, {kMacro, kCommit}}},
      {"a script: high byte off first, on last",
       {{kScriptData, true, 1}, {0xAE, true, 0}, {kLow, true, 0x2C}, {kHigh, true, 1},
        {0x120E, true, 1}},
       {{kHigh, 0}, {kLow, 0}, {kScriptData, kCommit}, {0xAE, kCommit}, {0x120E, kCommit},
        {kLow, kCommit}, {kHigh, kCommit}}},
      {"a script's high length byte that holds 0 and keeps it is left alone",
       {{kScriptData, true, 1}, {kLow, true, 4}, {kHigh, false, 0}},
       {{kLow, 0}, {kScriptData, kCommit}, {kLow, kCommit}, {kHigh, kCommit}}},
      {"a unit without its switch in the list is written as it comes",
       {{kP0, true, 4}, {kP1, true, 3}},
       {{kP0, kCommit}, {kP1, kCommit}}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OrderWrites(c.registers), c.expected);
  }
}

}  // namespace
