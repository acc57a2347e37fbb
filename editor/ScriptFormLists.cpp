// The script editor's tick and mode drop-downs, its files and its byte
// display.
#include <string>
#include <vector>

#include "editions/Edition.h"
#include "editor/ScriptForm.h"
#include "macro/MacroFiles.h"
#include "macro/TickPresets.h"
#include "skin/EditorIds.h"

namespace {

struct DropDown {
  int button;
  int list;
};
constexpr DropDown kDropDowns[] = {{IDC_TICK_BUTTON, IDC_TICK_LIST},
                                   {IDC_MODE_BUTTON, IDC_MODE_LIST}};

// The bottom buttons an open list lies over, by edition: the Hungarian
// lists stand further right.
std::vector<int> Covered(int list) {
  const bool hungarian = CurrentEdition() == EditionId::Hungarian;
  if (list == CScriptForm::kTickList) {
    if (hungarian) return {IDC_LOAD_FILE};
    return {IDC_SAVE_FILE, IDC_LOAD_FILE};
  }
  if (hungarian) return {CScriptForm::kOk};
  return {IDC_LOAD_FILE, CScriptForm::kOk};
}

// A list entry as its button shows it: without the leading blanks.
std::wstring ButtonText(const std::wstring& entry) {
  const std::size_t first = entry.find_first_not_of(L' ');
  return first == std::wstring::npos ? std::wstring() : entry.substr(first);
}

}  // namespace

void CScriptForm::FillLists() {
  std::vector<std::wstring> ticks;
  for (const TickPreset& preset : kTickPresets) ticks.emplace_back(preset.label);
  std::vector<std::wstring> modes;
  for (TextId text : kModeTexts) modes.emplace_back(Text(text));
  view_->SetListItems(IDC_TICK_LIST, ticks);
  view_->SetListItems(IDC_MODE_LIST, modes);
  view_->ShowList(IDC_TICK_LIST, false);
  view_->ShowList(IDC_MODE_LIST, false);
}

void CScriptForm::ToggleList(int list) {
  const bool wasOpen = openList_ == list;
  CloseList();
  if (wasOpen) return;
  EnableCovered(list, false);
  view_->ShowList(kDropDowns[list].list, true);
  openList_ = list;
}

void CScriptForm::CloseList() {
  if (openList_ == kNoList) return;
  view_->ShowList(kDropDowns[openList_].list, false);
  EnableCovered(openList_, true);
  openList_ = kNoList;
}

void CScriptForm::EnableCovered(int list, bool enable) {
  for (int id : Covered(list)) view_->EnableControl(id, enable);
}

void CScriptForm::OnLeftButtonUp() { CloseList(); }

// Choosing a preset is what replaces the register's own delay units.
void CScriptForm::OnTickChosen(int index) {
  if (index < 0 || index >= kTickPresetCount) return;
  CloseList();
  delayUnits_ = TickUnitsOf(index);
  ShowTick(index);
  const int tick = delayUnits_ * kMsPerTickUnit;
  if (tick != list_->TickLength()) list_->SetTickLength(tick);
}

void CScriptForm::OnModeChosen(int index) {
  if (index < 0 || index >= int(std::size(kModes))) return;
  CloseList();
  ShowMode(index);
}

void CScriptForm::ShowTick(int index) {
  tickIndex_ = index;
  view_->SelectListItem(IDC_TICK_LIST, index);
  view_->SetDropDownText(IDC_TICK_BUTTON, ButtonText(kTickPresets[index].label));
}

void CScriptForm::ShowMode(int index) {
  modeIndex_ = index;
  view_->SelectListItem(IDC_MODE_LIST, index);
  view_->SetDropDownText(IDC_MODE_BUTTON, ButtonText(Text(kModeTexts[index])));
}

MacroFileKind CScriptForm::FileKind() const {
  return handOver_->scriptIndex >= 0 ? MacroFileKind::Script : MacroFileKind::Macro;
}

void CScriptForm::SaveFile() {
  const auto path = view_->ChooseFileToSave(FileKind(), handOver_->folder);
  if (path) SaveMacroFile(*path, FileKind(), *list_, delayUnits_, modeIndex_, *messages_);
}

// A file brings its own tick and mode, its delay units kept as OK would
// store them; one that cannot be read leaves the list, tick and mode as
// they were.
void CScriptForm::LoadFile() {
  const auto path = view_->ChooseFileToOpen(FileKind(), handOver_->folder);
  if (!path) return;
  const auto settings = LoadMacroFile(*path, FileKind(), *list_, *messages_);
  if (!settings) return;
  delayUnits_ = settings->delayUnits;
  ShowTick(TickPresetIndexOf(delayUnits_));
  ShowMode(settings->modeIndex);
  RefreshBytes();
  MoveFlagsFromHotRow(false);
}

void CScriptForm::RefreshBytes() {
  view_->SetUsagePosition(list_->UsedBytes());
  view_->ShowByteText(std::to_wstring(list_->UsedBytes()) + L"/" +
                      std::to_wstring(list_->Capacity()));
}
