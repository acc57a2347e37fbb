// The operands of the variable dialogs (IF on variables, assignment): a
// variable letter A, B or C in either case, or a byte-sized number in
// decimal or with "0x" in hexadecimal.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

struct ScriptOperand {
  static constexpr int kMostNumber = 255;

  bool variable;
  int value;  // 0..2 for A..C, or the number 0..255

  bool operator==(const ScriptOperand&) const = default;
};

// Reads the operand that starts at `pos` and moves `pos` past it; nothing
// when there is no operand there or its number is above 255.
std::optional<ScriptOperand> ReadScriptOperand(std::wstring_view text, std::size_t& pos);

// Moves `pos` past blanks.
void SkipBlanks(std::wstring_view text, std::size_t& pos);

// "A".."C", or the number in decimal.
std::wstring ScriptOperandText(const ScriptOperand& operand);
