// Template 611, a key press or release: the key field (window class
// "Mirel-CmdLst-Input") takes the next key pressed. The key is kept here
// until OK, so cancel leaves the row untouched; OK changes the key of the
// row and of its partner (the release below a press, the press above a
// release), so press and release stay paired.
#pragma once

#include <cstdint>
#include <string>

#include "editor/InstructionEdit.h"
#include "macro/KeyFieldView.h"
#include "macro/KeyboardState.h"

class CKeyEdit final : public CInstructionEdit {
 public:
  static constexpr std::uint32_t kOpenedColour = Rgb(0, 0, 255);
  static constexpr std::uint32_t kTypedColour = Rgb(255, 0, 0);
  static constexpr int kFillerBlanks = 54;

  using CInstructionEdit::CInstructionEdit;
  int TemplateId() const override;

  // A key went down (system keys too): a side-neutral Shift, Ctrl or Alt
  // counts as the left one while that is held. Keys without a name are
  // not taken.
  void KeyDown(int vk, const KeyboardState& keyboard);
  // A key went up: Print Screen is only reported here.
  void KeyUp(int vk);
  // A click in the field erases what it shows.
  void Erase();

  const std::wstring& FieldText() const { return text_; }
  std::uint32_t FieldColour() const { return colour_; }
  // The key code the row will get (without the release mark).
  int ChosenKey() const { return chosen_; }

 protected:
  void OpenFields(InstructionView& view) override;
  void Finish(const InstructionView& view, int delay) override;

 private:
  void Show(const wchar_t* name, std::uint32_t colour);

  int opened_ = 0;
  int chosen_ = 0;
  std::wstring text_;
  std::uint32_t colour_ = kOpenedColour;
};
