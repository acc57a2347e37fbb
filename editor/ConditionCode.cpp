#include "editor/ConditionCode.h"

#include <array>
#include <utility>

namespace condition_code {

namespace {

constexpr int A = 0, B = 1, C = 2;
// The right side of codes that compare with the constant.
constexpr int kConstant = 3;

struct Entry {
  int left;
  Operator op;
  int right;
};

constexpr std::array<Entry, 36> kCodes = {{
    {A, kEqual, B},          {A, kEqual, C},          {A, kEqual, kConstant},
    {B, kEqual, C},          {B, kEqual, kConstant},  {C, kEqual, kConstant},
    {A, kGreater, B},        {A, kGreater, C},        {A, kGreater, kConstant},
    {A, kGreaterOrEqual, B}, {A, kGreaterOrEqual, C}, {A, kGreaterOrEqual, kConstant},
    {A, kLess, B},           {A, kLess, C},           {A, kLess, kConstant},
    {A, kLessOrEqual, B},    {A, kLessOrEqual, C},    {A, kLessOrEqual, kConstant},
    {B, kGreater, C},        {B, kGreater, kConstant}, {B, kGreaterOrEqual, C},
    {B, kGreaterOrEqual, kConstant}, {B, kLess, C},   {B, kLess, kConstant},
    {B, kLessOrEqual, C},    {B, kLessOrEqual, kConstant}, {C, kGreater, kConstant},
    {C, kGreaterOrEqual, kConstant}, {C, kLess, kConstant}, {C, kLessOrEqual, kConstant},
    {A, kNotEqual, B},       {A, kNotEqual, C},       {A, kNotEqual, kConstant},
    {B, kNotEqual, C},       {B, kNotEqual, kConstant}, {C, kNotEqual, kConstant},
}};

// The same comparison read from the other side.
int Mirrored(int op) {
  switch (op) {
    case kGreater: return kLess;
    case kGreaterOrEqual: return kLessOrEqual;
    case kLess: return kGreater;
    case kLessOrEqual: return kGreaterOrEqual;
    default: return op;
  }
}

}  // namespace

std::optional<Comparison> ComparisonOf(int code, int constant) {
  if (code < 0 || code >= int(kCodes.size())) return std::nullopt;
  const Entry& e = kCodes[code];
  if (e.right == kConstant) return Comparison{e.left, e.op, {false, constant}};
  return Comparison{e.left, e.op, {true, e.right}};
}

std::optional<int> CodeOf(const Comparison& comparison) {
  int left = comparison.left;
  int op = comparison.op;
  int right = comparison.right.variable ? comparison.right.value : kConstant;
  if (op < 0 || op >= kOperatorCount || left < A || left > C || left == right) return std::nullopt;
  if (right != kConstant && right < left) {
    std::swap(left, right);
    op = Mirrored(op);
  }
  for (int code = 0; code < int(kCodes.size()); ++code) {
    const Entry& e = kCodes[code];
    if (e.left == left && e.op == op && e.right == right) return code;
  }
  return std::nullopt;
}

}  // namespace condition_code
