#include "config/WriteOrder.h"

#include <algorithm>
#include <map>

#include "config/RegisterMap.h"
#include "config/ScriptMap.h"
#include "config/UploadArea.h"

namespace {

constexpr int kFirstMacroUnit = 100;
constexpr int kFirstScriptUnit = 200;

std::optional<SettingUnit> ButtonUnit(int reg) {
  for (int p = 1; p <= 3; ++p) {
    for (int g = 0; g < kButtonGroupCount; ++g) {
      const int id = (p - 1) * kButtonGroupCount + g;
      if (reg == FunctionCodeRegister(p, g)) return SettingUnit{id, true};
      if (reg >= ParameterRegister(p, g, 0) && reg < ParameterRegister(p, g, kButtonParameterCount))
        return SettingUnit{id, false};
    }
  }
  return std::nullopt;
}

std::optional<SettingUnit> MacroUnit(int reg) {
  const int first = MacroBlockBase(1);
  const int end = first + kMacroCount * kMacroAreaSize;
  if (reg < first || reg >= end) return std::nullopt;
  const int macro = (reg - first) / kMacroAreaSize;
  const UploadArea area = *MacroArea(macro);
  if (reg >= area.dataStart + area.capacity) return std::nullopt;
  return SettingUnit{kFirstMacroUnit + macro, reg == area.lengthLow};
}

std::optional<SettingUnit> ScriptUnit(int reg) {
  for (int s = 0; s < kScriptCount; ++s) {
    const ScriptRegisters& r = kScripts[static_cast<std::size_t>(s)];
    const int id = kFirstScriptUnit + s;
    if (reg == r.lengthLow) return SettingUnit{id, true, 0};
    if (reg == r.lengthHigh) return SettingUnit{id, true, 1};
    if (reg == r.mode || reg == r.delayUnits || (reg >= r.dataStart && reg < r.dataStart + r.capacity))
      return SettingUnit{id, false};
  }
  return std::nullopt;
}

// What the list holds of one unit.
struct UnitPlan {
  int changed = 0;
  int othersLeft = 0;  // registers other than the switch still to come
  bool switchedOn = false;  // a switch register holds something else than 0
  std::vector<std::pair<int, int>> switches;  // rank, register, in list order
  std::vector<int> alreadyOff;  // switch registers that hold 0 and keep it
  bool guarded = false;
  bool started = false;
};

std::map<int, UnitPlan> PlanUnits(std::span<const PendingRegister> registers) {
  std::map<int, UnitPlan> units;
  for (const PendingRegister& r : registers) {
    const auto unit = UnitOfRegister(r.reg);
    if (!unit) continue;
    UnitPlan& plan = units[unit->id];
    if (r.changed) ++plan.changed;
    if (unit->isSwitch) {
      plan.switches.emplace_back(unit->switchRank, r.reg);
      if (!r.changed && r.value == kSwitchedOff) plan.alreadyOff.push_back(r.reg);
      plan.switchedOn = plan.switchedOn || r.changed || r.value != kSwitchedOff;
    } else {
      ++plan.othersLeft;
    }
  }
  for (auto& [id, plan] : units)
    plan.guarded = plan.changed >= 2 && !plan.switches.empty() && plan.switchedOn;
  return units;
}

void SwitchOff(const UnitPlan& plan, std::vector<WriteStep>& steps) {
  auto switches = plan.switches;
  std::sort(switches.begin(), switches.end(), std::greater<>());
  const auto& off = plan.alreadyOff;
  for (const auto& [rank, reg] : switches)
    if (std::find(off.begin(), off.end(), reg) == off.end()) steps.push_back({reg, kSwitchedOff});
}

void SwitchOn(const UnitPlan& plan, std::vector<WriteStep>& steps) {
  auto switches = plan.switches;
  std::sort(switches.begin(), switches.end());
  for (const auto& [rank, reg] : switches) steps.push_back({reg, std::nullopt});
}

}  // namespace

std::optional<UploadArea> AreaOfUnit(int id) {
  if (id >= kFirstScriptUnit) return ScriptArea(id - kFirstScriptUnit);
  if (id >= kFirstMacroUnit) return MacroArea(id - kFirstMacroUnit);
  return std::nullopt;
}

std::optional<SettingUnit> UnitOfRegister(int reg) {
  if (auto unit = ButtonUnit(reg)) return unit;
  if (auto unit = MacroUnit(reg)) return unit;
  return ScriptUnit(reg);
}

std::vector<WriteStep> OrderWrites(std::span<const PendingRegister> registers) {
  std::map<int, UnitPlan> units = PlanUnits(registers);
  std::vector<WriteStep> steps;
  for (const PendingRegister& r : registers) {
    const auto unit = UnitOfRegister(r.reg);
    UnitPlan* plan = unit ? &units[unit->id] : nullptr;
    if (plan == nullptr || !plan->guarded) {
      steps.push_back({r.reg, std::nullopt});
      continue;
    }
    if (!plan->started) {
      plan->started = true;
      SwitchOff(*plan, steps);
    }
    if (!unit->isSwitch) {
      steps.push_back({r.reg, std::nullopt});
      --plan->othersLeft;
    }
    if (plan->othersLeft == 0 && !plan->switches.empty()) {
      SwitchOn(*plan, steps);
      plan->switches.clear();
    }
  }
  return steps;
}
