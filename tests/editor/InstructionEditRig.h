// One instruction dialog run on a prepared list: the list decoded from
// bytes, the dialog of one row opened on a fake view, the test's typing
// and choices, then OK or cancel.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/InstructionDispatch.h"
#include "tests/editor/FakeInstructionView.h"

using Bytes = std::vector<std::uint8_t>;

// What the user does in the dialog: texts typed over the fields' own,
// entries chosen (each as a choice the dialog is told of).
struct DialogInput {
  std::map<int, std::wstring> texts;
  std::map<int, int> choices;
};

class InstructionEditRig {
 public:
  explicit InstructionEditRig(const Bytes& bytes, int capacity = 512, int tickMs = 12) {
    list.SetCapacity(capacity);
    list.Decode(bytes);
    list.SetTickLength(tickMs);
  }

  // Opens the row's dialog; false when none opens.
  bool Open(int row) {
    edit = MakeInstructionEdit(list, row);
    if (edit == nullptr) return false;
    edit->Open(view);
    return true;
  }
  void Enter(const DialogInput& input) {
    for (const auto& [id, index] : input.choices) {
      view.Select(id, index);
      edit->OnChoice(view, id);
    }
    for (const auto& [id, text] : input.texts) view.SetText(id, text);
  }
  // Opens the row, enters the input, presses OK; the list's bytes after.
  // What OK refused with is kept in `refusal`.
  Bytes EditWithOk(int row, const DialogInput& input) {
    if (!Open(row)) return {};
    Enter(input);
    refusal = edit->Ok(view);
    return list.Encode();
  }

  CSkinLVCmdListEx list;
  FakeInstructionView view;
  std::unique_ptr<CInstructionEdit> edit;
  std::optional<std::wstring> refusal;
};
