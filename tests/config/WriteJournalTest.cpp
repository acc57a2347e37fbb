// The journal of a write: what it keeps through a round trip, what the
// reader refuses, and what finishing or undoing it writes.
#include "config/WriteJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/JournalRecovery.h"
#include "config/RegisterMap.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

const std::string kGood = "Mirel write journal 1\nmouse 3E71 0A24 0704\n0008 01 02\n0900 -- 00\n";

TEST(WriteJournal, KeepsMouseOrderAndUnknownOldValues) {
  const WriteJournal journal{{0x3E71, 0x0A24, 0x0704},
                             {{0x1FFF, 0xFF, 0}, {0x0008, std::nullopt, 0x11}, {0, 0, 0xA0}}};
  const auto bytes = EncodeWriteJournal(journal);
  EXPECT_EQ(DecodeWriteJournal(bytes), journal);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "Mirel write journal 1\nmouse 3E71 0A24 0704\n1FFF FF 00\n0008 -- 11\n0000 00 A0\n");
  ASSERT_TRUE(DecodeWriteJournal(Bytes(kGood)));
}

TEST(WriteJournal, RefusesWhatIsNotExactlyAJournal) {
  const std::string refused[] = {
      "",
      "Mirel write journal 2\nmouse 3E71 0A24 0704\n0008 01 02\n",
      "Mirel write journal 1\nmouse 3E71 0A24 0704\n",             // no register
      "Mirel write journal 1\nmouse 3E71 0A24 0704\n0008 01 02",    // cut short
      "Mirel write journal 1\r\nmouse 3E71 0A24 0704\n0008 01 02\n",
      "Mirel write journal 1\nmouse 3E71 0A24\n0008 01 02\n",
      "Mirel write journal 1\nmouse 3e71 0A24 0704\n0008 01 02\n",  // lowercase
      "Mirel write journal 1\nmouse 3E71 0A24 0704\n2000 01 02\n",  // beyond the registers
      "Mirel write journal 1\nmouse 3E71 0A24 0704\n0008 1 02\n",
      "Mirel write journal 1\nmouse 3E71 0A24 0704\n0008 01  02\n",
      "Mirel write journal 1\nmouse 3E71 0A24 0704\n0008 01 02 03\n",
      "Mirel write journal 1\nmouse 3E71 0A24 0704\n0008 01 --\n",  // new value unknown
      "Mirel write journal 1\nmouse 3E71 0A24 0704\n0008 01 02\n0008 02 03\n",  // twice
      "Mirel write journal 1\nmouse 3E71 0A24 0704\n0008 01 02\n\n",
  };
  for (const std::string& text : refused) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DecodeWriteJournal(Bytes(text)));
  }
  std::string huge = kGood;
  while (huge.size() <= kMaxJournalBytes) huge += huge;
  EXPECT_FALSE(DecodeWriteJournal(Bytes(huge)));
}

// Button 0 of profile 1 fully known; macro 0 with a byte whose old value
// was never read; a sensitivity register known, another not.
const WriteJournal kJournal{{1, 2, 3},
                            {{FunctionCodeRegister(1, 0), 1, 2},
                             {ParameterRegister(1, 0, 0), 4, 0x2C},
                             {0x903, std::nullopt, 0x11},
                             {0x900, 3, 1},
                             {0x1213, 0x20, 0x30},
                             {0x1214, std::nullopt, 0x40}}};

TEST(JournalRecovery, FinishWritesEveryNewValue) {
  const std::vector<PendingRegister> expected{
      {FunctionCodeRegister(1, 0), true, 2}, {ParameterRegister(1, 0, 0), true, 0x2C},
      {0x903, true, 0x11}, {0x900, true, 1}, {0x1213, true, 0x30}, {0x1214, true, 0x40}};
  const auto registers = RecoveryRegisters(kJournal, JournalChoice::kFinish);
  ASSERT_EQ(registers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(registers[i].reg, expected[i].reg);
    EXPECT_EQ(registers[i].value, expected[i].value);
  }
}

// A unit with a lost old value is switched off, not half restored; other
// registers go back only when their old value is known.
TEST(JournalRecovery, UndoRestoresWhatIsKnownAndSwitchesOffTheRest) {
  const std::vector<std::pair<int, int>> expected{
      {FunctionCodeRegister(1, 0), 1}, {ParameterRegister(1, 0, 0), 4}, {0x900, 0}, {0x1213, 0x20}};
  std::vector<std::pair<int, int>> written;
  for (const PendingRegister& r : RecoveryRegisters(kJournal, JournalChoice::kUndo)) {
    EXPECT_TRUE(r.changed);
    written.emplace_back(r.reg, r.value);
  }
  EXPECT_EQ(written, expected);
  EXPECT_EQ(UnitsUndoSwitchesOff(kJournal), std::vector<int>{100});
}

// Command bytes beyond a macro's or script's old length were never played:
// an undo needs no old value for them and gives the unit back. A unit whose
// old length is unknown cannot be judged so, and is switched off whole.
TEST(JournalRecovery, BytesBeyondTheOldLengthNeedNoOldValue) {
  const WriteJournal journal{{1, 2, 3},
                             {{0x983, std::nullopt, 5},
                              {0x980, 0, 1},
                              {0x102, std::nullopt, 9},
                              {0x1200, 2, 3},
                              {0x1201, 0, 0},
                              {0x203, std::nullopt, 7},
                              {0x1203, std::nullopt, 4}}};
  const std::vector<std::pair<int, int>> expected{
      {0x980, 0}, {0x1200, 2}, {0x1201, 0}, {0x1203, 0}, {0x1204, 0}};
  std::vector<std::pair<int, int>> written;
  for (const PendingRegister& r : RecoveryRegisters(journal, JournalChoice::kUndo))
    written.emplace_back(r.reg, r.value);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(UnitsUndoSwitchesOff(journal), std::vector<int>{201});
}

}  // namespace
