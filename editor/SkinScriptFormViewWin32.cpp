// The form view of the script editor's window: the logic's requests
// turned into calls on the form's controls, its frame and the system's
// file dialogs.
#include "editor/InstructionEntryWin32.h"
#include "editor/MacroFileDialogWin32.h"
#include "editor/SkinScriptDlgExWin32.h"
#include "editor/SkinScriptFormWin32.h"
#include "editions/Edition.h"
#include "skin/EditorIds.h"

namespace {

// Where a drop-down button draws the chosen entry. The Hungarian mode
// button is narrower than its longer texts want; they are centred in the
// part before its arrow, not past its edge.
constexpr RECT kTickTextRect{2, 6, 70, 25};
constexpr RECT kModeTextRect{10, 6, 94, 25};
constexpr RECT kHungarianModeTextRect{4, 6, 82, 25};
constexpr COLORREF kDropDownText = RGB(208, 211, 210);
constexpr COLORREF kDropDownTextDisabled = RGB(90, 93, 94);

}  // namespace

void CSkinScriptForm::EnableControl(int id, bool enable) {
  if (CHoverButtonEx2* button = controls_->DropDown(id)) button->SetActive(enable);
  EnableWindow(Item(id), enable ? TRUE : FALSE);
}

void CSkinScriptForm::ShowOption(int id, bool on) {
  controls_->ShowOption(id, on);
  InvalidateRect(Item(id), nullptr, FALSE);
}

void CSkinScriptForm::SetListItems(int id, const std::vector<std::wstring>& items) {
  HWND list = controls_->ListBox(id);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::wstring& item : items)
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void CSkinScriptForm::SelectListItem(int id, int index) {
  SendMessageW(controls_->ListBox(id), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// An open list lies over the buttons below it and takes the keyboard.
void CSkinScriptForm::ShowList(int id, bool show) {
  HWND wrapper = Item(id);
  if (!show) {
    ShowWindow(wrapper, SW_HIDE);
    return;
  }
  ClipSiblingsUnder(wrapper);
  SetWindowPos(wrapper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetFocus(controls_->ListBox(id));
}

// A control under the open list paints again when it is switched off;
// without clipping its siblings it would paint over the list.
void CSkinScriptForm::ClipSiblingsUnder(HWND wrapper) {
  RECT list{};
  GetWindowRect(wrapper, &list);
  for (HWND child = GetWindow(Window(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    RECT rect{};
    GetWindowRect(child, &rect);
    RECT overlap{};
    if (child == wrapper || !IntersectRect(&overlap, &rect, &list)) continue;
    SetWindowLongPtrW(child, GWL_STYLE, GetWindowLongPtrW(child, GWL_STYLE) | WS_CLIPSIBLINGS);
  }
}

void CSkinScriptForm::SetDropDownText(int id, const std::wstring& text) {
  CHoverButtonEx2* button = controls_->DropDown(id);
  if (button == nullptr) return;
  const bool hungarian = CurrentEdition() == EditionId::Hungarian;
  const RECT& rect = id == IDC_TICK_BUTTON ? kTickTextRect
                     : hungarian           ? kHungarianModeTextRect
                                           : kModeTextRect;
  button->SetCaption(text, dropDownFont_.Get(), &rect, kDropDownText, kDropDownTextDisabled);
  InvalidateRect(button->Window(), nullptr, FALSE);
}

void CSkinScriptForm::SetUsageRange(int range) { controls_->usage.SetRange(range); }

void CSkinScriptForm::SetUsagePosition(int position) { controls_->usage.SetPos(position); }

void CSkinScriptForm::ShowByteText(const std::wstring& text) { frame_->ShowByteText(text); }

void CSkinScriptForm::SetRecording(bool on, CSkinLVCmdListEx& list, bool insertMode,
                                   bool withTiming) {
  controls_->recordingArea.SetRecording(on, list, withTiming, insertMode);
  controls_->commandList.Control().BlockUserInput(on);
  // The area and the stop button go disabled, and a disabled window keeps
  // no keyboard: without a new focus Enter and Escape would reach no
  // control. The list shows what was recorded.
  if (!on) SetFocus(controls_->commandList.Control().Window());
}

void CSkinScriptForm::MovePointerBy(int dx, int dy) {
  POINT point;
  if (GetCursorPos(&point)) SetCursorPos(point.x + dx, point.y + dy);
}

std::optional<std::wstring> CSkinScriptForm::ChooseFileToSave(MacroFileKind kind,
                                                              const std::wstring& folder) {
  return ChooseMacroFileToSave(Window(), kind, folder);
}

std::optional<std::wstring> CSkinScriptForm::ChooseFileToOpen(MacroFileKind kind,
                                                              const std::wstring& folder) {
  return ChooseMacroFileToOpen(Window(), kind, folder);
}

// The dialog belongs to the list it edits.
bool CSkinScriptForm::EditSelected(CSkinLVCmdListEx& list) {
  return EditSelectedInstruction(controls_->commandList.Control().Window(), list);
}

void CSkinScriptForm::EndForm(int result) { frame_->EndWith(result); }

// A second question inside the first one's wait would keep the first from
// ending whatever its answer; the second is taken as no.
bool CSkinScriptForm::AskYesNo(const std::wstring& question) {
  if (asking_) return false;
  asking_ = true;
  const bool yes = MessageBoxW(Window(), question.c_str(), Text(IDS_APP_TITLE),
                               MB_YESNO | MB_ICONQUESTION | MB_TOPMOST) == IDYES;
  asking_ = false;
  return yes;
}
