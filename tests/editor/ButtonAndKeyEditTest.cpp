// The mouse (604) and keyboard (611) dialogs: what they open on, and how a
// changed button or key takes its partner row along so that press and
// release stay paired.
#include <gtest/gtest.h>

#include <set>

#include "editor/KeyEdit.h"
#include "skin/InstructionIds.h"
#include "tests/editor/InstructionEditRig.h"
#include "tests/support/TestEdition.h"

namespace {

constexpr int kVkShift = 0x10, kVkLeftShift = 0xA0, kVkB = 0x42, kVkF13 = 0x7C, kVkPrintScreen = 0x2C;

struct EditCase {
  const char* name;
  Bytes before;
  int row;
  DialogInput input;
  Bytes after;
};

DialogInput Choose(int entry, std::wstring delay = L"") {
  DialogInput input{.choices = {{IDC_MOUSE_LIST, entry}}};
  if (!delay.empty()) input.texts[IDC_DELAY] = delay;
  return input;
}

TEST(MouseEdit, OpensOnTheButtonOrWheelOfTheRow) {
  const std::pair<int, int> cases[] = {{0x78, 0}, {0x7D, 5}, {0x7E, 6}, {0xF8, 0}, {0xFD, 5}, {0xFE, 7}};
  for (const auto& [opcode, entry] : cases) {
    InstructionEditRig rig({std::uint8_t(opcode)});
    ASSERT_TRUE(rig.Open(0));
    EXPECT_EQ(rig.view.Selection(IDC_MOUSE_LIST), entry) << opcode;
    EXPECT_EQ(rig.view.Text(IDC_DELAY), L"12");
    EXPECT_EQ(rig.view.limits[IDC_DELAY], 9);
  }
}

TEST(MouseEdit, ListsTheEditionsButtonNames) {
  for (EditionId edition : kAllEditions) {
    ScopedEdition current(edition);
    InstructionEditRig rig({0x78});
    ASSERT_TRUE(rig.Open(0));
    const std::vector<std::wstring>& items = rig.view.items[IDC_MOUSE_LIST];
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0], Text(IDS_CMD_BTN_LEFT));
    EXPECT_EQ(items[5], Text(IDS_CMD_BTN_LR));
    EXPECT_EQ(items[7], Text(IDS_CMD_WHEEL_UP));
  }
  ScopedEdition hungarian(EditionId::Hungarian);
  InstructionEditRig rig({0x78});
  ASSERT_TRUE(rig.Open(0));
  EXPECT_EQ(rig.view.items[IDC_MOUSE_LIST][0], L"B gomb");
}

TEST(MouseEdit, ChangesTheButtonAndItsPartner) {
  const EditCase cases[] = {
      {"a press takes the next release below along", {0x79, 0x04, 0xF9, 0xF9}, 0, Choose(2),
       {0x7A, 0x04, 0xFA, 0xF9}},
      {"a release takes the nearest press above along", {0x78, 0x78, 0x04, 0xF8}, 3, Choose(1),
       {0x78, 0x79, 0x04, 0xF9}},
      {"a release without a press above changes alone", {0x04, 0xF9}, 1, Choose(0), {0x04, 0xF8}},
      {"a press without a release below changes alone", {0x7B, 0xF8}, 0, Choose(4), {0x7C, 0xF8}},
      {"a wheel step for a button leaves the release alone", {0x78, 0xF8}, 0, Choose(7), {0xFE, 0xF8}},
      {"a button for a wheel step is a press", {0x7E, 0xF8}, 0, Choose(0), {0x78, 0xF8}},
      {"a button for a wheel step up is a press too", {0xFE}, 0, Choose(3), {0x7B}},
      {"the delay comes with the button", {0x78, 0xF8}, 0, Choose(1, L"24"), {0x79, 0x01, 0x01, 0xF9}},
      {"no entry chosen changes nothing, delay neither", {0x78, 0xF8}, 0, Choose(-1, L"300"),
       {0x78, 0xF8}},
  };
  for (const EditCase& c : cases) {
    InstructionEditRig rig(c.before);
    EXPECT_EQ(rig.EditWithOk(c.row, c.input), c.after) << c.name;
  }
}

// Left shift held: the side-neutral Shift key counts as the left one.
class HeldKeys : public KeyboardState {
 public:
  bool IsDown(int vk) const override { return held.count(vk) != 0; }
  std::set<int> held;
};

