// Changing the key or button of a press or release row keeps the pair
// together: the matching release below a press (or the matching press
// above a release) changes with it, so the macro never holds down a key it
// no longer lets go of. Used by the mouse and keyboard dialogs.
#pragma once

#include "macro/SkinLVCmdList.h"

struct PairedChange {
  int rowOpcode;
  // The partner row and its new opcode; -1 when no partner was found.
  int partnerRow = -1;
  int partnerOpcode = 0;
};

// Row `row` holds `oldOpcode` (a press, or with bit 7 a release) and is to
// become the press `newPress` or its release. The search for the partner
// goes up from the row above a release, and down from the row below a
// press; with `stopAtReleaseAll` a release-all row (0x00) below ends it.
PairedChange ChangePair(const CSkinLVCmdList& list, int row, int oldOpcode, int newPress,
                        bool stopAtReleaseAll);

// Applies the change: the partner first, then the row itself in one row
// edit with its new delay (0 keeps it).
void ApplyPair(CSkinLVCmdList& list, int row, const PairedChange& change, int delay);
