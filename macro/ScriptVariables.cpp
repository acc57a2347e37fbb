#include "macro/ScriptVariables.h"

namespace {

constexpr int A = 0, B = 1, C = 2, N = 3, Zero = 4;

enum Op { Eq, Gt, Ge, Lt, Le, Ne };

struct SComparison {
  int left;
  Op op;
  int right;
};

// By condition code, as the command stores it.
constexpr SComparison kComparisons[] = {
    {A, Eq, B}, {A, Eq, C}, {A, Eq, N}, {B, Eq, C}, {B, Eq, N}, {C, Eq, N},  //
    {A, Gt, B}, {A, Gt, C}, {A, Gt, N}, {A, Ge, B}, {A, Ge, C}, {A, Ge, N},  //
    {A, Lt, B}, {A, Lt, C}, {A, Lt, N}, {A, Le, B}, {A, Le, C}, {A, Le, N},  //
    {B, Gt, C}, {B, Gt, N}, {B, Ge, C}, {B, Ge, N}, {B, Lt, C}, {B, Lt, N},  //
    {B, Le, C}, {B, Le, N}, {C, Gt, N}, {C, Ge, N}, {C, Lt, N}, {C, Le, N},  //
    {A, Ne, B}, {A, Ne, C}, {A, Ne, N}, {B, Ne, C}, {B, Ne, N}, {C, Ne, N},
};

struct SAssignment {
  int target;
  int left;
  bool minus;
  int right;
};

// By assignment code: target = left + right or left - right.
constexpr SAssignment kAssignments[] = {
    {A, N, false, Zero}, {B, N, false, Zero}, {C, N, false, Zero},  //
    {A, B, false, Zero}, {A, C, false, Zero}, {B, A, false, Zero},  //
    {B, C, false, Zero}, {C, A, false, Zero}, {C, B, false, Zero},  //
    {A, A, false, B},    {A, A, false, C},    {A, B, false, C},     //
    {A, A, false, N},    {A, B, false, N},    {A, C, false, N},     //
    {B, A, false, B},    {B, A, false, C},    {B, B, false, C},     //
    {B, A, false, N},    {B, B, false, N},    {B, C, false, N},     //
    {C, A, false, B},    {C, A, false, C},    {C, B, false, C},     //
    {C, A, false, N},    {C, B, false, N},    {C, C, false, N},     //
    {A, N, true, A},     {A, N, true, B},     {A, N, true, C},      //
    {A, A, true, N},     {A, B, true, N},     {A, C, true, N},      //
    {A, A, true, B},     {A, B, true, A},     {A, A, true, C},      //
    {A, C, true, A},     {A, B, true, C},     {A, C, true, B},      //
    {B, N, true, A},     {B, N, true, B},     {B, N, true, C},      //
    {B, A, true, N},     {B, B, true, N},     {B, C, true, N},      //
    {B, A, true, B},     {B, B, true, A},     {B, A, true, C},      //
    {B, C, true, A},     {B, B, true, C},     {B, C, true, B},      //
    {C, N, true, A},     {C, N, true, B},     {C, N, true, C},      //
    {C, A, true, N},     {C, B, true, N},     {C, C, true, N},      //
    {C, A, true, B},     {C, B, true, A},     {C, A, true, C},      //
    {C, C, true, A},     {C, B, true, C},     {C, C, true, B},
};

int Value(int operand, std::uint8_t constant, const ScriptVariables& variables) {
  if (operand == N) return constant;
  if (operand == Zero) return 0;
  return variables[static_cast<std::size_t>(operand)];
}

}  // namespace

bool ComparisonHolds(int code, std::uint8_t constant, const ScriptVariables& variables) {
  if (code < 0 || code >= static_cast<int>(std::size(kComparisons))) return false;
  const SComparison& c = kComparisons[code];
  const int left = Value(c.left, constant, variables);
  const int right = Value(c.right, constant, variables);
  switch (c.op) {
    case Eq: return left == right;
    case Gt: return left > right;
    case Ge: return left >= right;
    case Lt: return left < right;
    case Le: return left <= right;
    case Ne: return left != right;
  }
  return false;
}

void Assign(int code, std::uint8_t constant, ScriptVariables& variables) {
  if (code < 0 || code >= static_cast<int>(std::size(kAssignments))) return;
  const SAssignment& a = kAssignments[code];
  const int left = Value(a.left, constant, variables);
  const int right = Value(a.right, constant, variables);
  variables[static_cast<std::size_t>(a.target)] =
      static_cast<std::uint8_t>(a.minus ? left - right : left + right);
}
