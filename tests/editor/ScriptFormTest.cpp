// The script editor's logic against a test view: what an opening shows,
// what OK stores (the register's own delay units unless a preset was
// chosen), recording on and off, the drop-downs and the buttons they
// cover in each edition, the move buttons, the byte display and files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <vector>

#include "editor/ScriptForm.h"
#include "macro/TickPresets.h"
#include "skin/EditorIds.h"
#include "tests/editor/TestScriptFormView.h"
#include "tests/support/TestEdition.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kBase = 0x900;
constexpr int kOk = CScriptForm::kOk;
constexpr int kCancel = CScriptForm::kCancel;
constexpr int kFirstPreset200 = 12;
constexpr int kBottomButtons[] = {IDC_SAVE_FILE, IDC_LOAD_FILE, kOk, kCancel};

class ScriptFormTest : public ::testing::Test {
 protected:
  // A macro area as the main form reads it: mode, delay units, data.
  void OpenMacro(const Bytes& bytes, int units = 1, int modeByte = 0x50) {
    Put(kBase + 1, modeByte);
    Put(kBase + 2, units);
    for (std::size_t i = 0; i < bytes.size(); ++i) Put(kBase + 3 + int(i), bytes[i]);
    Open({&registers, 125, -1, 0, kBase + 1, kBase + 2, kBase + 3, int(bytes.size()),
          L"C:\\Library", 406, Store()});
  }
  void OpenScript(const Bytes& bytes, int capacity) {
    for (std::size_t i = 0; i < bytes.size(); ++i) Put(0x500 + int(i), bytes[i]);
    Open({&registers, capacity, 4, -1, 0xAE, 0x120E, 0x500, int(bytes.size()), L"C:\\Library",
          405, Store()});
  }
  void Open(const EditorHandOver& handOver) {
    form.emplace(CScriptForm::Ports{view, options, messages});
    form->Open(handOver);
  }
  void Put(int reg, int value) { registers.values[reg] = std::uint8_t(value); }
  std::function<int(const EditedBytes&)> Store() {
    return [this](const EditedBytes& edit) {
      stored.push_back(edit);
      return 1;
    };
  }
  bool Enabled(int id) const { return view.Enabled(id); }

  ScopedEdition edition{EditionId::TraditionalChinese};
  TestScriptFormView view;
  MemoryOptionStore options;
  RecordingMessages messages;
  ArrayRegisters registers;
  std::vector<EditedBytes> stored;
  std::optional<CScriptForm> form;
};

TEST_F(ScriptFormTest, OpeningShowsTheCommandsOnTheRegistersTick) {
  OpenMacro({0x04, 0x01, 0x05, 0x84}, 3, 0x70);
  CSkinLVCmdListEx& list = form->List();
  ASSERT_EQ(list.RowCount(), 2);
  EXPECT_EQ(view.cells.Cell(0, 2), L"'A'");
  EXPECT_EQ(view.cells.Cell(0, 3), L"216毫秒");
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{1});
  EXPECT_EQ(view.lists[IDC_TICK_LIST].size(), std::size_t(kTickPresetCount));
  EXPECT_EQ(view.listSelection[IDC_TICK_LIST], 2);
  EXPECT_EQ(view.dropDownTexts[IDC_TICK_BUTTON], L"36ms");
  EXPECT_EQ(view.lists[IDC_MODE_LIST].size(), 3u);
  EXPECT_EQ(view.dropDownTexts[IDC_MODE_BUTTON], L"持續射擊");
  EXPECT_FALSE(view.ListShown(IDC_TICK_LIST));
  EXPECT_EQ(view.usageRange, 125);
  EXPECT_EQ(view.usagePosition, 4);
  EXPECT_EQ(view.byteTexts.back(), L"4/125");
  EXPECT_FALSE(form->Recording());
  EXPECT_FALSE(Enabled(IDC_STOP_RECORDING));
  EXPECT_TRUE(Enabled(IDC_RECORD));
  EXPECT_TRUE(Enabled(kOk));
  EXPECT_FALSE(view.recordingCalls.back().on);
}

