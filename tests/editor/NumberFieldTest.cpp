// The two reading rules of the instruction dialogs' fields: the number
// fields and the delay field, with the delay count a typed value gives.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/InstructionEdit.h"
#include "editor/NumberField.h"

namespace {

struct NumberCase {
  std::wstring text;
  std::optional<long long> value;
};

// Blanks around the number are left aside; a text that ends where a new
// value starts has no value and is refused rather than read as 0.
TEST(NumberField, ReadsDecimalHexSignsAndSeparators) {
  const NumberCase cases[] = {
      {L"", 0},          {L"42", 42},        {L"-7", -7},        {L"+7", 7},
      {L"0x10", 16},     {L"0XfF", 255},     {L"0x", 0},         {L"-0x10", -16},
      {L"12 ", 12},      {L" 12", 12},       {L"  100  ", 100},  {L"   ", 0},
      {L"1, 2", 2},      {L"1,,2", 2},       {L"5-3", -3},       {L"0x1 5", 5},
      {L"100,", std::nullopt}, {L"5 ,", std::nullopt}, {L"5-", std::nullopt},
      {L"-", std::nullopt},    {L",", std::nullopt},   {L"12a", std::nullopt},
      {L"ff", std::nullopt}, {L"1x2", std::nullopt}, {L"0x0x1", std::nullopt},
      {L"1.5", std::nullopt},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(ReadNumberField(c.text), c.value) << c.text.size();
}

// A line field takes 19 characters: no such text may overflow the value.
TEST(NumberField, LongTextsStayFarOutsideEveryRangeWithoutOverflow) {
  const std::optional<long long> hex = ReadNumberField(L"0xFFFFFFFFFFFFFFFFF");
  ASSERT_TRUE(hex);
  EXPECT_GT(*hex, 1LL << 32);
  const std::optional<long long> negative = ReadNumberField(L"-9999999999999999999");
  ASSERT_TRUE(negative);
  EXPECT_LT(*negative, -(1LL << 32));
}

TEST(NumberField, TheDelayFieldReadsADecimalPrefix) {
  const std::pair<std::wstring, long long> cases[] = {
      {L"300", 300}, {L"  300ms", 300}, {L"-40", -40}, {L"+5", 5},
      {L"abc", 0},   {L"", 0},          {L"0x10", 0},  {L"99999999999999999999", 1'000'000'000'000},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadDecimalPrefix(text), value);
}

TEST(NumberField, DelayCountIsTheTypedTimeInTicksRoundedUp) {
  struct Case {
    std::wstring text;
    int tick;
    int count;
  };
  const Case cases[] = {
      {L"300", 12, 25}, {L"5", 12, 1},    {L"12", 12, 1},  {L"13", 12, 2},   {L"24", 12, 2},
      {L"300", 36, 9},  {L"0", 12, 0},    {L"", 12, 0},    {L"x", 12, 0},    {L"-300", 12, 1},
      {L"999999999", 12, 83333334},
  };
  for (const Case& c : cases) EXPECT_EQ(CInstructionEdit::DelayCount(c.text, c.tick), c.count) << c.count;
}

}  // namespace
