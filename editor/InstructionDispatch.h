// A double click on a command row: the one selected row becomes the
// current row and opens the instruction dialog of its command; after OK
// it is selected again.
#pragma once

#include <memory>

#include "editor/InstructionEdit.h"
#include "macro/SkinLVCmdListEx.h"

// Runs an instruction dialog modally over its logic.
class InstructionDialogRunner {
 public:
  virtual ~InstructionDialogRunner() = default;
  // True when the dialog ended with its OK button.
  virtual bool Run(CInstructionEdit& edit) = 0;
};

// The dialog template of a row's command (0 when none opens): script
// commands open their own dialogs only in lists at a script level.
int InstructionTemplateOf(const CommandRow& row, bool scriptDialogs);

// The logic of the dialog that edits `row`; null when none opens.
std::unique_ptr<CInstructionEdit> MakeInstructionEdit(CSkinLVCmdListEx& list, int row);

// True when a dialog ended with OK (the row may have changed). Nothing
// opens unless exactly one row is selected.
bool EditSelected(CSkinLVCmdListEx& list, InstructionDialogRunner& runner);
