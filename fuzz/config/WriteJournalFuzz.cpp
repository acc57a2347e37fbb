// The journal reader on arbitrary bytes, as a file left in the data folder
// may hold anything: no crash, no read past the input, and what it accepts
// names registers inside the register space, each once, and is written
// back byte for byte. The recovery plans drawn from it stay inside what it
// names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>

#include "config/JournalRecovery.h"
#include "config/WriteJournal.h"
#include "config/WriteOrder.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// An undo may switch a unit whose old bytes were never known off through
// its code or length registers, which the journal need not name.
void CheckPlan(const WriteJournal& journal, JournalChoice choice) {
  const auto registers = RecoveryRegisters(journal, choice);
  const std::size_t switchedOff =
      choice == JournalChoice::kUndo ? UnitsUndoSwitchesOff(journal).size() : 0;
  Check(registers.size() <= journal.entries.size() + 2 * switchedOff);
  const auto steps = OrderWrites(registers);
  Check(steps.size() <= 2 * registers.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto journal = DecodeWriteJournal(bytes);
  if (!journal) return 0;
  std::set<int> registers;
  for (const JournalEntry& e : journal->entries) {
    Check(e.reg >= 0 && e.reg < 8192);
    Check(registers.insert(e.reg).second);
  }
  const auto encoded = EncodeWriteJournal(*journal);
  Check(std::equal(encoded.begin(), encoded.end(), bytes.begin(), bytes.end()));
  CheckPlan(*journal, JournalChoice::kFinish);
  CheckPlan(*journal, JournalChoice::kUndo);
  return 0;
}
