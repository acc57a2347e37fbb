#include "config/UnitPast.h"

#include "config/RegisterMap.h"
#include "config/UploadArea.h"
#include "config/WriteOrder.h"

std::optional<bool> PlayedInPast(int reg, const PastValue& past) {
  const auto unit = UnitOfRegister(reg);
  if (!unit) return true;
  const auto area = AreaOfUnit(unit->id);
  if (!area) return true;
  const auto low = past(area->lengthLow);
  std::optional<std::uint8_t> high = std::uint8_t{0};
  if (area->lengthHigh >= 0) high = past(area->lengthHigh);
  if (!low || !high) return std::nullopt;
  const bool data = reg >= area->dataStart && reg < area->dataStart + area->capacity;
  return !data || reg - area->dataStart < *low + 256 * *high;
}

std::vector<int> UnitSwitchRegisters(int id) {
  if (const auto area = AreaOfUnit(id)) {
    if (area->lengthHigh >= 0) return {area->lengthLow, area->lengthHigh};
    return {area->lengthLow};
  }
  const int profile = id / kButtonGroupCount + 1;
  return {FunctionCodeRegister(profile, id % kButtonGroupCount)};
}
