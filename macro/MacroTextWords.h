// The words the macro text form shares between its reader and writer:
// mouse buttons, key names and the script expressions, each one table used
// in both directions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace macro_text {

inline constexpr std::uint8_t kFirstKey = 0x04;
inline constexpr std::uint8_t kLastKey = 0x77;
inline constexpr std::uint8_t kFirstButton = 0x78;
inline constexpr std::uint8_t kLastButton = 0x7D;
inline constexpr std::uint8_t kReleaseBit = 0x80;

// "left" for 0x78 .. "left-right" for 0x7D; the key's name or "0x32" for
// a key code; a press code (bit 7 clear) either way.
std::string PressTarget(std::uint8_t pressCode);
std::optional<std::uint8_t> PressCodeOf(std::string_view word);

// "A = B + 3" for an assignment or comparison code with its constant;
// empty when the code is outside its table, or the constant is not 0 in a
// code that does not use it (the text could not carry it).
std::optional<std::string> AssignmentText(int code, int constant);
std::optional<std::string> ComparisonText(int code, int constant);
// The code and constant of an expression; blanks do not matter.
struct SExpression {
  int code;
  int constant;
};
std::optional<SExpression> AssignmentOf(std::string_view text);
std::optional<SExpression> ComparisonOf(std::string_view text);

}  // namespace macro_text
