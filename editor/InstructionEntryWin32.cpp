#include "editor/InstructionEntryWin32.h"

// The instruction dialogs open from here once they exist; until then a
// double click leaves the row as it is.
bool EditSelectedInstruction(HWND, CSkinLVCmdListEx&) { return false; }
