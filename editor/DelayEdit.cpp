#include "editor/DelayEdit.h"

#include "skin/InstructionIds.h"

int CDelayEdit::TemplateId() const { return IDD_EDIT_DELAY; }

void CDelayEdit::Finish(const InstructionView&, int delay) { EditDelay(delay); }
