// What the user types into a sensitivity edit: any text must read as a
// range error or as an index within the generation's range, and a text
// shown in its place must read back as the same index without a further
// correction, or the change handling would start again without end. In
// the form, the edit then holds such a text and its slider an index within
// range (after the range message too: the edit shows the value before), or
// the text is blank and nothing was stored.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "app/FormIds.h"
#include "config/Blanks.h"
#include "config/Sensitivity.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/MainFormRig.h"

namespace {

constexpr SensitivityGeneration kGenerations[] = {0x704, 0x708, 0x70F, 0x710, 0x711};

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckReading(const std::wstring& text) {
  for (SensitivityGeneration generation : kGenerations) {
    const SensitivityEditResult read = ReadSensitivityEdit(text, generation);
    if (read.rangeError) continue;
    Check(read.index.index >= 0 && read.index.index <= HighestSensitivityIndex(generation));
    if (!read.index.rewrite) continue;
    const SensitivityEditResult again = ReadSensitivityEdit(*read.index.rewrite, generation);
    Check(!again.rangeError && !again.index.rewrite && again.index.index == read.index.index);
  }
}

void CheckForm(const std::wstring& text, int slot) {
  FormRig rig;
  rig.Load(1);
  const int edit = form_id::kFirstSensitivityEdit + slot;
  rig.view.boxAnswers.push_back(1);  // the range message's OK
  rig.view.Type(edit, text);
  const std::wstring& shown = rig.view.texts[edit];
  Check(rig.view.boxes.size() <= 1);
  if (rig.view.boxes.empty() && TrimBlanks(text).empty()) return;
  const SensitivityEditResult read = ReadSensitivityEdit(shown, rig.form.Generation());
  Check(!read.rangeError && !read.index.rewrite);
  const int position = rig.view.sliderPosition[form_id::kFirstSlider + slot];
  Check(position >= 0 && position <= HighestSensitivityIndex(rig.form.Generation()));
}

}  // namespace

// The input: the edit (one byte), then the text as UTF-16 units.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(std::span(data, size));
  const int slot = in.Byte() % form_id::kSensitivityControls;
  std::wstring text;
  while (!in.Empty() && text.size() < 64) text += static_cast<wchar_t>(in.Number());
  CheckReading(text);
  CheckForm(text, slot);
  return 0;
}