// The delay-unit register keeps its value through OK unless a preset is
// chosen: a value no preset has shows the first preset in the list but
// ticks, and is stored, as it is. A value the mouse cannot hold opens as
// the 12 ms tick it is stored as.
struct TickCase {
  const char* name;
  int registerUnits;
  int chosenPreset;  // -1: none
  int storedUnits;
  int tickMs;
};

const TickCase kTickCases[] = {
    {"a value without a preset is kept", 13, -1, 13, 156},
    {"choosing the first preset replaces it", 13, 0, 1, 12},
    {"the 200 ms preset stores 17", 1, kFirstPreset200, 17, 204},
    {"0 opens and is stored as 1", 0, -1, 1, 12},
    {"64 opens and is stored as 1", 64, -1, 1, 12},
    {"255 opens and is stored as 1", 255, -1, 1, 12},
    {"a preset's own value is kept", 63, -1, 63, 756},
};

TEST_F(ScriptFormTest, OkStoresTheRegistersUnitsUnlessAPresetIsChosen) {
  for (const TickCase& c : kTickCases) {
    stored.clear();
    OpenMacro({0x04, 0x01, 0x05, 0x84}, c.registerUnits, 0x50);
    if (c.chosenPreset >= 0) form->OnTickChosen(c.chosenPreset);
    EXPECT_EQ(form->List().TickLength(), c.tickMs) << c.name;
    EXPECT_EQ(view.cells.Cell(0, 3), std::to_wstring(6 * c.tickMs) + L"毫秒") << c.name;
    form->OnCommand(kOk);
    ASSERT_EQ(stored.size(), 1u) << c.name;
    EXPECT_EQ(stored[0].delayUnits, c.storedUnits) << c.name;
    EXPECT_EQ(stored[0].modeByte, 0x50) << c.name;
    EXPECT_EQ(stored[0].bytes, (Bytes{0x04, 0x01, 0x05, 0x84})) << c.name;
    EXPECT_EQ(view.ended.back(), kOk) << c.name;
  }
}

TEST_F(ScriptFormTest, OkStoresTheEditedRowsAndMode) {
  OpenMacro({0x04, 0x05, 0x06});
  form->List().SelectRow(1);
  form->OnCommand(IDC_DELETE_ROWS);
  form->OnModeChosen(0);
  form->OnCommand(kOk);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].bytes, (Bytes{0x04, 0x06}));
  EXPECT_EQ(stored[0].modeByte, 0x40);
}

TEST_F(ScriptFormTest, CancelStoresNothing) {
  OpenMacro({0x04, 0x05, 0x06});
  form->OnCommand(IDC_CLEAR_ALL);
  form->OnTickChosen(kFirstPreset200);
  form->OnCommand(kCancel);
  EXPECT_TRUE(stored.empty());
  EXPECT_EQ(view.ended, std::vector<int>{kCancel});
}

// Throwing work away takes a yes: clearing every row, and cancelling a
// form whose rows, tick or mode changed. No asks nothing further; a form
// left as it opened closes without a question.
TEST_F(ScriptFormTest, ClearAllAndCancelAskBeforeThrowingWorkAway) {
  OpenMacro({0x04, 0x05, 0x06});
  form->OnCommand(kCancel);
  EXPECT_TRUE(view.questions.empty());
  EXPECT_EQ(view.ended, std::vector<int>{kCancel});

  OpenMacro({0x04, 0x05, 0x06});
  view.ended.clear();
  view.answers = {false};
  form->OnCommand(IDC_CLEAR_ALL);
  EXPECT_EQ(view.questions, std::vector<std::wstring>{L"要刪除所有指令嗎？"});
  EXPECT_EQ(form->List().RowCount(), 3);
  form->OnTickChosen(kFirstPreset200);
  view.answers = {false};
  form->OnCommand(kCancel);
  EXPECT_TRUE(view.ended.empty());
  EXPECT_EQ(view.questions.back(), L"要放棄對巨集所做的變更嗎？");
  view.answers = {true};
  form->OnCommand(kCancel);
  EXPECT_EQ(view.ended, std::vector<int>{kCancel});
  EXPECT_TRUE(stored.empty());
}

