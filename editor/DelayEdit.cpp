#include "editor/DelayEdit.h"

#include "skin/InstructionIds.h"

int CDelayEdit::TemplateId() const { return IDD_EDIT_DELAY; }

// A delay that does not fit the capacity is dropped, as in every dialog.
void CDelayEdit::Finish(const InstructionView&, int delay) {
  if (delay > 0) List().ResizeRow(RowIndex(), delay);
}
