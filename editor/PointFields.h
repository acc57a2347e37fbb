// The X and Y fields shared by the motion and absolute-motion dialogs.
#pragma once

#include "editor/InstructionView.h"
#include "macro/CommandRow.h"

// The signed 16-bit value of the row's operand bytes i and i + 1.
int SignedWord(const CommandRow& row, int i);

// Fills X (1692) and Y (1693) with their limits.
void OpenPointFields(InstructionView& view, int x, int y);