TEST_F(ScriptFormTest, RecordingLeavesOnlyTheStopButton) {
  options.values[EditorOption::InsertMode] = true;
  OpenMacro({0x04, 0x05, 0x06});
  form->OnCommand(IDC_TICK_BUTTON);
  form->OnCommand(IDC_RECORD);
  EXPECT_TRUE(form->Recording());
  EXPECT_FALSE(view.ListShown(IDC_TICK_LIST));
  for (int id : {IDC_WITH_TIMING, IDC_INSERT_MODE, IDC_RECORD, IDC_CLEAR_ALL, IDC_DELETE_ROWS,
                 IDC_MOVE_UP, IDC_MOVE_DOWN, IDC_TICK_BUTTON, IDC_MODE_BUTTON, IDC_SAVE_FILE,
                 IDC_LOAD_FILE, kOk, kCancel})
    EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Enabled(IDC_STOP_RECORDING));
  ASSERT_FALSE(view.recordingCalls.empty());
  EXPECT_TRUE(view.recordingCalls.back().on);
  EXPECT_TRUE(view.recordingCalls.back().insertMode);
  EXPECT_FALSE(view.recordingCalls.back().withTiming);
  EXPECT_EQ(view.pointerMoves, (std::vector<std::pair<int, int>>{{-200, 10}}));

  form->List().SelectRow(0);
  form->OnCommand(IDC_STOP_RECORDING);
  EXPECT_FALSE(form->Recording());
  EXPECT_FALSE(view.recordingCalls.back().on);
  EXPECT_FALSE(Enabled(IDC_STOP_RECORDING));
  EXPECT_TRUE(Enabled(kOk));
  EXPECT_FALSE(Enabled(IDC_MOVE_UP));
  EXPECT_TRUE(Enabled(IDC_MOVE_DOWN));
}

// Which bottom buttons each open list lies over, by edition.
// The list only shows what is recorded: a click does not move the
// insertion point, a double click opens no dialog, Enter and Escape do
// not end the editor.
TEST_F(ScriptFormTest, WhileRecordingTheListAndTheKeysDoNotAnswer) {
  options.values[EditorOption::InsertMode] = true;
  OpenMacro({0x04, 0x05, 0x06});
  view.editInstruction = [](CSkinLVCmdListEx&) { return true; };
  form->OnCommand(IDC_RECORD);
  const int hot = form->List().HotRow();
  const int current = form->List().CurrentRow();
  form->OnListClick(0);
  form->OnListDoubleClick();
  form->OnCommand(kOk);
  form->OnCommand(kCancel);
  form->OnCommand(IDC_DELETE_ROWS);
  EXPECT_EQ(view.editRequests, 0);
  EXPECT_EQ(form->List().HotRow(), hot);
  EXPECT_EQ(form->List().CurrentRow(), current);
  EXPECT_EQ(form->List().RowCount(), 3);
  EXPECT_TRUE(view.ended.empty());
  EXPECT_TRUE(stored.empty());
  form->OnCommand(IDC_STOP_RECORDING);
  form->OnListDoubleClick();
  EXPECT_EQ(view.editRequests, 1);
}

struct CoverCase {
  EditionId edition;
  std::set<int> tickCovers;
  std::set<int> modeCovers;
};

const CoverCase kCoverCases[] = {
    {EditionId::TraditionalChinese, {IDC_SAVE_FILE, IDC_LOAD_FILE}, {IDC_LOAD_FILE, kOk}},
    {EditionId::SimplifiedChinese, {IDC_SAVE_FILE, IDC_LOAD_FILE}, {IDC_LOAD_FILE, kOk}},
    {EditionId::Hungarian, {IDC_LOAD_FILE}, {kOk}},
};

