// Whether a name read from a file or the registry may stand for a file in
// one of the program's own folders. Windows reads more into a name than
// its characters: separators and drives lead to other folders, "." and
// ".." to the folder itself or its parent, device names (NUL, CON, COM1,
// with any extension) to devices, and trailing dots and blanks are dropped,
// naming another file. A plain name is none of these.
#pragma once

#include <string>

bool IsPlainFileName(const std::wstring& name);
