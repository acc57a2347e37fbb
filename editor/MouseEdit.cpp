#include "editor/MouseEdit.h"

#include <iterator>

#include "editions/Edition.h"
#include "editor/PairedChange.h"
#include "skin/InstructionIds.h"

namespace {

struct Entry {
  TextId text;
  int opcode;
};
// The wheel steps up last: its opcode is the release of "wheel down".
constexpr Entry kEntries[] = {
    {IDS_CMD_BTN_LEFT, 0x78}, {IDS_CMD_BTN_RIGHT, 0x79},   {IDS_CMD_BTN_MIDDLE, 0x7A},
    {IDS_CMD_BTN_4, 0x7B},    {IDS_CMD_BTN_5, 0x7C},       {IDS_CMD_BTN_LR, 0x7D},
    {IDS_CMD_WHEEL_DOWN, 0x7E}, {IDS_CMD_WHEEL_UP, 0xFE},
};
constexpr int kWheelUp = 0xFE;

bool IsButton(int opcode) { return (opcode & 0x7F) >= 0x78 && (opcode & 0x7F) <= 0x7D; }

int EntryOf(int opcode) {
  if (opcode == kWheelUp) return int(std::size(kEntries)) - 1;
  return (opcode & 0x7F) - 0x78;
}

}  // namespace

int CMouseEdit::TemplateId() const { return IDD_EDIT_MOUSE; }

void CMouseEdit::OpenFields(InstructionView& view) {
  std::vector<std::wstring> items;
  for (const Entry& e : kEntries) items.push_back(Text(e.text));
  view.SetItems(IDC_MOUSE_LIST, items);
  view.Select(IDC_MOUSE_LIST, EntryOf(Row().opcode));
}

void CMouseEdit::Finish(const InstructionView& view, int delay) {
  const int entry = view.Selection(IDC_MOUSE_LIST);
  if (entry < 0 || entry >= int(std::size(kEntries))) return;
  const int chosen = kEntries[entry].opcode;
  const int old = Row().opcode;
  if (IsButton(old) && IsButton(chosen)) {
    ApplyPair(List(), RowIndex(), ChangePair(List(), RowIndex(), old, chosen, false), delay);
    return;
  }
  Edit(RowEdit{.opcode = chosen}, delay);
}
