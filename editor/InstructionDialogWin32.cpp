#include "editor/InstructionDialogWin32.h"

#include "editions/Edition.h"
#include "editor/CmdListKeyFieldWin32.h"
#include "skin/InstructionIds.h"

BOOL CInstructionDialog::OnInitDialog() {
  edit_->Open(*this);
  auto* key = dynamic_cast<CKeyEdit*>(edit_);
  if (key == nullptr) return TRUE;
  CCmdListKeyField::Attach(Item(IDC_KEY_FIELD), key);
  // The key field is first in the tab order; starting there would look as
  // if it took the keys at once.
  SetFocus(Item(IDOK));
  return FALSE;
}

// A refused OK says why and leaves the dialog open for a correction.
void CInstructionDialog::OnCommand(int id, int code, HWND) {
  if (id == IDOK) {
    if (const auto refusal = edit_->Ok(*this)) {
      MessageBoxW(Window(), refusal->c_str(), ::Text(IDS_APP_TITLE), MB_OK | MB_ICONSTOP | MB_TOPMOST);
      return;
    }
    End(IDOK);
  } else if (id == IDCANCEL) {
    edit_->Cancel();
    End(IDCANCEL);
  } else if (code == CBN_SELCHANGE) {
    edit_->OnChoice(*this, id);
  }
}

void CInstructionDialog::SetText(int id, const std::wstring& text) {
  SetDlgItemTextW(Window(), id, text.c_str());
}

std::wstring CInstructionDialog::Text(int id) const {
  HWND control = Item(id);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), int(text.size()))));
  return text;
}

void CInstructionDialog::LimitText(int id, int characters) {
  SendDlgItemMessageW(Window(), id, EM_LIMITTEXT, static_cast<WPARAM>(characters), 0);
}

void CInstructionDialog::SetItems(int id, const std::vector<std::wstring>& items) {
  SendDlgItemMessageW(Window(), id, CB_RESETCONTENT, 0, 0);
  for (const std::wstring& item : items)
    SendDlgItemMessageW(Window(), id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void CInstructionDialog::Select(int id, int index) {
  SendDlgItemMessageW(Window(), id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int CInstructionDialog::Selection(int id) const {
  const LRESULT index = SendDlgItemMessageW(Window(), id, CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? kNoSelection : static_cast<int>(index);
}

void CInstructionDialog::Show(int id, bool shown) {
  ShowWindow(Item(id), shown ? SW_SHOW : SW_HIDE);
}

void CInstructionDialog::Focus(int id) {
  SendMessageW(Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(id)), TRUE);
}
