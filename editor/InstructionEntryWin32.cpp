#include "editor/InstructionEntryWin32.h"

#include "editor/CmdListKeyFieldWin32.h"
#include "editor/InstructionDialogWin32.h"
#include "editor/InstructionDispatch.h"

namespace {

class CDialogRunner final : public InstructionDialogRunner {
 public:
  explicit CDialogRunner(HWND owner) : owner_(owner) {}
  bool Run(CInstructionEdit& edit) override {
    CInstructionDialog dialog(edit);
    return dialog.DoModal(owner_) == IDOK;
  }

 private:
  HWND owner_;
};

}  // namespace

bool EditSelectedInstruction(HWND owner, CSkinLVCmdListEx& list) {
  CCmdListKeyField::Register();
  CDialogRunner runner(owner);
  return EditSelected(list, runner);
}
