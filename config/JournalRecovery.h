// What to write to take a mouse out of an interrupted write: every register
// to its new value (finish), or back to its old one (undo).
//
// An undo gives a button, macro or script back when the journal knows the
// old value of every register of what it played (UnitPast.h); a command
// byte beyond its old length may then keep the value the write left, as it
// was never played. Only a unit of which such an old value was never known
// is switched off (its switch registers to 0), since a mixture of old
// values and new ones would be neither; the question before the undo names
// those units. Other registers go back when their old value is known and
// are left as they are when it is not.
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

// The units (UnitOfRegister's numbers) an undo switches off, in journal
// order.
std::vector<int> UnitsUndoSwitchesOff(const WriteJournal& journal);
