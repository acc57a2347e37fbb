#include "macro/CommandWalk.h"

#include <algorithm>
#include <iterator>

#include "macro/CommandLanguage.h"

namespace cl = command_language;

CCommandWalk::CCommandWalk(std::span<const std::uint8_t> bytes)
    : size_(static_cast<int>(bytes.size())) {
  int row = 0;
  for (int at = 0; at < size_;) {
    const int op = bytes[static_cast<std::size_t>(at)];
    const int sub =
        op == cl::kScript && at + 1 < size_ ? bytes[static_cast<std::size_t>(at) + 1] : 0;
    const int length = cl::CommandLength(op, sub);
    if (length > 0 && op != cl::kDelay) ++row;
    all_.push_back({at, length == 0 ? 2 : length, op, sub, std::max(row, 1)});
    at += all_.back().length;
  }
}

const SWalkedCommand* CCommandWalk::StartingAt(int offset) const {
  const auto it = std::lower_bound(all_.begin(), all_.end(), offset,
                                   [](const SWalkedCommand& c, int o) { return c.offset < o; });
  return it != all_.end() && it->offset == offset ? &*it : nullptr;
}

bool CCommandWalk::IsRowStart(int offset) const {
  const SWalkedCommand* command = StartingAt(offset);
  return command != nullptr && IsRow(*command);
}

int CCommandWalk::RowAt(int offset) const {
  const auto after = std::upper_bound(all_.begin(), all_.end(), offset,
                                      [](int o, const SWalkedCommand& c) { return o < c.offset; });
  return after == all_.begin() ? 0 : std::prev(after)->row;
}

bool CCommandWalk::IsRow(const SWalkedCommand& command) {
  return command.op != cl::kDelay && cl::CommandLength(command.op, command.sub) > 0;
}
