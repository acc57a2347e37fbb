// The names mirelctl gives the 39 button functions on its command line and
// in its output. They are fixed ASCII words, the same in every edition, so
// scripts keep working; the program shows the edition's texts instead.
#pragma once

#include <optional>
#include <string_view>

// The name of function-table entry 0..38; "unknown" for any other.
std::string_view FunctionName(int entry);
// The entry a name stands for; empty for a name no entry has.
std::optional<int> EntryOfFunctionName(std::string_view name);
