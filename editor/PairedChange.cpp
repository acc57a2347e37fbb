#include "editor/PairedChange.h"

namespace {

constexpr int kRelease = 0x80;
constexpr int kReleaseAll = 0x00;

int FindAbove(const CSkinLVCmdList& list, int row, int opcode) {
  for (int r = row - 1; r >= 0; --r)
    if (list.Row(r).opcode == opcode) return r;
  return -1;
}

int FindBelow(const CSkinLVCmdList& list, int row, int opcode, bool stopAtReleaseAll) {
  for (int r = row + 1; r < list.RowCount(); ++r) {
    if (list.Row(r).opcode == opcode) return r;
    if (stopAtReleaseAll && list.Row(r).opcode == kReleaseAll) return -1;
  }
  return -1;
}

}  // namespace

PairedChange ChangePair(const CSkinLVCmdList& list, int row, int oldOpcode, int newPress,
                        bool stopAtReleaseAll) {
  const int oldPress = oldOpcode & ~kRelease;
  if (oldOpcode & kRelease) {
    return {newPress | kRelease, FindAbove(list, row, oldPress), newPress};
  }
  return {newPress, FindBelow(list, row, oldPress | kRelease, stopAtReleaseAll),
          newPress | kRelease};
}

void ApplyPair(CSkinLVCmdList& list, int row, const PairedChange& change, int delay) {
  if (change.partnerRow >= 0) list.SetCommand(change.partnerRow, change.partnerOpcode, 0);
  list.EditRow(row, {.opcode = change.rowOpcode, .delay = delay});
}
