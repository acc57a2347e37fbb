// The macro or script the editor holds: its command rows, the byte budget,
// the jump records that keep targets on their commands through edits, and
// the list-view cells that show it (through CmdListView).
//
// [SECTION] building: Clear, append, insert, set, decode
// [SECTION] editing: resize, delete, move, tick, selection
// [SECTION] jump maintenance
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "macro/CmdListView.h"
#include "macro/CommandRow.h"
#include "macro/JumpTable.h"

class CSkinLVCmdList {
 public:
  static constexpr int kMaxRows = 2200;
  static constexpr int kFull = -3;
  static constexpr int kSelectedRow = -2;
  static constexpr int kDefaultTickMs = 12;
  static constexpr int kScrollBarRows = 7;

  CSkinLVCmdList() = default;
  virtual ~CSkinLVCmdList() = default;
  CSkinLVCmdList(const CSkinLVCmdList&) = delete;
  CSkinLVCmdList& operator=(const CSkinLVCmdList&) = delete;

  // Attaches the view (may be null), writes its columns, then clears.
  void Initialise(CmdListView* view, bool withIcons);
  void Clear();
  // The byte budget; set while the list is empty (125, 256 or 512).
  void SetCapacity(int bytes) { capacity_ = bytes; }

  // Row index, -1 (a delay with no row to carry it) or kFull.
  int AppendCommand(int opcode, int p1 = 0, int p2 = 0);
  int AppendScriptCommand(int sub, int p1, int p2 = 0);
  // Next insertion index, 0 (index kSelectedRow without exactly one selected
  // row) or kFull. A delay goes onto the row before index.
  int InsertCommand(int index, int opcode, int p1 = 0, int p2 = 0);
  int InsertScriptCommand(int index, int sub, int p1, int p2 = 0);
  // 1, 0 for a row that does not exist, kFull when the new command does not fit.
  int SetCommand(int row, int opcode, int p1, int p2 = 0);
  int SetScriptCommand(int row, int sub, int p1, int p2 = 0);

  static constexpr int kTargetInOperands = -1;
  // What an instruction dialog's OK changes in one row.
  struct RowEdit {
    int opcode;   // not 0x01; 0x83 with its command in `sub`
    int sub = 0;  // 0x83 only
    int p1 = 0;   // operands as for SetCommand
    int p2 = 0;
    int delay = 0;  // new delay count; 0 or less keeps the row's delay
    // Jumps: the row to jump to, whose start offset is taken once the row
    // has its new size (a row past the last gives offset 0);
    // kTargetInOperands takes the offset in p1/p2 as SetCommand does.
    int jumpRow = kTargetInOperands;
  };
  // Changes a row's command and delay in one step. A delay that would not
  // fit the capacity is dropped and the command applied alone; a command
  // that does not fit even then changes nothing (kFull). 1 when applied,
  // 0 for a row that does not exist or a command that is none (0x01, an
  // unknown 0x83 sub). To change only the delay, use ResizeRow.
  int EditRow(int row, const RowEdit& edit);
  // Whether EditRow would apply the edit with its delay (the row's own when
  // the edit keeps it) within the capacity.
  bool EditFits(int row, const RowEdit& edit) const;

  int EncodeRow(int row, std::vector<std::uint8_t>& out) const;
  std::vector<std::uint8_t> Encode() const;
  // Replaces the list by the decoded commands. Commands that do not fit the
  // capacity, or that the data cuts off, are dropped.
  void Decode(std::span<const std::uint8_t> bytes);

  // 1, 0 for a row that does not exist, kFull when the bytes would not fit.
  int ResizeRow(int row, int delay);
  void DeleteSelected();
  void MoveSelectedUp();
  void MoveSelectedDown();
  void SetTickLength(int ms);
  void SelectRow(int row);
  // The row an instruction dialog edits; rows that do not exist are ignored.
  void SetCurrentRow(int row);
  // Makes the row current and scrolls it into view, leaving the selection
  // alone (the recorder follows its own rows this way).
  void ScrollToRow(int row);
  // The view reports the user's selection here.
  void SetSelected(int row, bool selected);
  // The view reports the row a click hit (-1: beside the rows). Deleting
  // and clearing forget it: the rows it named are gone or renumbered.
  void SetHotRow(int row);
  int HotRow() const { return hotRow_; }

  int RowCount() const { return int(rows_.size()); }
  const CommandRow& Row(int row) const { return rows_[row]; }
  int Capacity() const { return capacity_; }
  int UsedBytes() const { return usedBytes_; }
  int TickLength() const { return tickMs_; }
  int CurrentRow() const { return currentRow_; }
  bool ScrollBarShown() const { return scrollBarShown_; }
  std::vector<int> SelectedRows() const;
  int StartOffset(int row) const;
  const CJumpTable& Jumps() const { return jumps_; }

 private:
  int Append(const CommandRow& command);
  int Insert(int index, const CommandRow& command);
  int Set(int row, const CommandRow& command);
  int Replace(int row, const CommandRow& command, int delay, int jumpRow);
  bool Fits(int row, const CommandRow& command, int delay) const;
  int AddDelay(int row, int units);
  void SwapWithNext(int upper);
  int SelectedIndex(int index) const;
  void DecodeCommand(std::span<const std::uint8_t> c);
  void FixPendingJumps();

  int Resolve(int offset) const;
  void SetJump(int row, int offset);
  void SetJumpAgain(JumpRecord& record);
  void ShiftTargetsAfter(int row, int delta);
  void ResetJumps();
  void FollowNewlyResolvedTargets();

  void RefreshText(int row);
  void DrawRow(int row);
  void DrawLineNumbers(int from);
  void UpdateScrollBar();
  CmdListView& View() const;

  CmdListView* view_ = nullptr;
  bool withIcons_ = false;
  std::vector<CommandRow> rows_;
  std::vector<bool> selected_;
  CJumpTable jumps_;
  int capacity_ = 0;
  int usedBytes_ = 0;
  int tickMs_ = kDefaultTickMs;
  int currentRow_ = 0;
  int hotRow_ = -1;
  bool scrollBarShown_ = false;
  // Forward jumps are resolved once the whole data is decoded.
  bool decoding_ = false;
};
