// Rows from a file or the mouse reach the instruction dialogs: every row
// of arbitrary decoded bytes is opened in its dialog, every field it
// filled gets the fuzzed text (or keeps its own), and OK applies it. The
// list must stay within its capacity, account its bytes exactly and
// encode to bytes that decode to the same commands and delays. (Jump
// targets may read back otherwise: decoding points a forward loop end at
// the byte after its own command, before its delay pairs.)
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "editor/InstructionDispatch.h"
#include "tests/editor/FakeInstructionView.h"

namespace {

constexpr int kCapacity = 512;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t textLength = std::min<std::size_t>(data[0], size - 2);
  const std::uint8_t choice = data[1];
  const std::wstring typed(data + 2, data + 2 + textLength);
  const std::span<const std::uint8_t> bytes(data + 2 + textLength, size - 2 - textLength);

  CSkinLVCmdListEx list;
  list.SetCapacity(kCapacity);
  list.Decode(bytes);
  for (int row = 0; row < list.RowCount(); ++row) {
    std::unique_ptr<CInstructionEdit> edit = MakeInstructionEdit(list, row);
    if (edit == nullptr) continue;
    FakeInstructionView view;
    edit->Open(view);
    for (const auto& [id, entries] : view.items) {
      view.Select(id, choice % int(entries.size() + 1) - 1);
      edit->OnChoice(view, id);
    }
    if (choice & 1)
      for (auto& [id, text] : view.texts) text = typed;
    edit->Ok(view);
    const std::vector<std::uint8_t> encoded = list.Encode();
    Check(list.UsedBytes() <= kCapacity);
    Check(int(encoded.size()) == list.UsedBytes());
  }
  CSkinLVCmdList again;
  again.SetCapacity(kCapacity);
  again.Decode(list.Encode());
  Check(again.RowCount() == list.RowCount());
  for (int row = 0; row < list.RowCount(); ++row) {
    Check(again.Row(row).opcode == list.Row(row).opcode);
    Check(again.Row(row).delay == list.Row(row).delay);
    Check(again.Row(row).bytes == list.Row(row).bytes);
  }
  return 0;
}
