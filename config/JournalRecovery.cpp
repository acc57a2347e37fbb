#include "config/JournalRecovery.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "config/UnitPast.h"

namespace {

PastValue PastOf(const WriteJournal& journal) {
  std::map<int, std::optional<std::uint8_t>> before;
  for (const JournalEntry& e : journal.entries) before[e.reg] = e.before;
  return [before = std::move(before)](int reg) -> std::optional<std::uint8_t> {
    const auto held = before.find(reg);
    return held == before.end() ? std::nullopt : held->second;
  };
}

std::vector<PendingRegister> UndoRegisters(const WriteJournal& journal) {
  const std::vector<int> lostList = UnitsUndoSwitchesOff(journal);
  const std::set<int> lost(lostList.begin(), lostList.end());
  std::set<int> switchedOff;
  std::vector<PendingRegister> registers;
  for (const JournalEntry& e : journal.entries) {
    const auto unit = UnitOfRegister(e.reg);
    if (unit && lost.count(unit->id) != 0) {
      if (switchedOff.insert(unit->id).second)
        for (int reg : UnitSwitchRegisters(unit->id)) registers.push_back({reg, true, kSwitchedOff});
    } else if (e.before) {
      registers.push_back({e.reg, true, *e.before});
    }
  }
  return registers;
}

}  // namespace

std::vector<int> UnitsUndoSwitchesOff(const WriteJournal& journal) {
  const PastValue past = PastOf(journal);
  std::vector<int> units;
  for (const JournalEntry& e : journal.entries) {
    const auto unit = UnitOfRegister(e.reg);
    if (!unit || e.before) continue;
    const auto played = PlayedInPast(e.reg, past);
    if ((!played || *played) && std::find(units.begin(), units.end(), unit->id) == units.end())
      units.push_back(unit->id);
  }
  return units;
}

std::vector<PendingRegister> RecoveryRegisters(const WriteJournal& journal, JournalChoice choice) {
  if (choice == JournalChoice::kUndo) return UndoRegisters(journal);
  std::vector<PendingRegister> registers;
  for (const JournalEntry& e : journal.entries) registers.push_back({e.reg, true, e.after});
  return registers;
}
