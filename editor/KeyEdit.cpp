#include "editor/KeyEdit.h"

#include "editor/PairedChange.h"
#include "macro/KeyCodes.h"
#include "skin/InstructionIds.h"

namespace {

constexpr int kShift = 0x10, kControl = 0x11, kAlt = 0x12;
constexpr int kLeftShift = 0xA0, kLeftControl = 0xA2, kLeftAlt = 0xA4;

int Sided(int vk, const KeyboardState& keyboard) {
  if (vk == kShift && keyboard.IsDown(kLeftShift)) return kLeftShift;
  if (vk == kControl && keyboard.IsDown(kLeftControl)) return kLeftControl;
  if (vk == kAlt && keyboard.IsDown(kLeftAlt)) return kLeftAlt;
  return vk;
}

}  // namespace

int CKeyEdit::TemplateId() const { return IDD_EDIT_KEY; }

void CKeyEdit::Show(const wchar_t* name, std::uint32_t colour) {
  text_ = (name != nullptr ? name : L"") + std::wstring(kFillerBlanks, L' ');
  colour_ = colour;
}

void CKeyEdit::OpenFields(InstructionView&) {
  opened_ = Row().opcode;
  chosen_ = opened_ & 0x7F;
  Show(KeyCodeToName(std::uint8_t(chosen_)), kOpenedColour);
}

void CKeyEdit::KeyDown(int vk, const KeyboardState& keyboard) {
  const std::uint8_t code = VirtualKeyToKeyCode(Sided(vk, keyboard));
  const wchar_t* name = KeyCodeToName(code);
  if (name == nullptr) return;
  chosen_ = code;
  Show(name, kTypedColour);
}

void CKeyEdit::KeyUp(int vk) {
  colour_ = kTypedColour;
  if (VirtualKeyToKeyCode(vk) != kPrintScreenCode) return;
  chosen_ = kPrintScreenCode;
  text_ = KeyCodeToName(kPrintScreenCode);
}

void CKeyEdit::Erase() { Show(nullptr, kTypedColour); }

void CKeyEdit::Finish(const InstructionView&, int delay) {
  ApplyPair(List(), RowIndex(), ChangePair(List(), RowIndex(), opened_, chosen_, true), delay);
}