class KeyEditTest : public ::testing::Test {
 protected:
  CKeyEdit& OpenKey(const Bytes& bytes, int row) {
    rig.emplace(bytes);
    EXPECT_TRUE(rig->Open(row));
    return static_cast<CKeyEdit&>(*rig->edit);
  }
  Bytes Ok() {
    rig->edit->Ok(rig->view);
    return rig->list.Encode();
  }

  ScopedEdition edition{EditionId::TraditionalChinese};
  std::optional<InstructionEditRig> rig;
  HeldKeys keyboard;
};

TEST_F(KeyEditTest, ALeftShiftForAReleaseChangesTheNearestPressAbove) {
  CKeyEdit& key = OpenKey({0x04, 0x04, 0x05, 0x84}, 3);
  keyboard.held = {kVkLeftShift};
  key.KeyDown(kVkShift, keyboard);
  EXPECT_EQ(key.ChosenKey(), 0x71);
  EXPECT_EQ(Ok(), (Bytes{0x04, 0x71, 0x05, 0xF1}));
}

TEST_F(KeyEditTest, APressChangesItsReleaseUnlessAReleaseAllComesFirst) {
  const std::tuple<Bytes, Bytes> cases[] = {
      {{0x04, 0x05, 0x84, 0x84}, {0x05, 0x05, 0x85, 0x84}},
      {{0x04, 0x00, 0x84}, {0x05, 0x00, 0x84}},
      {{0x04, 0x05}, {0x05, 0x05}},
  };
  for (const auto& [before, after] : cases) {
    CKeyEdit& key = OpenKey(before, 0);
    key.KeyDown(kVkB, keyboard);
    EXPECT_EQ(Ok(), after);
  }
}

TEST_F(KeyEditTest, KeysWithoutANameAreNotTakenAndNoKeyLeavesTheRow) {
  CKeyEdit& key = OpenKey({0x04, 0x84}, 1);
  key.KeyDown(kVkF13, keyboard);
  key.KeyDown(0x07, keyboard);
  EXPECT_EQ(key.ChosenKey(), 0x04);
  rig->view.SetText(IDC_DELAY, L"36");
  EXPECT_EQ(Ok(), (Bytes{0x04, 0x84, 0x01, 0x02}));
}

TEST_F(KeyEditTest, ASideNeutralShiftAloneIsTheRightOne) {
  CKeyEdit& key = OpenKey({0x04}, 0);
  key.KeyDown(kVkShift, keyboard);
  EXPECT_EQ(Ok(), Bytes{0x75});
}

TEST_F(KeyEditTest, TheFieldShowsTheKeyInBlueThenTypedKeysInRed) {
  CKeyEdit& key = OpenKey({0x84}, 0);
  const std::wstring blanks(CKeyEdit::kFillerBlanks, L' ');
  EXPECT_EQ(key.FieldText(), L"[A]" + blanks);
  EXPECT_EQ(key.FieldColour(), CKeyEdit::kOpenedColour);
  key.KeyDown(kVkB, keyboard);
  EXPECT_EQ(key.FieldText(), L"[B]" + blanks);
  EXPECT_EQ(key.FieldColour(), CKeyEdit::kTypedColour);
  key.Erase();
  EXPECT_EQ(key.FieldText(), blanks);
  EXPECT_EQ(key.ChosenKey(), 0x05);
}

TEST_F(KeyEditTest, PrintScreenIsTakenWhenReleased) {
  CKeyEdit& key = OpenKey({0x32}, 0);
  EXPECT_EQ(key.FieldText(), std::wstring(CKeyEdit::kFillerBlanks, L' '));
  key.KeyDown(kVkPrintScreen, keyboard);
  key.KeyUp(kVkPrintScreen);
  EXPECT_EQ(key.FieldText(), L"[PrtSc]");
  EXPECT_EQ(key.FieldColour(), CKeyEdit::kTypedColour);
  EXPECT_EQ(Ok(), Bytes{0x46});
}

TEST_F(KeyEditTest, CancelLeavesTheRowsAsTheyWere) {
  CKeyEdit& key = OpenKey({0x04, 0x84}, 1);
  key.KeyDown(kVkB, keyboard);
  key.Cancel();
  EXPECT_EQ(rig->list.Encode(), (Bytes{0x04, 0x84}));
  EXPECT_EQ(rig->list.Row(1).text, L"'A'");
}

}  // namespace
