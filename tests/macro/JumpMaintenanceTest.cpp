#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "macro/CommandLanguage.h"
#include "macro/SkinLVCmdList.h"
#include "tests/support/TestEdition.h"

namespace {

namespace cl = command_language;

// Rows: 'A' 'B' GOTO->row 3 'C' 'D'; offsets 0 1 2 6 7.
void MakeGotoList(CSkinLVCmdList& list) {
  list.SetCapacity(125);
  list.Decode(std::vector<std::uint8_t>{0x04, 0x05, 0x83, 0x02, 0x06, 0x00, 0x06, 0x07});
}

int StoredTarget(const CSkinLVCmdList& list, int row) { return cl::JumpTarget(list.Row(row)); }

TEST(JumpMaintenance, InsertBeforeTheTargetMovesTheOffset) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  EXPECT_EQ(list.Row(2).text, L"GOTO 4");
  EXPECT_EQ(list.InsertCommand(3, 0x08), 4);
  EXPECT_EQ(StoredTarget(list, 2), 7);
  EXPECT_EQ(list.Row(2).text, L"GOTO 5");
  EXPECT_EQ(list.Row(4).opcode, 0x06);
  EXPECT_EQ(list.InsertCommand(0, 0x80, 1, 1), 1);  // before the jump itself
  EXPECT_EQ(StoredTarget(list, 3), 12);
  EXPECT_EQ(list.Row(3).text, L"GOTO 6");
}

TEST(JumpMaintenance, DeletingTheTargetPointsTheJumpAtTheStart) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  list.SetSelected(3, true);
  list.DeleteSelected();
  EXPECT_EQ(StoredTarget(list, 2), 0);
  EXPECT_EQ(list.Row(2).text, L"GOTO 1");
  EXPECT_EQ(list.CurrentRow(), 3);
}

TEST(JumpMaintenance, DeletingRowsBeforeTheTargetRenumbers) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  list.SetSelected(0, true);
  list.DeleteSelected();
  EXPECT_EQ(StoredTarget(list, 1), 5);
  EXPECT_EQ(list.Row(1).text, L"GOTO 3");
  EXPECT_EQ(list.Jumps().Find(1)->targetRow, 2);
}

TEST(JumpMaintenance, DeletingTheJumpDropsItsRecord) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  list.SetSelected(2, true);
  list.DeleteSelected();
  EXPECT_TRUE(list.Jumps().Records().empty());
}

TEST(JumpMaintenance, MovingTheTargetUpFollowsIt) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  list.SelectRow(3);
  list.MoveSelectedUp();
  EXPECT_EQ(list.Row(2).opcode, 0x06);
  EXPECT_EQ(list.Row(3).text, L"GOTO 3");
  EXPECT_EQ(StoredTarget(list, 3), 2);
  EXPECT_EQ(list.CurrentRow(), 2);
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{2});
}

TEST(JumpMaintenance, MovesAtTheEndsOrWithoutOneSelectionDoNothing) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  const auto before = list.Encode();
  list.MoveSelectedUp();
  list.SelectRow(0);
  list.MoveSelectedUp();
  list.SelectRow(4);
  list.MoveSelectedDown();
  list.SetSelected(3, true);
  list.MoveSelectedDown();
  EXPECT_EQ(list.Encode(), before);
}

TEST(JumpMaintenance, RaisingADelayMovesLaterTargets) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  EXPECT_EQ(list.ResizeRow(0, 2), 1);
  EXPECT_EQ(StoredTarget(list, 2), 8);
  EXPECT_EQ(list.ResizeRow(3, 2), 1);  // the target itself: its start stays
  EXPECT_EQ(StoredTarget(list, 2), 8);
}

TEST(JumpMaintenance, ResizeBeyondTheCapacityChangesNothing) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  list.SetCapacity(9);
  EXPECT_EQ(list.ResizeRow(0, 2), CSkinLVCmdList::kFull);
  EXPECT_EQ(list.Row(0).delay, 1);
  EXPECT_EQ(list.UsedBytes(), 8);
}

