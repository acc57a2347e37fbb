// Jump targets as the dialogs show them: a line number instead of the
// byte offset the command stores.
#pragma once

#include <optional>
#include <string>

#include "macro/SkinLVCmdList.h"

namespace jump_line {

inline constexpr int kLastLine = 1023;

// The line a target offset falls on: the first row starting at or after
// it, or the last row when it lies past every row's start.
int LineOf(const CSkinLVCmdList& list, int offset);

// The row a typed line asks to jump to (a row past the last stands for
// offset 0), or nothing when the text is not a line 1..1023.
std::optional<int> RowOf(const std::wstring& text);

}  // namespace jump_line
