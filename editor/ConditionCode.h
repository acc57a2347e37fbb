// The condition codes of the jump on variables (0x83 sub 3): which variable
// is compared with which variable or with the constant, and how. Two
// variables are stored with the earlier letter on the left and the
// operator mirrored; a constant is always on the right.
#pragma once

#include <optional>

#include "editor/ScriptOperand.h"

namespace condition_code {

// In the order of the dialog's operator list.
enum Operator { kEqual, kNotEqual, kGreater, kGreaterOrEqual, kLess, kLessOrEqual };
inline constexpr int kOperatorCount = 6;
inline constexpr const wchar_t* kOperatorTexts[kOperatorCount] = {L"==", L"!=", L">",
                                                                  L">=", L"<",  L"<="};

struct Comparison {
  int left;  // 0..2 for A..C
  int op;
  ScriptOperand right;  // a variable, or the constant byte
};

// The comparison a stored code and constant stand for; nothing for codes
// outside the table.
std::optional<Comparison> ComparisonOf(int code, int constant);

// The code of a comparison, normalised as the command stores it; nothing
// for a variable compared with itself or an operator outside the list.
std::optional<int> CodeOf(const Comparison& comparison);

}  // namespace condition_code
