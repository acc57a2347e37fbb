// Where a double click on a row of the script editor's command list opens
// the instruction dialog of that row (templates 604..640).
#pragma once

#include <windows.h>

#include "macro/SkinLVCmdListEx.h"

// Edits the one selected row of `list` in the dialog of its command, owned
// by `owner`; true when the dialog ended with OK.
bool EditSelectedInstruction(HWND owner, CSkinLVCmdListEx& list);
