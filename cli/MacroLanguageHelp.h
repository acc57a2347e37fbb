// The macro text language explained for people: the text `help macro`
// prints after the macro commands' usage. The man page's MACRO LANGUAGE
// section says the same; a test holds the two together.
#pragma once

#include <string_view>

std::string_view MacroLanguageText();