TEST_F(ScriptFormTest, AnOpenListDisablesTheButtonsItCovers) {
  for (const CoverCase& c : kCoverCases) {
    ScopedEdition scoped(c.edition);
    OpenMacro({0x04});
    const auto expectCovered = [&](const std::set<int>& covered, const char* step) {
      for (int id : kBottomButtons)
        EXPECT_EQ(Enabled(id), covered.count(id) == 0) << step << " " << id;
    };
    form->OnCommand(IDC_TICK_BUTTON);
    EXPECT_TRUE(view.ListShown(IDC_TICK_LIST));
    expectCovered(c.tickCovers, "tick open");
    form->OnCommand(IDC_MODE_BUTTON);
    EXPECT_FALSE(view.ListShown(IDC_TICK_LIST));
    EXPECT_TRUE(view.ListShown(IDC_MODE_LIST));
    expectCovered(c.modeCovers, "mode open over tick");
    form->OnCommand(IDC_MODE_BUTTON);
    EXPECT_EQ(form->OpenList(), CScriptForm::kNoList);
    expectCovered({}, "mode button again");
    form->OnCommand(IDC_TICK_BUTTON);
    form->OnLeftButtonUp();
    EXPECT_FALSE(view.ListShown(IDC_TICK_LIST));
    expectCovered({}, "left button up");
    form->OnCommand(IDC_MODE_BUTTON);
    form->OnModeChosen(1);
    EXPECT_FALSE(view.ListShown(IDC_MODE_LIST));
    expectCovered({}, "mode chosen");
    EXPECT_EQ(view.dropDownTexts[IDC_MODE_BUTTON], std::wstring(Text(IDS_SCRIPT_MODE_FIRE)).substr(2));
  }
}

// The move buttons follow the row last clicked.
struct HotCase {
  int rows;
  int click;
  bool up;
  bool down;
};

const HotCase kHotCases[] = {
    {3, 0, false, true}, {3, 2, true, false}, {3, 1, true, true},
    {3, -1, true, true}, {1, 0, false, false}, {0, -1, false, false},
};

TEST_F(ScriptFormTest, MoveButtonsFollowTheClickedRow) {
  for (const HotCase& c : kHotCases) {
    OpenMacro(Bytes(std::size_t(c.rows), 0x04));
    form->OnListClick(c.click);
    EXPECT_EQ(Enabled(IDC_MOVE_UP), c.up) << c.rows << " rows, click " << c.click;
    EXPECT_EQ(Enabled(IDC_MOVE_DOWN), c.down) << c.rows << " rows, click " << c.click;
  }
}

TEST_F(ScriptFormTest, MovesKeepTheRowSelectedAndFollowIt) {
  OpenMacro({0x04, 0x05, 0x06});
  form->List().SelectRow(1);
  form->OnCommand(IDC_MOVE_UP);
  EXPECT_EQ(form->List().Row(0).opcode, 0x05);
  EXPECT_FALSE(Enabled(IDC_MOVE_UP));
  EXPECT_TRUE(Enabled(IDC_MOVE_DOWN));
  form->OnCommand(IDC_MOVE_DOWN);
  form->OnCommand(IDC_MOVE_DOWN);
  EXPECT_EQ(form->List().Row(2).opcode, 0x05);
  EXPECT_TRUE(Enabled(IDC_MOVE_UP));
  EXPECT_FALSE(Enabled(IDC_MOVE_DOWN));
}

TEST_F(ScriptFormTest, DeleteAndClearRefreshTheBytes) {
  OpenMacro({0x04, 0x05, 0x06});
  form->OnListClick(1);
  form->List().SelectRow(0);
  form->OnCommand(IDC_DELETE_ROWS);
  EXPECT_EQ(view.byteTexts.back(), L"2/125");
  EXPECT_EQ(view.usagePosition, 2);
  EXPECT_FALSE(Enabled(IDC_MOVE_UP));
  EXPECT_FALSE(Enabled(IDC_MOVE_DOWN));
  form->OnCommand(IDC_CLEAR_ALL);
  EXPECT_EQ(form->List().RowCount(), 0);
  EXPECT_EQ(view.byteTexts.back(), L"0/125");
  EXPECT_EQ(view.usagePosition, 0);
}

TEST_F(ScriptFormTest, OptionsAreReadOnceAndFlippedIntoTheStore) {
  options.values[EditorOption::WithTiming] = true;
  OpenMacro({0x04});
  EXPECT_TRUE(view.options[IDC_WITH_TIMING]);
  EXPECT_FALSE(view.options[IDC_INSERT_MODE]);
  options.values[EditorOption::WithTiming] = false;  // read at construction only
  form->OnCommand(IDC_INSERT_MODE);
  EXPECT_TRUE(options.values[EditorOption::InsertMode]);
  EXPECT_TRUE(view.options[IDC_INSERT_MODE]);
  form->OnCommand(IDC_RECORD);
  EXPECT_TRUE(view.recordingCalls.back().withTiming);
  EXPECT_TRUE(view.recordingCalls.back().insertMode);
}

