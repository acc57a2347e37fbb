#include "editor/ConsumerEdit.h"

#include <iterator>
#include <string>

#include "editions/Edition.h"
#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

namespace {

struct Entry {
  TextId text;
  int usage;
};
// "Play" is the play/pause usage 176 here, while the row text names 205.
constexpr Entry kEntries[] = {
    {IDS_CONSUMER_547, 547}, {IDS_CONSUMER_394, 394}, {IDS_CONSUMER_387, 387},
    {IDS_CONSUMER_205, 176}, {IDS_CONSUMER_183, 183}, {IDS_CONSUMER_181, 181},
    {IDS_CONSUMER_182, 182}, {IDS_CONSUMER_233, 233}, {IDS_CONSUMER_234, 234},
    {IDS_CONSUMER_226, 226}, {IDS_CONSUMER_402, 402}, {IDS_CONSUMER_404, 404},
};
constexpr int kUserDefined = int(std::size(kEntries));
constexpr long long kHighestUsage = 0xFFFF;
constexpr wchar_t kUserDefinedText[] = L"User Defined";

int EntryOf(int usage) {
  for (int i = 0; i < kUserDefined; ++i)
    if (kEntries[i].usage == usage) return i;
  return kUserDefined;
}

}  // namespace

int CConsumerEdit::TemplateId() const { return IDD_EDIT_CONSUMER; }

int CConsumerEdit::Usage() const { return Row().operands[0] | (Row().operands[1] << 8); }

void CConsumerEdit::ShowCode(InstructionView& view, bool shown) {
  view.Show(IDC_HID_CODE_LABEL, shown);
  view.Show(IDC_HID_CODE, shown);
}

void CConsumerEdit::OpenFields(InstructionView& view) {
  std::vector<std::wstring> items;
  for (const Entry& e : kEntries) items.push_back(Text(e.text));
  items.push_back(kUserDefinedText);
  view.SetItems(IDC_CONSUMER_LIST, items);
  view.LimitText(IDC_HID_CODE, kNumberLength);
  const int entry = EntryOf(Usage());
  view.Select(IDC_CONSUMER_LIST, entry);
  if (entry == kUserDefined) view.SetText(IDC_HID_CODE, std::to_wstring(Usage()));
  ShowCode(view, entry == kUserDefined);
}

void CConsumerEdit::OnChoice(InstructionView& view, int id) {
  if (id != IDC_CONSUMER_LIST) return;
  const bool userDefined = view.Selection(IDC_CONSUMER_LIST) == kUserDefined;
  ShowCode(view, userDefined);
  if (!userDefined) return;
  view.SetText(IDC_HID_CODE, std::to_wstring(Usage()));
  view.Focus(IDC_HID_CODE);
}

void CConsumerEdit::Finish(const InstructionView& view, int delay) {
  const int entry = view.Selection(IDC_CONSUMER_LIST);
  if (entry < 0 || entry > kUserDefined) return;
  int usage = 0;
  if (entry < kUserDefined) {
    usage = kEntries[entry].usage;
  } else {
    const auto typed = ReadField(view, IDC_HID_CODE, IDS_FIELD_HID_CODE, 0, kHighestUsage);
    if (!typed) return;
    usage = int(*typed);
  }
  Edit(RowEdit{.opcode = command_language::kConsumer, .p1 = usage}, delay);
}
