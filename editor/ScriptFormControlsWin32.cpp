#include "editor/ScriptFormControlsWin32.h"

#include <vector>

#include "editions/Edition.h"
#include "skin/DropDownList.h"
#include "skin/EditorIds.h"

namespace {

constexpr int kFirstCommandPicture = 380;  // 2010..2017 in id order
constexpr int kTimingPictures[] = {388, 389};  // off, on
constexpr int kInsertPictures[] = {390, 391};
constexpr int kTickButtonPicture = 392;
constexpr int kModeButtonPicture = 393;
constexpr int kOkPicture = 235;
constexpr int kCancelPicture = 236;
constexpr int kFirstUsageFrame = 360;
constexpr int kUsageFrames = 20;
constexpr int kListItemHeight = 16;

// A button whose picture shows its words is named by them: the name a
// screen reader announces. The button draws only its picture.
void NameAsShown(CHoverButtonEx& button, TextId text) { SetWindowTextW(button.Window(), Text(text)); }

}  // namespace

void SScriptFormControls::Build(HWND form) {
  recordingArea.Attach(form, IDC_RECORDING_AREA);
  for (int n = 0; n < kCommandCount; ++n) {
    commands[static_cast<std::size_t>(n)].Attach(form, IDC_RECORD + n);
    commands[static_cast<std::size_t>(n)].SetBitmap(kFirstCommandPicture + n);
    NameAsShown(commands[static_cast<std::size_t>(n)], static_cast<TextId>(IDS_NAME_RECORD + n));
  }
  withTiming.Attach(form, IDC_WITH_TIMING);
  insertMode.Attach(form, IDC_INSERT_MODE);
  NameAsShown(withTiming, IDS_NAME_TIMING);
  NameAsShown(insertMode, IDS_NAME_INSERT);
  ShowOption(IDC_WITH_TIMING, false);
  ShowOption(IDC_INSERT_MODE, false);
  tickButton.Attach(form, IDC_TICK_BUTTON);
  tickButton.SetBitmap(kTickButtonPicture);
  modeButton.Attach(form, IDC_MODE_BUTTON);
  modeButton.SetBitmap(kModeButtonPicture);
  ok.Attach(form, IDOK);
  ok.SetBitmap(kOkPicture);
  NameAsShown(ok, IDS_NAME_OK);
  cancel.Attach(form, IDCANCEL);
  cancel.SetBitmap(kCancelPicture);
  NameAsShown(cancel, IDS_NAME_CANCEL);
  std::vector<int> frames;
  for (int n = 0; n < kUsageFrames; ++n) frames.push_back(kFirstUsageFrame + n);
  usage.Attach(form, IDC_BYTES_USED);
  usage.SetFrames(frames);
  commandList.Attach(form, IDC_COMMAND_LIST);
  AttachDropDownList(form, IDC_TICK_LIST, tickList, tickBars, kListItemHeight, nullptr);
  AttachDropDownList(form, IDC_MODE_LIST, modeList, modeBars, kListItemHeight, nullptr);
}

void SScriptFormControls::ShowOption(int id, bool on) {
  if (id == IDC_WITH_TIMING) withTiming.SetBitmap(kTimingPictures[on ? 1 : 0]);
  if (id == IDC_INSERT_MODE) insertMode.SetBitmap(kInsertPictures[on ? 1 : 0]);
}

CHoverButtonEx2* SScriptFormControls::DropDown(int id) {
  if (id == IDC_TICK_BUTTON) return &tickButton;
  if (id == IDC_MODE_BUTTON) return &modeButton;
  return nullptr;
}

HWND SScriptFormControls::ListBox(int id) const {
  if (id == IDC_TICK_LIST) return tickBars.List();
  if (id == IDC_MODE_LIST) return modeBars.List();
  return nullptr;
}
