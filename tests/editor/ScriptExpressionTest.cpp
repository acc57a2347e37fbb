// The two code tables of the variable dialogs: conditions normalised as
// the command stores them, and assignment expressions mapped to codes and
// back.
#include <gtest/gtest.h>

#include "editor/AssignmentCode.h"
#include "editor/ConditionCode.h"

namespace {

namespace ac = assignment_code;
namespace cc = condition_code;

constexpr int A = 0, B = 1, C = 2;

TEST(ConditionCode, EveryCodeReadsBackToItself) {
  for (int code = 0; code < 36; ++code) {
    const std::optional<cc::Comparison> comparison = cc::ComparisonOf(code, 7);
    ASSERT_TRUE(comparison) << code;
    EXPECT_EQ(cc::CodeOf(*comparison), code);
  }
  EXPECT_FALSE(cc::ComparisonOf(36, 0));
  EXPECT_FALSE(cc::ComparisonOf(-1, 0));
}

TEST(ConditionCode, TwoVariablesAreStoredEarlierLetterFirstWithTheOperatorMirrored) {
  const ScriptOperand a{true, A}, b{true, B}, c{true, C};
  struct Case {
    int left, op;
    ScriptOperand right;
    std::optional<int> code;
  };
  const Case cases[] = {
      {C, cc::kGreater, a, 13},        {B, cc::kGreater, a, 12},         {C, cc::kLessOrEqual, b, 20},
      {B, cc::kEqual, a, 0},           {C, cc::kNotEqual, a, 31},        {A, cc::kGreater, c, 7},
      {C, cc::kLess, {false, 9}, 28},  {A, cc::kEqual, a, std::nullopt}, {A, -1, b, std::nullopt},
      {A, 6, b, std::nullopt},         {-1, cc::kEqual, b, std::nullopt},
  };
  for (const Case& t : cases) EXPECT_EQ(cc::CodeOf({t.left, t.op, t.right}), t.code) << t.left << t.op;
}

TEST(AssignmentCode, EveryCodeOpensAsAnExpressionThatMapsBackToIt) {
  for (int code = 0; code < 63; ++code) {
    const std::wstring expression = ac::ExpressionOf(code, 7);
    const std::optional<ac::Assignment> back = ac::AssignmentOf(ac::TargetOf(code), expression);
    ASSERT_TRUE(back) << code;
    EXPECT_EQ(back->code, code);
    EXPECT_TRUE(back->constant == 7 || back->constant == 0) << code;
  }
  EXPECT_EQ(ac::ExpressionOf(24, 5), L"A + 5");
  EXPECT_EQ(ac::TargetOf(63), -1);
  EXPECT_EQ(ac::ExpressionOf(63, 5), L"");
}

TEST(AssignmentCode, ExpressionsMapToTheirCodes) {
  struct Case {
    int target;
    const wchar_t* text;
    int code;
    int constant;
  };
  const Case cases[] = {
      {A, L"", 0, 0},          {A, L"7", 0, 7},          {A, L"200 + 100", 0, 44},
      {A, L"5 - 10", 0, 251},  {A, L"+ 5", 0, 5},        {A, L"-5", 0, 251},
      {A, L"B", 3, 0},         {A, L" +c ", 4, 0},       {A, L"B + C", 11, 0},
      {A, L"c+b", 11, 0},      {A, L"B + 5", 13, 5},     {A, L"5 + B", 13, 5},
      {A, L"B - 5", 31, 5},    {A, L"5 - B", 28, 5},     {A, L"-B", 28, 0},
      {A, L"B - C", 37, 0},    {A, L"C - B", 38, 0},     {A, L"B - B", 0, 0},
      {A, L"0x10 + a", 12, 16}, {B, L"5 - B", 40, 5},    {B, L"-B", 40, 0},
      {B, L"A", 5, 0},         {B, L"C", 6, 0},          {B, L"A + B", 15, 0},
      {B, L"C - A", 48, 0},    {C, L"B - B", 2, 0},      {C, L"A + 5", 24, 5},
      {C, L"A - B", 57, 0},    {C, L"C - B", 62, 0},     {C, L"255+255", 2, 254},
  };
  for (const Case& c : cases) {
    const std::optional<ac::Assignment> result = ac::AssignmentOf(c.target, c.text);
    ASSERT_TRUE(result) << c.target << ' ' << std::wstring(c.text).size();
    EXPECT_EQ(result->code, c.code) << c.target;
    EXPECT_EQ(result->constant, c.constant) << c.target;
  }
}

TEST(AssignmentCode, RefusesWhatTheCommandCannotHold) {
  const std::pair<int, const wchar_t*> cases[] = {
      {A, L"A"},     {A, L"+A"},   {B, L"b"},   {A, L"B + B"}, {A, L"-A"},  {A, L"256"},
      {A, L"A B"},   {A, L"5 +"},  {A, L"+5+3"}, {A, L"AB"},   {A, L"5a"},  {A, L"D"},
      {A, L"1 * 2"}, {A, L"0x"},   {A, L"+"},   {-1, L"5"},    {3, L"5"},
  };
  for (const auto& [target, text] : cases)
    EXPECT_FALSE(ac::AssignmentOf(target, text)) << target << ' ' << std::wstring(text).size();
}

}  // namespace
