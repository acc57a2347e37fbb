// Which registers of a button, macro or script make up what it played
// before a write: all five of a button; of a macro or script its length,
// mode and delay units and the command bytes below its old length. Those
// are the registers whose old values an undo needs to give the unit back;
// bytes beyond the old length were never played, so an undo may leave them
// as the write left them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The old value of a register, when it is known.
using PastValue = std::function<std::optional<std::uint8_t>(int reg)>;

// Whether `reg` belongs to what its unit played, judged by the old values
// of the unit's switch registers; empty when one of them is unknown.
// Registers of no unit are always true.
std::optional<bool> PlayedInPast(int reg, const PastValue& past);

// The switch registers (code, or length low and high) of unit `id`, as
// UnitOfRegister numbers units.
std::vector<int> UnitSwitchRegisters(int id);