TEST(JumpMaintenance, ReplacingAJumpByAnotherCommandDropsItsRecord) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  EXPECT_EQ(list.SetCommand(2, 0x09, 0), 1);
  EXPECT_TRUE(list.Jumps().Records().empty());
  EXPECT_EQ(list.UsedBytes(), 5);
  list.InsertCommand(0, 0x0A);
  EXPECT_EQ(list.Row(3).opcode, 0x09);
}

TEST(JumpMaintenance, ALongerCommandMovesLaterTargetsOrIsRefused) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  EXPECT_EQ(list.SetCommand(1, 0x80, 5, -5), 1);
  EXPECT_EQ(StoredTarget(list, 2), 10);
  EXPECT_EQ(list.Row(1).text, L"(5, -5)");
  list.SetCapacity(list.UsedBytes() + 1);
  EXPECT_EQ(list.SetCommand(0, 0x03, 233), CSkinLVCmdList::kFull);
  EXPECT_EQ(list.Row(0).opcode, 0x04);
  EXPECT_EQ(list.SetCommand(9, 0x04, 0), 0);
}

// A jump replaced by one of another length keeps the target it is given,
// not its old one moved by the size change.
TEST(JumpMaintenance, AJumpSetToAnotherLengthTakesItsNewTarget) {
  CSkinLVCmdList list;
  list.SetCapacity(125);
  list.Decode(std::vector<std::uint8_t>{0x83, 0x02, 0x05, 0x00, 0x04, 0x05});  // GOTO 3, 'A', 'B'
  EXPECT_EQ(list.SetScriptCommand(0, cl::kSubIfVariable, 2, 6), 1);  // IF (A == n) GOTO 'A'
  EXPECT_EQ(StoredTarget(list, 0), 6);
  EXPECT_EQ(list.Row(0).text, L"IF (A == 0)  GOTO 2");
  EXPECT_EQ(list.Jumps().Find(0)->targetRow, 1);
}

// A target inside a row (odd data from a file or the mouse) resolves to the
// next row; the first edit that moves it stores that row's start, so the
// list and the stored bytes agree when the macro is opened again.
TEST(JumpMaintenance, ATargetInsideARowIsRepairedByTheNextEdit) {
  CSkinLVCmdList list;
  list.SetCapacity(125);
  list.Decode(std::vector<std::uint8_t>{0x83, 0x02, 0x02, 0x00, 0x04});
  EXPECT_EQ(list.Row(0).text, L"GOTO 2");
  EXPECT_EQ(list.InsertCommand(1, 0x05), 2);
  EXPECT_EQ(list.Row(0).text, L"GOTO 3");
  EXPECT_EQ(StoredTarget(list, 0), 5);
  CSkinLVCmdList reopened;
  reopened.SetCapacity(125);
  reopened.Decode(list.Encode());
  EXPECT_EQ(reopened.Row(0).text, L"GOTO 3");
}

// Shrinking the row a target lies inside keeps the jump on the row after it.
TEST(JumpMaintenance, ShrinkingTheRowATargetLiesInsideKeepsTheJump) {
  CSkinLVCmdList list;
  list.SetCapacity(125);
  // Motion with a delay pair (7 bytes), GOTO to offset 1, 'A'.
  list.Decode(std::vector<std::uint8_t>{0x80, 1, 0, 1, 0, 0x01, 0x01, 0x83, 0x02, 0x01, 0x00,
                                        0x04});
  EXPECT_EQ(list.Row(1).text, L"GOTO 2");
  EXPECT_EQ(list.ResizeRow(0, 1), 1);
  EXPECT_EQ(list.Row(1).text, L"GOTO 2");
  EXPECT_EQ(StoredTarget(list, 1), 5);
}