TEST_F(ScriptFormTest, AScriptOpensWithItsCapacity) {
  OpenScript(Bytes(512, 0x04), 512);
  EXPECT_EQ(form->List().RowCount(), 512);
  EXPECT_EQ(view.usageRange, 512);
  EXPECT_EQ(view.byteTexts.back(), L"512/512");
}

TEST_F(ScriptFormTest, ADoubleClickRefreshesTheBytesWhenTheDialogChangedTheRow) {
  OpenMacro({0x04, 0x05});
  const std::size_t shown = view.byteTexts.size();
  form->OnListDoubleClick();
  EXPECT_EQ(view.byteTexts.size(), shown);
  view.editInstruction = [](CSkinLVCmdListEx& list) {
    return list.EditRow(0, {.opcode = 0x80, .p1 = 1, .p2 = 2}) == 1;
  };
  form->OnListDoubleClick();
  EXPECT_EQ(view.editRequests, 2);
  EXPECT_EQ(view.byteTexts.back(), L"6/125");
}

class ScriptFormFileTest : public ScriptFormTest {
 protected:
  void SetUp() override {
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = fs::temp_directory_path() / (std::string("mirel-editor-") + test);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::wstring Path(const char* name) const { return (folder_ / name).wstring(); }

  fs::path folder_;
};

TEST_F(ScriptFormFileTest, ASavedMacroLoadsBackWithItsTickAndMode) {
  OpenMacro({0x04, 0x01, 0x05, 0x84}, 1, 0x50);
  form->OnTickChosen(2);
  view.chosenFiles.push_back(Path("a.mac"));
  form->OnCommand(IDC_SAVE_FILE);
  ASSERT_EQ(view.fileDialogs.size(), 1u);
  EXPECT_EQ(view.fileDialogs[0], std::make_pair(MacroFileKind::Macro, std::wstring(L"C:\\Library")));

  OpenMacro({0x06});
  view.chosenFiles.push_back(Path("a.mac"));
  form->OnCommand(IDC_LOAD_FILE);
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_EQ(form->List().RowCount(), 2);
  EXPECT_EQ(form->TickIndex(), 2);
  EXPECT_EQ(view.dropDownTexts[IDC_TICK_BUTTON], L"36ms");
  EXPECT_EQ(view.dropDownTexts[IDC_MODE_BUTTON], L"射擊");
  EXPECT_EQ(view.cells.Cell(0, 3), L"216毫秒");
  EXPECT_EQ(view.byteTexts.back(), L"4/125");
  form->OnCommand(kOk);
  EXPECT_EQ(stored.back().delayUnits, 3);
  EXPECT_EQ(stored.back().bytes, (Bytes{0x04, 0x01, 0x05, 0x84}));
}

TEST_F(ScriptFormFileTest, SaveKeepsTheUnitsOkWouldStore) {
  OpenMacro({0x04, 0x01, 0x05, 0x84}, 13, 0x50);
  view.chosenFiles.push_back(Path("odd.mac"));
  form->OnCommand(IDC_SAVE_FILE);

  OpenMacro({0x06});
  view.chosenFiles.push_back(Path("odd.mac"));
  form->OnCommand(IDC_LOAD_FILE);
  EXPECT_EQ(form->List().TickLength(), 156);
  EXPECT_EQ(view.cells.Cell(0, 3), L"936毫秒");
  EXPECT_EQ(view.dropDownTexts[IDC_TICK_BUTTON], L"12ms");
  form->OnCommand(kOk);
  EXPECT_EQ(stored.back().delayUnits, 13);
}

TEST_F(ScriptFormFileTest, AFileThatCannotBeReadKeepsTheList) {
  OpenScript({0x04, 0x05}, 256);
  {
    std::ofstream(folder_ / "m.mac", std::ios::binary) << "mT\x01\x01\x50\x01\x04";
  }
  view.chosenFiles.push_back(Path("m.mac"));
  form->OnCommand(IDC_LOAD_FILE);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].first, 6);
  EXPECT_EQ(form->List().RowCount(), 2);
  EXPECT_EQ(view.fileDialogs.back().first, MacroFileKind::Script);
  form->OnCommand(IDC_LOAD_FILE);  // cancelled
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(form->List().RowCount(), 2);
}

}  // namespace
