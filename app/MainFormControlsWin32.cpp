#include "app/MainFormControlsWin32.h"

#include <vector>

#include "app/FormIds.h"
#include "editions/Edition.h"
#include "skin/DropDownList.h"
#include "skin/Pictures.h"
#include "skin/SkinFrameDlg.h"

namespace {

constexpr int kCommandIds[] = {form_id::kDone,    form_id::kImport,
                               form_id::kExport,  form_id::kFactory,
                               form_id::kApply,   form_id::kSensitivityReset,
                               form_id::kButtonsReset, form_id::kInformation};
constexpr int kCommandPictures[] = {180, 185, 186, 187, 188, 198, 200, 238};
// Commands 1006..1009 (import, export, factory, apply) carry tooltips.
constexpr std::size_t kFirstTippedCommand = 1;
constexpr std::size_t kTippedCommands = 4;
constexpr std::size_t kDoneCommand = 0;
constexpr std::size_t kSensitivityResetCommand = 5;
constexpr std::size_t kButtonsResetCommand = 6;
constexpr std::size_t kInformationCommand = 7;

constexpr int kBigPreview = 1022;
constexpr int kLevelOffPictures[] = {225, 227};
constexpr COLORREF kPanel = RGB(46, 56, 59);
constexpr COLORREF kPanelLit = RGB(58, 70, 74);

// Channel, thumb, disabled channel, disabled thumb of sliders 1025..1028.
constexpr int kSliderPictures[4][4] = {
    {231, 229, 643, 641}, {233, 229, 645, 641}, {232, 230, 644, 642}, {234, 230, 646, 642}};
constexpr int kInitialSliderRange = 32;
// Page Up and Page Down move a sensitivity slider ten steps.
constexpr int kSliderKeyPage = 10;

constexpr int kListItemHeight = 18;

// A button whose picture shows its words is named by them.
void NameAsShown(CHoverButtonEx& button, TextId text) {
  SetWindowTextW(button.Window(), Text(text));
}

}  // namespace

void SMainFormControls::Build(HWND form, HFONT groupFont) {
  BuildCommands(form);
  BuildProfileArea(form);
  BuildSensitivity(form);
  BuildGroups(form);
  for (int group = 0; group < kGroups; ++group) BuildList(form, group, groupFont);
}

void SMainFormControls::BuildCommands(HWND form) {
  for (std::size_t n = 0; n < commands.size(); ++n) {
    commands[n].Attach(form, kCommandIds[n]);
    commands[n].SetBitmap(kCommandPictures[n]);
  }
  // The picture buttons are named by their tooltips, for screen readers.
  for (std::size_t n = 0; n < kTippedCommands; ++n) {
    commands[kFirstTippedCommand + n].SetToolTipText(
        Text(static_cast<TextId>(IDS_TIP_IMPORT + static_cast<int>(n))));
  }
  commands[kInformationCommand].SetToolTipText(Text(IDS_TIP_INFORMATION));
  NameAsShown(commands[kDoneCommand], IDS_NAME_DONE);
  // The two reset buttons show the same word: their tooltips tell them apart.
  commands[kSensitivityResetCommand].SetToolTipText(Text(IDS_TIP_SENSITIVITY_RESET));
  commands[kButtonsResetCommand].SetToolTipText(Text(IDS_TIP_BUTTONS_RESET));
  pencil.Attach(form, form_id::kPencil);
  pencil.SetBitmap(199);
  pencil.SetToolTipText(Text(IDS_TIP_PENCIL));
  tryAgain.Attach(form, form_id::kTryAgain);
  tryAgain.SetBitmap(213);
  leave.Attach(form, form_id::kLeave);
  leave.SetBitmap(214);
  NameAsShown(tryAgain, IDS_NAME_TRY_AGAIN);
  NameAsShown(leave, IDS_NAME_LEAVE);
  std::vector<int> frames;
  for (int picture = 160; picture < 180; ++picture) frames.push_back(picture);
  loadBar.Attach(form, form_id::kLoadProgress);
  loadBar.SetFrames(frames);
}