TEST(JumpMaintenance, JumpsPastTheTableAreWrittenButNotFollowed) {
  CSkinLVCmdList list;
  list.SetCapacity(512);
  list.AppendCommand(0x04);
  for (int i = 0; i < CJumpTable::kMaxRecords; ++i) list.AppendCommand(cl::kLoopEnd, 0);
  EXPECT_EQ(list.AppendCommand(cl::kLoopEnd, 0), 129);
  EXPECT_EQ(list.Jumps().Records().size(), 128u);
  list.InsertCommand(0, 0x05);
  EXPECT_EQ(StoredTarget(list, 1 + 1), 1);
  EXPECT_EQ(StoredTarget(list, 130), 0);
}

// A jump past every row shows "??"; once rows come to lie at its stored
// offset it shows that row and follows it through later edits.
TEST(JumpMaintenance, ATargetPastEveryRowShowsTheRowItComesToLieOn) {
  CSkinLVCmdList list;
  list.SetCapacity(125);
  // GOTO offset 6, 'A': the target lies past the last row's start (4).
  list.Decode(std::vector<std::uint8_t>{0x83, 0x02, 0x06, 0x00, 0x04});
  EXPECT_EQ(list.Row(0).text, L"GOTO ??");
  EXPECT_EQ(list.AppendCommand(0x05), 2);
  EXPECT_EQ(list.Row(0).text, L"GOTO ??");
  EXPECT_EQ(list.AppendCommand(0x06), 3);
  EXPECT_EQ(list.Row(0).text, L"GOTO 4");
  EXPECT_EQ(list.Jumps().Find(0)->targetRow, 3);
  EXPECT_EQ(list.InsertCommand(1, 0x07), 2);
  EXPECT_EQ(list.Row(0).text, L"GOTO 5");
  EXPECT_EQ(StoredTarget(list, 0), 7);

  CSkinLVCmdList grown;
  grown.SetCapacity(125);
  grown.Decode(std::vector<std::uint8_t>{0x83, 0x02, 0x07, 0x00, 0x04, 0x05});
  EXPECT_EQ(grown.Row(0).text, L"GOTO ??");
  EXPECT_EQ(grown.ResizeRow(1, 2), 1);  // 'A' grows by a delay pair: 'B' starts at 7
  EXPECT_EQ(grown.Row(0).text, L"GOTO 3");
}

TEST(JumpMaintenance, InsertBySelectionNeedsExactlyOneRow) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  EXPECT_EQ(list.InsertCommand(CSkinLVCmdList::kSelectedRow, 0x08), 0);
  list.SelectRow(1);
  EXPECT_EQ(list.InsertCommand(CSkinLVCmdList::kSelectedRow, 0x08), 2);
  EXPECT_EQ(list.InsertCommand(2, 0x01, 3), 2);
  EXPECT_EQ(list.Row(1).delay, 4);
  EXPECT_EQ(list.InsertCommand(0, 0x01, 3), 0);
  EXPECT_EQ(list.Row(0).delay, 1);
}

// One call edits a row's command and delay as an instruction dialog's OK
// does. Rows of MakeGotoList: 'A' 'B' GOTO->row 3 'C' 'D' (8 bytes).
struct RowEditCase {
  const char* name;
  int capacity;
  int row;
  CSkinLVCmdList::RowEdit edit;
  int result;
  std::vector<std::uint8_t> bytes;
};

