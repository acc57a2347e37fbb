// The script editor with its recorder, wired as the editor's window wires
// them: recorded commands refresh the byte display, and a list that fills
// up ends the editor's recording as the stop button would, with the box
// shown once.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editor/ScriptForm.h"
#include "skin/EditorIds.h"
#include "tests/editor/SmartInRig.h"
#include "tests/editor/TestScriptFormView.h"
#include "tests/support/TestEdition.h"

namespace {

constexpr int kBase = 0x900;
constexpr int kMacroCapacity = 125;

// The view's recording area drives a real recorder.
class AreaView : public TestScriptFormView {
 public:
  void SetRecording(bool on, CSkinLVCmdListEx& list, bool insertMode, bool withTiming) override {
    TestScriptFormView::SetRecording(on, list, insertMode, withTiming);
    area.recorder.SetRecording(on, &list, withTiming, insertMode);
  }

  SmartInRig area;
};

class ScriptFormRecorderTest : public ::testing::Test {
 protected:
  // A macro of `rows` presses of A, opened in the editor.
  void OpenMacroOf(int rows) {
    for (int i = 0; i < rows; ++i) registers.values[kBase + 3 + i] = 0x04;
    form.emplace(CScriptForm::Ports{view, options, messages});
    view.area.recorder.SetChangeCallback([this] { form->OnRecordedChange(view.area.recorder.Recording()); });
    form->Open({&registers, kMacroCapacity, -1, 0, kBase + 1, kBase + 2, kBase + 3, rows,
                L"C:\\Library", 406, [](const EditedBytes&) { return 1; }});
  }
  void Type(int vk) {
    view.area.recorder.AddKeyEvent({vk, false});
    view.area.recorder.AddKeyEvent({vk, true});
  }

  ScopedEdition edition{EditionId::TraditionalChinese};
  AreaView view;
  MemoryOptionStore options;
  RecordingMessages messages;
  ArrayRegisters registers;
  std::optional<CScriptForm> form;
};

TEST_F(ScriptFormRecorderTest, RecordedCommandsShowInTheByteDisplay) {
  OpenMacroOf(2);
  form->OnCommand(IDC_RECORD);
  EXPECT_TRUE(view.area.view.AreaEnabled());
  Type(0x42);
  EXPECT_EQ(view.byteTexts.back(), L"4/125");
  EXPECT_EQ(view.usagePosition, 4);
  form->OnCommand(IDC_STOP_RECORDING);
  EXPECT_FALSE(view.area.view.AreaEnabled());
  EXPECT_EQ(form->List().Encode(), (std::vector<std::uint8_t>{0x04, 0x04, 0x05, 0x85}));
}

TEST_F(ScriptFormRecorderTest, AFullListEndsTheEditorsRecording) {
  OpenMacroOf(kMacroCapacity - 2);
  form->OnCommand(IDC_RECORD);
  Type(0x42);
  EXPECT_TRUE(form->Recording());
  Type(0x43);
  EXPECT_EQ(view.area.view.Boxes(), 1);
  EXPECT_FALSE(form->Recording());
  EXPECT_FALSE(view.area.view.AreaEnabled());
  EXPECT_FALSE(view.Enabled(IDC_STOP_RECORDING));
  for (int id : {IDC_RECORD, IDC_CLEAR_ALL, IDC_SAVE_FILE, CScriptForm::kOk})
    EXPECT_TRUE(view.Enabled(id)) << id;
  EXPECT_EQ(view.byteTexts.back(), L"125/125");
  EXPECT_EQ(form->List().RowCount(), kMacroCapacity);
  EXPECT_EQ(form->List().Row(kMacroCapacity - 1).opcode, 0x85);
}

}  // namespace
