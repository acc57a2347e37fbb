// The two halves of a journalled write that the program and mirelctl
// share, on their register cache as a function: learning the old values an
// undo needs before the write, and the journal's entries for the write's
// steps.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "config/WriteJournal.h"
#include "config/WriteOrder.h"

// What the cache holds of one register: whether the mouse's value is known
// (read or written), whether a new value waits to be written, that value
// and the mouse's.
struct CachedRegister {
  bool valid;
  bool changed;
  std::uint8_t value;
  std::uint8_t mouseValue;
};
using CacheView = std::function<CachedRegister(int reg)>;

// Reads, through `learn`, the old values of the registers a write through
// `registers` changes that an undo would need (UnitPast.h) and the cache
// does not hold: first the switches of their units, then what those
// switches say the units played. The first read that fails (`learn`
// false) ends the reading: what is still unknown stays so.
// With a `budget`, the reads stay within that many: after the switches
// and the registers of no unit, the rest of each unit is read whole or
// not at all, the smallest units first, while they fit; a unit left out
// stays unknown, for an undo to switch off and name.
void LearnPast(std::span<const int> registers, const CacheView& cache,
               const std::function<bool(int)>& learn, std::optional<int> budget = std::nullopt);

// The steps of a write through `registers` (OrderWrites), leaving out
// registers the cache holds no value for: never written, they must not be
// switched off either, as nothing could switch them on again. Without
// `keepUnchanged` only the steps that reach the mouse; with it also a step
// for each unchanged register, as the program's list transfers take them.
std::vector<WriteStep> PlanWriteSteps(std::span<const int> registers, const CacheView& cache,
                                      bool keepUnchanged);

// Each register the steps write, once, with what the mouse held before
// (when known) and what it is to hold; then the switches the steps leave
// alone of the units they change, as far as the cache knows them.
std::vector<JournalEntry> JournalEntriesOf(std::span<const WriteStep> steps, const CacheView& cache);
