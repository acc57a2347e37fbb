// The assignment codes of 0x83 sub 4: which variable gets which value. An
// expression typed in the assignment dialog maps to one code and its
// constant; a stored code maps back to the expression the dialog shows.
#pragma once

#include <optional>
#include <string>

namespace assignment_code {

struct Assignment {
  int code;
  int constant;  // 0 for codes without one
};

// The variable a code assigns to (0..2 for A..C); -1 outside the table.
int TargetOf(int code);

// The right-hand side of a stored assignment as the dialog shows it
// ("A + B", "A + 5", "5 - A", "B", "5"); empty outside the table.
std::wstring ExpressionOf(int code, int constant);

// The assignment an expression asks for: up to two operands (a variable or
// a number 0..255) joined by "+" or "-", blanks between them optional, a
// leading operator meaning no first operand; constants fold modulo 256.
// Nothing for texts that are no such expression and for the forms the
// command cannot hold (X = X, V + V).
std::optional<Assignment> AssignmentOf(int target, const std::wstring& expression);

}  // namespace assignment_code