const RowEditCase kRowEditCases[] = {
    {"command and delay together", 125, 0, {.opcode = 0x07, .delay = 3}, 1,
     {0x07, 0x01, 0x02, 0x05, 0x83, 0x02, 0x08, 0x00, 0x06, 0x07}},
    {"no delay keeps the row's delay", 125, 1, {.opcode = 0xFE}, 1,
     {0x04, 0xFE, 0x83, 0x02, 0x06, 0x00, 0x06, 0x07}},
    {"a delay that does not fit is dropped, the command applies", 9, 0,
     {.opcode = 0x07, .delay = 3}, 1, {0x07, 0x05, 0x83, 0x02, 0x06, 0x00, 0x06, 0x07}},
    {"a command that does not fit changes nothing", 10, 0, {.opcode = 0x80, .p1 = 1, .p2 = 2},
     CSkinLVCmdList::kFull, {0x04, 0x05, 0x83, 0x02, 0x06, 0x00, 0x06, 0x07}},
    {"a longer command moves later targets", 125, 1, {.opcode = 0x03, .p1 = 233}, 1,
     {0x04, 0x03, 0xE9, 0x00, 0x83, 0x02, 0x08, 0x00, 0x06, 0x07}},
    {"the jump's row is taken after its own resize", 125, 2,
     {.opcode = 0x83, .sub = cl::kSubIfVariable, .p1 = 2, .delay = 2, .jumpRow = 4}, 1,
     {0x04, 0x05, 0x83, 0x03, 0x02, 0x00, 0x0B, 0x00, 0x01, 0x01, 0x06, 0x07}},
    {"a jump row past the last goes to the start", 125, 2,
     {.opcode = 0x83, .sub = cl::kSubGoto, .jumpRow = 50}, 1,
     {0x04, 0x05, 0x83, 0x02, 0x00, 0x00, 0x06, 0x07}},
    {"a jump without a row keeps the offset it is given", 125, 2,
     {.opcode = 0x82, .p1 = 1}, 1, {0x04, 0x05, 0x82, 0x01, 0x00, 0x06, 0x07}},
    {"a delay is no command", 125, 0, {.opcode = 0x01, .p1 = 3}, 0,
     {0x04, 0x05, 0x83, 0x02, 0x06, 0x00, 0x06, 0x07}},
    {"a row that does not exist", 125, 5, {.opcode = 0x04}, 0,
     {0x04, 0x05, 0x83, 0x02, 0x06, 0x00, 0x06, 0x07}},
};

TEST(JumpMaintenance, EditRowChangesCommandAndDelayTogether) {
  for (const RowEditCase& c : kRowEditCases) {
    CSkinLVCmdList list;
    MakeGotoList(list);
    list.SetCapacity(c.capacity);
    EXPECT_EQ(list.EditRow(c.row, c.edit), c.result) << c.name;
    EXPECT_EQ(list.Encode(), c.bytes) << c.name;
    EXPECT_EQ(list.UsedBytes(), int(c.bytes.size())) << c.name;
  }
}

TEST(JumpMaintenance, EditRowRedrawsTheRowAndJumpsToIt) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  EXPECT_EQ(list.EditRow(3, {.opcode = 0x80, .p1 = 3, .p2 = 4}), 1);
  EXPECT_EQ(list.Row(3).text, L"(3, 4)");
  EXPECT_EQ(list.Row(2).text, L"GOTO 4");
  EXPECT_EQ(list.EditRow(0, {.opcode = 0x04, .delay = 2}), 1);
  EXPECT_EQ(StoredTarget(list, 2), 8);
}

TEST(JumpMaintenance, TheCurrentRowIsSetWithoutTouchingTheSelection) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  list.SelectRow(1);
  list.SetCurrentRow(3);
  EXPECT_EQ(list.CurrentRow(), 3);
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{1});
  list.SetCurrentRow(9);
  EXPECT_EQ(list.CurrentRow(), 3);
}

// The hot row is the row last clicked; a click beside the rows and every
// delete or clear leave none.
TEST(JumpMaintenance, TheHotRowFollowsClicksAndIsForgottenOnDelete) {
  CSkinLVCmdList list;
  MakeGotoList(list);
  EXPECT_EQ(list.HotRow(), -1);
  list.SetHotRow(4);
  EXPECT_EQ(list.HotRow(), 4);
  list.SetHotRow(5);
  EXPECT_EQ(list.HotRow(), -1);
  list.SetHotRow(2);
  list.SetSelected(0, true);
  list.DeleteSelected();
  EXPECT_EQ(list.HotRow(), -1);
  list.SetHotRow(1);
  list.Clear();
  EXPECT_EQ(list.HotRow(), -1);
}

