// Blanks around what a user types: a name or a number with a space before
// or after it is the same name or number, and a name must not end in a
// blank that would then reach a file name.
#pragma once

#include <string_view>

// Space, tab, and the no-break spaces some keyboards and pastes bring.
bool IsBlank(wchar_t c);
std::wstring_view TrimBlanks(std::wstring_view text);
