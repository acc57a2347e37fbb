#include "editor/IfInputEdit.h"

#include <string>

#include "editions/Edition.h"
#include "editor/JumpLine.h"
#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

namespace cl = command_language;

namespace {

// Lock bits 0..2, then button bits 0..4, in list order.
constexpr int kLockConditions = 3;
constexpr int kButtonConditions = 5;
constexpr int kUpBit = 0x40;
constexpr int kAndBit = 0x80;

std::vector<std::wstring> ConditionItems() {
  return {L"NumberLock",         L"CapLock",           L"ScrollLock",
          Text(IDS_CMD_BTN_LEFT), Text(IDS_CMD_BTN_RIGHT), Text(IDS_CMD_BTN_MIDDLE),
          Text(IDS_CMD_BTN_4),    Text(IDS_CMD_BTN_5)};
}

}  // namespace

int CIfInputEdit::TemplateId() const { return IDD_EDIT_IF; }

// The first condition present; buttons 6..8 have no entry, and a row with
// no condition at all opens on the first.
int CIfInputEdit::OpeningCondition() const {
  for (int bit = 0; bit < kLockConditions; ++bit)
    if (LockByte() & (1 << bit)) return bit;
  for (int bit = 0; bit < 8; ++bit) {
    if (ButtonByte() & (1 << bit))
      return bit < kButtonConditions ? kLockConditions + bit : InstructionView::kNoSelection;
  }
  return 0;
}

void CIfInputEdit::OpenFields(InstructionView& view) {
  openedCondition_ = OpeningCondition();
  openedState_ = (LockByte() & kUpBit) ? 1 : 0;
  view.SetItems(IDC_IF_CONDITION, ConditionItems());
  view.SetItems(IDC_IF_STATE, {L"Down", L"Up"});
  view.Select(IDC_IF_CONDITION, openedCondition_);
  view.Select(IDC_IF_STATE, openedState_);
  view.LimitText(IDC_IF_LINE, kLineLength);
  view.SetText(IDC_IF_LINE, std::to_wstring(jump_line::LineOf(List(), cl::JumpTarget(Row()))));
}

void CIfInputEdit::Finish(const InstructionView& view, int delay) {
  const int condition = view.Selection(IDC_IF_CONDITION);
  const int state = view.Selection(IDC_IF_STATE);
  const std::optional<int> target = ReadLine(view, IDC_IF_LINE);
  if (!target) return;
  int lock = LockByte();
  int buttons = ButtonByte();
  if (condition != openedCondition_ || state != openedState_) {
    if (condition < 0 || condition >= kLockConditions + kButtonConditions || state < 0) return;
    const bool isLock = condition < kLockConditions;
    lock = kAndBit | (state == 1 ? kUpBit : 0) | (isLock ? 1 << condition : 0);
    buttons = isLock ? 0 : 1 << (condition - kLockConditions);
  }
  Edit(RowEdit{.opcode = cl::kScript, .sub = cl::kSubIfInput, .p1 = lock + 256 * buttons,
               .jumpRow = *target},
       delay);
}
