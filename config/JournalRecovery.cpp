#include "config/JournalRecovery.h"

#include <set>

namespace {

// The units of which the journal misses an old value.
std::set<int> UnitsWithUnknownPast(const WriteJournal& journal) {
  std::set<int> units;
  for (const JournalEntry& e : journal.entries) {
    const auto unit = UnitOfRegister(e.reg);
    if (unit && !e.before) units.insert(unit->id);
  }
  return units;
}

std::vector<PendingRegister> UndoRegisters(const WriteJournal& journal) {
  const std::set<int> lost = UnitsWithUnknownPast(journal);
  std::vector<PendingRegister> registers;
  for (const JournalEntry& e : journal.entries) {
    const auto unit = UnitOfRegister(e.reg);
    if (unit && lost.count(unit->id) != 0) {
      if (unit->isSwitch) registers.push_back({e.reg, true, kSwitchedOff});
    } else if (e.before) {
      registers.push_back({e.reg, true, *e.before});
    }
  }
  return registers;
}

}  // namespace

std::vector<PendingRegister> RecoveryRegisters(const WriteJournal& journal, JournalChoice choice) {
  if (choice == JournalChoice::kUndo) return UndoRegisters(journal);
  std::vector<PendingRegister> registers;
  for (const JournalEntry& e : journal.entries) registers.push_back({e.reg, true, e.after});
  return registers;
}
