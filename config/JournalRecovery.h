// What to write to take a mouse out of an interrupted write: every register
// to its new value (finish), or back to its old one (undo).
//
// An undo restores a button, macro or script only when the journal knows
// the old value of every register of it the write went through; otherwise
// it switches the unit off (its switch registers to 0), since a mixture of
// known old values and new ones would be neither. Other registers go back
// when their old value is known and are left as they are when it is not.
//
// The registers come in the journal's order, all marked changed: the mouse
// is in an unknown state part-way, so OrderWrites switches off every unit
// with more than one register before writing it.
#pragma once

#include <vector>

#include "config/WriteJournal.h"
#include "config/WriteOrder.h"

enum class JournalChoice { kFinish, kUndo };

std::vector<PendingRegister> RecoveryRegisters(const WriteJournal& journal, JournalChoice choice);
