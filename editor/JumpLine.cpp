#include "editor/JumpLine.h"

#include "editor/NumberField.h"

namespace jump_line {

int LineOf(const CSkinLVCmdList& list, int offset) {
  int start = 0;
  for (int row = 0; row < list.RowCount(); ++row) {
    if (start >= offset) return row + 1;
    start += list.Row(row).bytes;
  }
  return list.RowCount();
}

std::optional<int> RowOf(const std::wstring& text) {
  const std::optional<long long> line = ReadNumberField(text);
  if (!line || *line < 1 || *line > kLastLine) return std::nullopt;
  return int(*line) - 1;
}

}  // namespace jump_line
