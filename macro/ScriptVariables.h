// The script language's three byte variables: whether a comparison of the
// IF on variables holds and what an assignment stores, by their codes.
// Arithmetic is on bytes, so sums and differences wrap as on the mouse.
#pragma once

#include <array>
#include <cstdint>

using ScriptVariables = std::array<std::uint8_t, 3>;  // A, B, C

// False for a code outside the language (0..35).
bool ComparisonHolds(int code, std::uint8_t constant, const ScriptVariables& variables);

// Changes nothing for a code outside the language (0..62).
void Assign(int code, std::uint8_t constant, ScriptVariables& variables);
