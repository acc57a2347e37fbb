#include "editor/InstructionDispatch.h"

#include "editor/AbsoluteMotionEdit.h"
#include "editor/AssignmentEdit.h"
#include "editor/ConsumerEdit.h"
#include "editor/DelayEdit.h"
#include "editor/GotoEdit.h"
#include "editor/IfInputEdit.h"
#include "editor/IfVariableEdit.h"
#include "editor/KeyEdit.h"
#include "editor/LoopEdit.h"
#include "editor/MotionEdit.h"
#include "editor/MouseEdit.h"
#include "macro/CommandLanguage.h"
#include "skin/InstructionIds.h"

namespace cl = command_language;

namespace {

int ScriptTemplateOf(int sub) {
  switch (sub) {
    case cl::kSubAbsoluteMove: return IDD_EDIT_ABSOLUTE_MOTION;
    case cl::kSubIfInput: return IDD_EDIT_IF;
    case cl::kSubGoto: return IDD_EDIT_GOTO;
    case cl::kSubIfVariable: return IDD_EDIT_IF_VARIABLES;
    case cl::kSubAssign: return IDD_EDIT_ASSIGNMENT;
    default: return 0;
  }
}

}  // namespace

int InstructionTemplateOf(const CommandRow& row, bool scriptDialogs) {
  const int op = row.opcode;
  switch (op) {
    case 0x00: case cl::kDelay: case 0x81: case cl::kLoopEnd: case 0xFF: return IDD_EDIT_DELAY;
    case cl::kLoopStart: return IDD_EDIT_LOOP;
    case cl::kConsumer: return IDD_EDIT_CONSUMER;
    case 0x7F: case cl::kMotion: return IDD_EDIT_MOTION;
    case cl::kScript: return scriptDialogs ? ScriptTemplateOf(row.operands[0]) : IDD_EDIT_ABSOLUTE_MOTION;
    default: break;
  }
  if ((op >= 0x78 && op <= 0x7E) || (op >= 0xF8 && op <= 0xFE)) return IDD_EDIT_MOUSE;
  return IDD_EDIT_KEY;
}

std::unique_ptr<CInstructionEdit> MakeInstructionEdit(CSkinLVCmdListEx& list, int row) {
  if (row < 0 || row >= list.RowCount()) return nullptr;
  const bool script = list.OpensScriptDialogs();
  switch (InstructionTemplateOf(list.Row(row), script)) {
    case IDD_EDIT_MOUSE: return std::make_unique<CMouseEdit>(list, row);
    case IDD_EDIT_ABSOLUTE_MOTION: return std::make_unique<CAbsoluteMotionEdit>(list, row, script);
    case IDD_EDIT_CONSUMER: return std::make_unique<CConsumerEdit>(list, row);
    case IDD_EDIT_LOOP: return std::make_unique<CLoopEdit>(list, row);
    case IDD_EDIT_KEY: return std::make_unique<CKeyEdit>(list, row);
    case IDD_EDIT_MOTION: return std::make_unique<CMotionEdit>(list, row);
    case IDD_EDIT_DELAY: return std::make_unique<CDelayEdit>(list, row);
    case IDD_EDIT_IF: return std::make_unique<CIfInputEdit>(list, row);
    case IDD_EDIT_GOTO: return std::make_unique<CGotoEdit>(list, row);
    case IDD_EDIT_IF_VARIABLES: return std::make_unique<CIfVariableEdit>(list, row);
    case IDD_EDIT_ASSIGNMENT: return std::make_unique<CAssignmentEdit>(list, row);
    default: return nullptr;
  }
}

bool EditSelected(CSkinLVCmdListEx& list, InstructionDialogRunner& runner) {
  const std::vector<int> selected = list.SelectedRows();
  if (selected.size() != 1) return false;
  list.SetCurrentRow(selected[0]);
  std::unique_ptr<CInstructionEdit> edit = MakeInstructionEdit(list, list.CurrentRow());
  if (edit == nullptr || !runner.Run(*edit)) return false;
  list.SelectRow(list.CurrentRow());
  return true;
}
