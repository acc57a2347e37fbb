#include "config/JournalledWrite.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "config/UnitPast.h"

namespace {

// The switches the write leaves alone of the units it changes, with the
// values the cache knows: an undo judges by them which bytes the units
// played. A switch the write goes through is there already.
void AddUnitSwitches(std::vector<JournalEntry>& entries, const CacheView& cache) {
  std::set<int> present;
  std::set<int> units;
  for (const JournalEntry& e : entries) {
    present.insert(e.reg);
    if (const auto unit = UnitOfRegister(e.reg)) units.insert(unit->id);
  }
  for (int unit : units) {
    for (int reg : UnitSwitchRegisters(unit)) {
      const CachedRegister r = cache(reg);
      if (present.count(reg) == 0 && r.valid) entries.push_back({reg, r.mouseValue, r.value});
    }
  }
}

// The registers still to be read, by unit: each unit's are read all or
// not at all, the smallest units first, so that a budget too small for
// all keeps as many units as it can.
void LearnUnits(std::map<int, std::vector<int>> byUnit, const std::function<bool(int)>& learn,
                std::optional<int> budget) {
  std::vector<std::vector<int>> units;
  for (auto& [unit, registers] : byUnit) units.push_back(std::move(registers));
  std::stable_sort(units.begin(), units.end(),
                   [](const auto& a, const auto& b) { return a.size() < b.size(); });
  for (const std::vector<int>& registers : units) {
    const int cost = static_cast<int>(registers.size());
    if (budget && cost > *budget) continue;
    if (budget) *budget -= cost;
    for (int reg : registers)
      if (!learn(reg)) return;
  }
}

}  // namespace

void LearnPast(std::span<const int> registers, const CacheView& cache,
               const std::function<bool(int)>& learnOne, std::optional<int> budget) {
  int reads = 0;
  const std::function<bool(int)> learn = [&](int reg) {
    ++reads;
    return learnOne(reg);
  };
  std::vector<int> unknown;
  std::set<int> switches;
  for (int reg : registers) {
    const CachedRegister r = cache(reg);
    if (r.valid || !r.changed) continue;
    unknown.push_back(reg);
    if (const auto unit = UnitOfRegister(reg))
      for (int s : UnitSwitchRegisters(unit->id)) switches.insert(s);
  }
  for (int reg : switches)
    if (!cache(reg).valid && !learn(reg)) return;
  const PastValue past = [&cache](int reg) -> std::optional<std::uint8_t> {
    const CachedRegister r = cache(reg);
    if (!r.valid) return std::nullopt;
    return r.mouseValue;
  };
  std::map<int, std::vector<int>> byUnit;
  for (int reg : unknown) {
    const auto played = PlayedInPast(reg, past);
    if (!played || !*played || cache(reg).valid) continue;
    if (const auto unit = UnitOfRegister(reg)) {
      byUnit[unit->id].push_back(reg);
    } else if (!learn(reg)) {
      return;
    }
  }
  if (budget) *budget -= reads;
  LearnUnits(std::move(byUnit), learn, budget);
}

std::vector<WriteStep> PlanWriteSteps(std::span<const int> registers, const CacheView& cache,
                                      bool keepUnchanged) {
  std::vector<PendingRegister> pending;
  for (int reg : registers) {
    const CachedRegister r = cache(reg);
    if (r.valid || r.changed) pending.push_back({reg, r.changed, r.value});
  }
  std::vector<WriteStep> steps = OrderWrites(pending);
  if (keepUnchanged) return steps;
  std::set<int> switchedOff;
  std::vector<WriteStep> written;
  for (const WriteStep& step : steps) {
    if (step.interim) switchedOff.insert(step.reg);
    if (step.interim || cache(step.reg).changed || switchedOff.count(step.reg) != 0)
      written.push_back(step);
  }
  return written;
}

std::vector<JournalEntry> JournalEntriesOf(std::span<const WriteStep> steps, const CacheView& cache) {
  std::vector<JournalEntry> entries;
  std::set<int> switchedOff;
  for (const WriteStep& step : steps) {
    if (step.interim) {
      switchedOff.insert(step.reg);
      continue;
    }
    const CachedRegister r = cache(step.reg);
    if (!r.changed && switchedOff.count(step.reg) == 0) continue;
    std::optional<std::uint8_t> before;
    if (r.valid) before = r.mouseValue;
    entries.push_back({step.reg, before, r.value});
  }
  AddUnitSwitches(entries, cache);
  return entries;
}
