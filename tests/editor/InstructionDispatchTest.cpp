// Which dialog a row opens, and the double click around it: exactly one
// selected row, that row current, selected again after OK.
#include <gtest/gtest.h>

#include "editor/InstructionDispatch.h"
#include "skin/InstructionIds.h"
#include "tests/editor/InstructionEditRig.h"
#include "tests/support/TestEdition.h"

namespace {

CommandRow RowOf(int opcode, int sub = 0) {
  CommandRow row;
  row.opcode = opcode;
  row.operands[0] = std::uint8_t(sub);
  return row;
}

TEST(InstructionDispatch, EachCommandOpensItsTemplate) {
  struct Case {
    int opcode;
    int sub;
    int templateId;
  };
  const Case cases[] = {
      {0x00, 0, IDD_EDIT_DELAY},   {0x01, 0, IDD_EDIT_DELAY},    {0x81, 0, IDD_EDIT_DELAY},
      {0x82, 0, IDD_EDIT_DELAY},   {0xFF, 0, IDD_EDIT_DELAY},    {0x02, 0, IDD_EDIT_LOOP},
      {0x03, 0, IDD_EDIT_CONSUMER}, {0x78, 0, IDD_EDIT_MOUSE},   {0x7E, 0, IDD_EDIT_MOUSE},
      {0xF8, 0, IDD_EDIT_MOUSE},   {0xFE, 0, IDD_EDIT_MOUSE},    {0x7F, 0, IDD_EDIT_MOTION},
      {0x80, 0, IDD_EDIT_MOTION},  {0x83, 0, IDD_EDIT_ABSOLUTE_MOTION}, {0x83, 1, IDD_EDIT_IF},
      {0x83, 2, IDD_EDIT_GOTO},    {0x83, 3, IDD_EDIT_IF_VARIABLES}, {0x83, 4, IDD_EDIT_ASSIGNMENT},
      {0x83, 5, 0},                {0x04, 0, IDD_EDIT_KEY},      {0x77, 0, IDD_EDIT_KEY},
      {0x84, 0, IDD_EDIT_KEY},     {0xF7, 0, IDD_EDIT_KEY},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InstructionTemplateOf(RowOf(c.opcode, c.sub), true), c.templateId)
        << std::hex << c.opcode << " sub " << c.sub;
  }
}

TEST(InstructionDispatch, ListsBelowTheScriptLevelOpenEveryScriptCommandAsAbsoluteMotion) {
  for (int sub = 0; sub <= 5; ++sub)
    EXPECT_EQ(InstructionTemplateOf(RowOf(0x83, sub), false), IDD_EDIT_ABSOLUTE_MOTION) << sub;
  InstructionEditRig rig({0x83, 0x02, 0x00, 0x00});
  rig.list.SetScriptLevel(1795);
  ASSERT_TRUE(rig.Open(0));
  EXPECT_EQ(rig.edit->TemplateId(), IDD_EDIT_ABSOLUTE_MOTION);
  rig.list.SetScriptLevel(2048);
  ASSERT_TRUE(rig.Open(0));
  EXPECT_EQ(rig.edit->TemplateId(), IDD_EDIT_GOTO);
}

// Records the dialogs it was asked to run and ends them as told.
class ScriptedRunner : public InstructionDialogRunner {
 public:
  bool Run(CInstructionEdit& edit) override {
    templates.push_back(edit.TemplateId());
    FakeInstructionView view;
    edit.Open(view);
    view.SetText(IDC_DELAY, delay);
    if (ok) edit.Ok(view);
    else edit.Cancel();
    return ok;
  }
  bool ok = true;
  std::wstring delay = L"36";
  std::vector<int> templates;
};

class EditSelectedTest : public ::testing::Test {
 protected:
  ScopedEdition edition{EditionId::TraditionalChinese};
  InstructionEditRig rig{{0x04, 0x81, 0x84, 0xFF}};
  ScriptedRunner runner;
};

TEST_F(EditSelectedTest, NothingOpensWithoutExactlyOneSelectedRow) {
  EXPECT_FALSE(EditSelected(rig.list, runner));
  rig.list.SetSelected(1, true);
  rig.list.SetSelected(2, true);
  EXPECT_FALSE(EditSelected(rig.list, runner));
  EXPECT_TRUE(runner.templates.empty());
}

TEST_F(EditSelectedTest, OkEditsTheSelectedRowAndSelectsItAgain) {
  rig.list.SetSelected(1, true);
  EXPECT_TRUE(EditSelected(rig.list, runner));
  EXPECT_EQ(runner.templates, std::vector<int>{IDD_EDIT_DELAY});
  EXPECT_EQ(rig.list.Encode(), (Bytes{0x04, 0x81, 0x01, 0x02, 0x84, 0xFF}));
  EXPECT_EQ(rig.list.CurrentRow(), 1);
  EXPECT_EQ(rig.list.SelectedRows(), std::vector<int>{1});
}

TEST_F(EditSelectedTest, CancelChangesNothingAndReportsNoEdit) {
  rig.list.SetSelected(2, true);
  runner.ok = false;
  EXPECT_FALSE(EditSelected(rig.list, runner));
  EXPECT_EQ(runner.templates, std::vector<int>{IDD_EDIT_KEY});
  EXPECT_EQ(rig.list.Encode(), (Bytes{0x04, 0x81, 0x84, 0xFF}));
  EXPECT_EQ(rig.list.CurrentRow(), 2);
}

}  // namespace
