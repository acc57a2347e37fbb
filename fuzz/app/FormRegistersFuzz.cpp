// The registers the form decodes come from the mouse: the button functions,
// sensitivities and levels of every profile and the option register. Any
// values loaded from the mouse must show as a function of the table or
// none, sliders within their range and sensitivity texts that read back
// without a correction or a range message, whichever profile and level
// the user then shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "app/FormIds.h"
#include "config/ButtonFunction.h"
#include "config/LoadList.h"
#include "config/Sensitivity.h"
#include "editions/Edition.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/MainFormRig.h"

namespace {

constexpr std::uint16_t kVersions[] = {0x0704, 0x0709, 0x0710, 0x0711};

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsFunctionTitle(const std::wstring& title) {
  if (title.empty()) return true;
  for (const ButtonFunction& function : ButtonFunctions()) {
    if (title == Text(function.text)) return true;
  }
  return false;
}

void CheckShown(FormRig& rig) {
  const int highest = HighestSensitivityIndex(rig.form.Generation());
  for (int group = 0; group < form_id::kGroupCount; ++group)
    Check(IsFunctionTitle(rig.view.texts[form_id::kGroupTitles + group]));
  for (int slot = 0; slot < form_id::kSensitivityControls; ++slot) {
    const int position = rig.view.sliderPosition[form_id::kFirstSlider + slot];
    Check(position >= 0 && position <= highest);
    const std::wstring& text = rig.view.texts[form_id::kFirstSensitivityEdit + slot];
    const SensitivityEditResult read = ReadSensitivityEdit(text, rig.form.Generation());
    Check(!read.rangeError && !read.index.rewrite);
  }
  Check(rig.view.boxes.empty() && rig.view.stopMessages.empty());
}

}  // namespace

// The input: the controller version, the number of actions and the
// actions (show a profile or a level), then pairs of a load-list place and
// the value the mouse holds there instead of its factory value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(std::span(data, size));
  FormRig rig({.version = kVersions[in.Byte() % 4]});
  std::vector<std::uint8_t> actions(in.Byte() % 9);
  for (std::uint8_t& action : actions) action = in.Byte();
  while (!in.Empty()) {
    const int reg = kLoadList[in.Byte() % kLoadListCount];
    rig.mouse.SetRegister(reg, in.Byte());
  }
  rig.form.OnInitDialog();
  rig.view.RunTransfers();
  if (rig.form.Page() != 3) return 0;
  CheckShown(rig);
  for (std::uint8_t action : actions) {
    if (action & 0x80) rig.form.SetSensitivityLevel(action & 1, true);
    else rig.form.SelectProfile(action % 4, true);
    CheckShown(rig);
  }
  return 0;
}
