#include "skin/BaseDialog.h"

#include <optional>
#include <vector>

#include "skin/DialogKeys.h"
#include "skin/TemplateLayout.h"

CBaseDialog::~CBaseDialog() {
  if (window_ != nullptr && !modal_) DestroyWindow(window_);
}

INT_PTR CBaseDialog::DoModal(HWND owner) {
  modal_ = true;
  return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId_), owner,
                         &CBaseDialog::Procedure, reinterpret_cast<LPARAM>(this));
}

bool CBaseDialog::Create(HWND owner) {
  modal_ = false;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const auto parameter = reinterpret_cast<LPARAM>(this);
  if (!controlsHidden_) {
    return CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId_), owner,
                              &CBaseDialog::Procedure, parameter) != nullptr;
  }
  const std::span<const std::uint8_t> bytes = DialogTemplateBytes(instance, templateId_);
  const std::optional<SDialogTemplate> dialog = ParseDialogTemplate(bytes);
  if (!dialog) return false;
  // Dialog templates are read from DWORD-aligned memory, as the vector's is.
  const std::vector<std::uint8_t> hidden = WithControlsHidden(bytes, *dialog);
  return CreateDialogIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(hidden.data()),
                                    owner, &CBaseDialog::Procedure, parameter) != nullptr;
}

void CBaseDialog::End(INT_PTR result) {
  if (window_ == nullptr) return;
  if (modal_) {
    EndDialog(window_, result);
  } else {
    DestroyWindow(window_);
  }
}

INT_PTR CBaseDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog();
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    default:
      return FALSE;
  }
}

// A window made with Create gets OK and Cancel from the Enter and Escape
// keys as well: it decides itself what they do.
void CBaseDialog::OnCommand(int id, int, HWND) {
  if (modal_ && (id == IDOK || id == IDCANCEL)) End(id);
}

INT_PTR CALLBACK CBaseDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CBaseDialog*>(lParam);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
    if (!self->modal_) CDialogKeys::Register(window);
  }
  auto* self = reinterpret_cast<CBaseDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return FALSE;
  if (message == WM_NCDESTROY) {
    // No virtual call may reach an object whose window is gone.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    CDialogKeys::Unregister(window);
    self->window_ = nullptr;
    return FALSE;
  }
  return self->HandleMessage(message, wParam, lParam);
}
