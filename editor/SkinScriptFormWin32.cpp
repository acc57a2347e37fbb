#include "editor/SkinScriptFormWin32.h"

#include <commctrl.h>

#include "editor/SkinScriptDlgExWin32.h"
#include "skin/EditorIds.h"

CSkinScriptForm::CSkinScriptForm(CSkinScriptDlgEx& frame, EditorOptionStore& options,
                                 MessagePort& messages)
    : CSkinFrameDlg(IDD_SCRIPT_FORM, kPicture),
      frame_(&frame),
      logic_({*this, options, messages}),
      // The mode names are in the edition's language: a face with Chinese
      // letters as well as Hungarian ones.
      dropDownFont_(CreateFontW(14, 0, 0, 0, 500, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                DEFAULT_PITCH, L"Microsoft YaHei")) {}

// Each opening has windows of its own, so its controls are new as well.
BOOL CSkinScriptForm::OnInitDialog() {
  CSkinFrameDlg::OnInitDialog();
  controls_.reset();
  controls_ = std::make_unique<SScriptFormControls>();
  controls_->Build(Window());
  controls_->recordingArea.SetChangeCallback(
      [this] { logic_.OnRecordedChange(controls_->recordingArea.Recording()); });
  if (handOver_) logic_.Open(*handOver_);
  return TRUE;
}

// OK and cancel also come from the Enter and Escape keys: they count only
// while their buttons are usable.
void CSkinScriptForm::OnCommand(int id, int code, HWND control) {
  if (id == IDC_TICK_LIST || id == IDC_MODE_LIST) {
    if (code != LBN_SELCHANGE) return;
    const int index = static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0));
    if (id == IDC_TICK_LIST) logic_.OnTickChosen(index);
    else logic_.OnModeChosen(index);
    return;
  }
  if ((id == IDOK || id == IDCANCEL) && !IsWindowEnabled(Item(id))) return;
  if (code == BN_CLICKED || control == nullptr) logic_.OnCommand(id);
}

void CSkinScriptForm::OnListNotify(const NMHDR& header) {
  switch (header.code) {
    case NM_CLICK:
      logic_.OnListClick(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
      break;
    case NM_DBLCLK:
      logic_.OnListDoubleClick();
      break;
    // F2 edits the selected row, as a double click does (Enter is OK).
    case LVN_KEYDOWN:
      if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_F2) logic_.OnListDoubleClick();
      break;
    case LVN_ITEMCHANGED:
      OnSelectionChange(reinterpret_cast<const NMLISTVIEW&>(header));
      break;
    default:
      break;
  }
}

// The user's selection goes to the list, which the dialogs and the
// delete and move buttons act on; item -1 stands for every row.
void CSkinScriptForm::OnSelectionChange(const NMLISTVIEW& change) {
  if ((change.uChanged & LVIF_STATE) == 0) return;
  if (((change.uNewState ^ change.uOldState) & LVIS_SELECTED) == 0) return;
  const bool selected = (change.uNewState & LVIS_SELECTED) != 0;
  CSkinLVCmdListEx& list = logic_.List();
  if (change.iItem >= 0) {
    list.SetSelected(change.iItem, selected);
    return;
  }
  for (int row = 0; row < list.RowCount(); ++row) list.SetSelected(row, selected);
}

INT_PTR CSkinScriptForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (controls_ != nullptr) {
    switch (message) {
      case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (header.idFrom == IDC_COMMAND_LIST) OnListNotify(header);
        break;
      }
      case WM_LBUTTONUP:
        logic_.OnLeftButtonUp();
        return TRUE;
      default:
        break;
    }
  }
  return CSkinFrameDlg::HandleMessage(message, wParam, lParam);
}
