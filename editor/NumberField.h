// How the instruction dialogs read what the user typed: the number fields
// (coordinates, loop count, HID code, line numbers) and the delay field
// follow two different rules, kept here side by side.
#pragma once

#include <optional>
#include <string_view>

// A number field read left to right, leading and trailing blanks left
// aside: digits build a decimal value, "0x" at the start of a value
// switches to hexadecimal, "+" or "-" starts a new value with that sign,
// and a blank or comma right after any other character starts a new value
// (so "1, 2" reads 2). Any other character, or a last value without
// digits ("5,", "5-"), makes the field invalid (nothing): such a text
// would otherwise read as a 0 nobody typed. Empty reads 0.
// Values too large for any field are held at a bound far outside every
// field's range, so a long text can never overflow.
std::optional<long long> ReadNumberField(std::wstring_view text);

// The delay field: leading blanks, an optional sign, then the digits up to
// the first other character; no digits read 0. Held at the same bound.
long long ReadDecimalPrefix(std::wstring_view text);
