// A macro's or script's bytes cut into commands as the command list cuts
// them, with the list's row of each: every command is a row but delay
// pairs (they belong to the row before) and 0x83 bytes outside the
// language (skipped two at a time). Findings and timelines name rows so.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct SWalkedCommand {
  int offset;
  int length;  // as the language says; may reach past the end when cut off
  int op;
  int sub;
  int row;  // from 1
};

class CCommandWalk {
 public:
  explicit CCommandWalk(std::span<const std::uint8_t> bytes);

  const std::vector<SWalkedCommand>& All() const { return all_; }
  int Size() const { return size_; }

  // The command that starts at `offset`; null inside one or past the end.
  const SWalkedCommand* StartingAt(int offset) const;
  // Whether a row of the list starts there (not a delay pair or skipped bytes).
  bool IsRowStart(int offset) const;
  // The row of the command that holds `offset` (a jump may lead into the
  // middle of one); 0 before the first.
  int RowAt(int offset) const;

  static bool IsRow(const SWalkedCommand& command);

 private:
  int size_;
  std::vector<SWalkedCommand> all_;
};