// Random edits: kept jumps stay on their target's start and on the row
// they were given (a deleted target hands them to the first row; a target
// past every row, once a row comes to lie there, is given that row), a
// target on no row lies past every row's start, the byte count is the
// rows' sum within the capacity, and encoding then decoding keeps rows.
// Each row carries an identity in `ids_`, moved as the list moves its rows.
class RandomEdits {
 public:
  explicit RandomEdits(unsigned seed) : random_(seed) { list_.SetCapacity(512); }

  void Step() {
    switch (Pick(9)) {
      case 0:
      case 1: InsertPlain(); break;
      case 2: InsertJump(); break;
      case 3: Delete(); break;
      case 4: Move(true); break;
      case 5: Move(false); break;
      case 6: Resize(); break;
      case 7: SetRow(); break;
      default:
        if (list_.AppendCommand(0x80, Pick(65536), Pick(65536)) >= 0) ids_.push_back(nextId_++);
        break;
    }
    AdoptResolvedTargets();
  }

  void Check() const {
    ASSERT_EQ(int(ids_.size()), list_.RowCount());
    int sum = 0;
    for (int row = 0; row < list_.RowCount(); ++row) {
      std::vector<std::uint8_t> bytes;
      const int count = list_.EncodeRow(row, bytes);
      ASSERT_EQ(count, int(bytes.size()));
      sum += int(bytes.size());
    }
    ASSERT_EQ(list_.UsedBytes(), sum);
    ASSERT_LE(sum, list_.Capacity());
    for (const JumpRecord& r : list_.Jumps().Records()) {
      ASSERT_LT(r.sourceRow, list_.RowCount());
      ASSERT_EQ(cl::JumpTarget(list_.Row(r.sourceRow)), r.targetOffset);
      if (r.targetRow >= 0) {
        ASSERT_EQ(r.targetOffset, list_.StartOffset(r.targetRow));
      } else if (list_.RowCount() > 0) {
        ASSERT_GT(r.targetOffset, list_.StartOffset(list_.RowCount() - 1)) << "row " << r.sourceRow;
      }
      const int given = targets_.at(ids_[r.sourceRow]);
      ASSERT_EQ(r.targetRow < 0 ? kNoRow : ids_[r.targetRow], given) << "row " << r.sourceRow;
    }
    CheckRoundTrip();
  }

 private:
  static constexpr int kNoRow = -1;

  // A jump's target as it was given: an offset and the row it meant.
  struct Target {
    int offset;
    int id;
  };

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // A target given past every row that a row has come to lie on.
  void AdoptResolvedTargets() {
    for (const JumpRecord& r : list_.Jumps().Records()) {
      if (r.targetRow < 0 || r.sourceRow >= int(ids_.size())) continue;
      const auto given = targets_.find(ids_[r.sourceRow]);
      if (given != targets_.end() && given->second == kNoRow) given->second = ids_[r.targetRow];
    }
  }

  int RandomPlainOpcode() {
    constexpr int kOpcodes[] = {0x00, 0x04, 0x2C, 0x78, 0x7E, 0x81, 0x84, 0xFE, 0xFF, 0x03, 0x02};
    return kOpcodes[Pick(std::size(kOpcodes))];
  }

  // The start of a random row (or the end) as it will be once `row` has
  // grown by `delta` bytes: jumps are given offsets of the list they land in.
  Target RandomTarget(int row, int delta) {
    const int target = Pick(list_.RowCount() + 1);
    const int offset = list_.StartOffset(target) + (target > row ? delta : 0);
    return {offset, target < list_.RowCount() ? ids_[target] : kNoRow};
  }

  void InsertPlain() {
    const int index = Pick(list_.RowCount() + 1);
    if (list_.InsertCommand(index, RandomPlainOpcode()) > 0) ids_.insert(ids_.begin() + index, nextId_++);
  }