// Each tab carries its small preview as a child, at the same place in
// the tab as the template puts it over the tab; the tab then takes its
// patch afresh, so that the preview survives the tab's repaints.
void SMainFormControls::BuildProfileArea(HWND form) {
  for (int p = 0; p < 4; ++p) {
    const auto slot = static_cast<std::size_t>(p);
    tabs[slot].Attach(form, form_id::kFirstProfileTab + p);
    tabs[slot].SetToolTipText(Text(static_cast<TextId>(IDS_TIP_TAB_0 + p)));
    HWND preview = GetDlgItem(form, form_id::kFirstTabPreview + p);
    RECT previewRect;
    RECT tabRect;
    GetWindowRect(preview, &previewRect);
    GetWindowRect(tabs[slot].Window(), &tabRect);
    tabPreviews[slot].Attach(form, form_id::kFirstTabPreview + p);
    tabPreviews[slot].SetMode(PreviewMode::FillCrop);
    SetParent(preview, tabs[slot].Window());
    SetWindowPos(preview, HWND_TOP, previewRect.left - tabRect.left,
                 previewRect.top - tabRect.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    tabs[slot].RequestNewPatch();
  }
  bigPreview.Attach(form, kBigPreview);
  bigPreview.SetMode(PreviewMode::Stretch);
}

void SMainFormControls::BuildSensitivity(HWND form) {
  for (int n = 0; n < 2; ++n) {
    auto& level = levels[static_cast<std::size_t>(n)];
    level.Attach(form, n == 0 ? form_id::kLevel1 : form_id::kLevel2);
    level.SetColours(kPanel, kPanelLit, kPanel);
    level.SetPicture(kLevelOffPictures[n]);
    level.SetName(Text(n == 0 ? IDS_NAME_LEVEL_1 : IDS_NAME_LEVEL_2));
  }
  for (int n = 0; n < form_id::kSensitivityControls; ++n) {
    auto& slider = sliders[static_cast<std::size_t>(n)];
    const int* pictures = kSliderPictures[n];
    slider.Attach(form, form_id::kFirstSlider + n);
    slider.SetTransparent(true, RGB(255, 255, 255));
    // The form is see-through where it is pure green: the page shows there.
    slider.SetBackground(CSkinFrameDlg::kKeyColour);
    slider.SetPictures(pictures[0], pictures[1], pictures[2], pictures[3]);
    slider.SetRange(0, kInitialSliderRange);
    slider.SetPos(0);
    slider.SetTakeFocusOnClick(false);
    slider.SetPageSize(kSliderKeyPage);
    slider.SetName(Text(static_cast<TextId>(IDS_NAME_SLIDER_1X + n)));
  }
}

void SMainFormControls::BuildGroups(HWND form) {
  for (int g = 0; g < kGroups; ++g) {
    const auto slot = static_cast<std::size_t>(g);
    titles[slot].Attach(form, form_id::kGroupTitles + g);
    keyClear[slot].Attach(form, form_id::kGroupKeyClear + g);
    keyClear[slot].SetLookPictures(283 + 6 * g, 283 + 6 * g, 416 + 6 * g, 417 + 6 * g);
    macro[slot].Attach(form, form_id::kGroupMacro + g);
    macro[slot].SetLookPictures(285 + 6 * g, 285 + 6 * g, 418 + 6 * g, 419 + 6 * g);
    script[slot].Attach(form, form_id::kGroupScript + g);
    script[slot].SetLookPictures(287 + 6 * g, 287 + 6 * g, 420 + 6 * g, 421 + 6 * g);
    NameGroupButton(form, keyClear[slot], IDS_TIP_KEY_CLEAR);
    NameGroupButton(form, macro[slot], IDS_TIP_MACRO);
    NameGroupButton(form, script[slot], IDS_TIP_SCRIPT);
    ShowGroupMode(form, g, 0);
  }
}

void SMainFormControls::NameGroupButton(HWND form, GroupButton& button, int textId) {
  const std::wstring text = Text(static_cast<TextId>(textId));
  button.SetName(text);
  groupTips.Add(form, button.Window(), text);
}

void SMainFormControls::BuildList(HWND form, int group, HFONT font) {
  const auto slot = static_cast<std::size_t>(group);
  AttachDropDownList(form, form_id::kGroupLists + group, lists[slot], listBars[slot],
                     kListItemHeight, font);
}

void SMainFormControls::ShowGroupMode(HWND form, int group, int mode) {
  const int frame = 244 + 7 * group + (mode == 0 ? 0 : mode == 1 ? 1 : 2);
  HWND frameWindow = GetDlgItem(form, form_id::kGroupFrames + group);
  SendMessageW(frameWindow, STM_SETIMAGE, IMAGE_BITMAP,
               reinterpret_cast<LPARAM>(SharedPicture(frame)));
  const int title = (mode == 0 ? 452 : 476) + 4 * group;
  titles[static_cast<std::size_t>(group)].SetLookPictures(title, title + 1, title + 2, title + 3);
}