  void InsertJump() {
    const int index = Pick(list_.RowCount() + 1);
    int result = 0;
    Target t{};
    switch (Pick(4)) {
      case 0:
        t = RandomTarget(index - 1, 3);
        result = list_.InsertCommand(index, 0x82, t.offset);
        break;
      case 1:
        t = RandomTarget(index - 1, 6);
        result = list_.InsertScriptCommand(index, cl::kSubIfInput, 0x81, t.offset);
        break;
      case 2:
        t = RandomTarget(index - 1, 4);
        result = list_.InsertScriptCommand(index, cl::kSubGoto, t.offset);
        break;
      default:
        t = RandomTarget(index - 1, 6);
        result = list_.InsertScriptCommand(index, cl::kSubIfVariable, 5, t.offset);
        break;
    }
    if (result <= 0) return;
    ids_.insert(ids_.begin() + index, nextId_);
    targets_[nextId_++] = t.id;
  }

  void Delete() {
    for (int row = 0; row < list_.RowCount(); ++row) list_.SetSelected(row, Pick(6) == 0);
    const std::vector<int> doomed = list_.SelectedRows();
    list_.DeleteSelected();
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
      targets_.erase(ids_[*it]);
      ids_.erase(ids_.begin() + *it);
    }
    for (auto& [jump, target] : targets_) {
      const bool gone = target != kNoRow && std::find(ids_.begin(), ids_.end(), target) == ids_.end();
      if (gone) target = ids_.at(0);
    }
  }

  void Move(bool up) {
    if (list_.RowCount() == 0) return;
    const int row = Pick(list_.RowCount());
    list_.SelectRow(row);
    if (up) list_.MoveSelectedUp();
    else list_.MoveSelectedDown();
    const int other = up ? row - 1 : row + 1;
    if (other >= 0 && other < list_.RowCount()) std::swap(ids_[row], ids_[other]);
  }

  void Resize() {
    if (list_.RowCount() == 0) return;
    const int row = Pick(list_.RowCount());
    const int delays[] = {1, 2, 255, 256, 257, 600, list_.Row(row).delay + Pick(300)};
    list_.ResizeRow(row, delays[Pick(std::size(delays))]);
  }

  void SetRow() {
    if (list_.RowCount() == 0) return;
    const int row = Pick(list_.RowCount());
    if (Pick(2) == 0) {
      if (list_.SetCommand(row, RandomPlainOpcode(), Pick(256)) == 1) targets_.erase(ids_[row]);
      return;
    }
    const int delta = 4 - cl::CommandLength(list_.Row(row).opcode, list_.Row(row).operands[0]);
    const Target t = RandomTarget(row, delta);
    if (list_.SetScriptCommand(row, cl::kSubGoto, t.offset) == 1) targets_[ids_[row]] = t.id;
  }

  // A forward loop end is pointed past itself on decoding, by design; every
  // other command comes back as it was.
  void CheckRoundTrip() const {
    CSkinLVCmdList copy;
    copy.SetCapacity(list_.Capacity());
    copy.Decode(list_.Encode());
    ASSERT_EQ(copy.RowCount(), list_.RowCount());
    for (int row = 0; row < list_.RowCount(); ++row) {
      const CommandRow& a = list_.Row(row);
      const CommandRow& b = copy.Row(row);
      ASSERT_EQ(a.opcode, b.opcode) << row;
      ASSERT_EQ(a.delay, b.delay) << row;
      const bool forwardLoopEnd =
          a.opcode == cl::kLoopEnd && cl::JumpTarget(a) > list_.StartOffset(row);
      if (!forwardLoopEnd) {
        ASSERT_EQ(a.operands, b.operands) << row;
      }
    }
  }

  std::mt19937 random_;
  CSkinLVCmdList list_;
  std::vector<int> ids_;
  // The row identity each jump (by its row's identity) was given.
  std::map<int, int> targets_;
  int nextId_ = 0;
};

TEST(JumpMaintenance, InvariantsHoldThroughRandomEdits) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    RandomEdits edits(seed);
    for (int step = 0; step < 400; ++step) {
      edits.Step();
      edits.Check();
      if (testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << "seed " << seed << " step " << step;
        return;
      }
    }
  }
}

}  // namespace
