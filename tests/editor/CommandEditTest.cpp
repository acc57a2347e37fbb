// The consumer-control (608), repeat-loop (610) and delay (614) dialogs.
#include <gtest/gtest.h>

#include "skin/InstructionIds.h"
#include "tests/editor/InstructionEditRig.h"
#include "tests/support/TestEdition.h"

namespace {

constexpr int kPlay = 3;
constexpr int kVolumeUp = 7;
constexpr int kUserDefined = 12;

struct EditCase {
  const char* name;
  Bytes before;
  DialogInput input;
  Bytes after;
};

class ConsumerEditTest : public ::testing::Test {
 protected:
  ScopedEdition edition{EditionId::TraditionalChinese};
};

TEST_F(ConsumerEditTest, ANamedUsageOpensOnItsEntryWithTheCodeHidden) {
  InstructionEditRig rig({0x03, 0xE9, 0x00});
  ASSERT_TRUE(rig.Open(0));
  EXPECT_EQ(rig.view.Selection(IDC_CONSUMER_LIST), kVolumeUp);
  EXPECT_FALSE(rig.view.shown[IDC_HID_CODE]);
  EXPECT_FALSE(rig.view.shown[IDC_HID_CODE_LABEL]);
}

// The list's "Play" is usage 176; the 205 the row text calls "Play" is
// one the list does not have.
TEST_F(ConsumerEditTest, AnUnlistedUsageOpensUnderUserDefinedWithItsCode) {
  InstructionEditRig rig({0x03, 0xCD, 0x00});
  ASSERT_TRUE(rig.Open(0));
  EXPECT_EQ(rig.view.Selection(IDC_CONSUMER_LIST), kUserDefined);
  EXPECT_TRUE(rig.view.shown[IDC_HID_CODE]);
  EXPECT_TRUE(rig.view.shown[IDC_HID_CODE_LABEL]);
  EXPECT_EQ(rig.view.Text(IDC_HID_CODE), L"205");
}

TEST_F(ConsumerEditTest, ChoosingUserDefinedShowsTheRowsCodeAndFocusesIt) {
  InstructionEditRig rig({0x03, 0xE9, 0x00});
  ASSERT_TRUE(rig.Open(0));
  rig.Enter({.choices = {{IDC_CONSUMER_LIST, kUserDefined}}});
  EXPECT_TRUE(rig.view.shown[IDC_HID_CODE]);
  EXPECT_EQ(rig.view.Text(IDC_HID_CODE), L"233");
  EXPECT_EQ(rig.view.focused, IDC_HID_CODE);
  rig.Enter({.choices = {{IDC_CONSUMER_LIST, kPlay}}});
  EXPECT_FALSE(rig.view.shown[IDC_HID_CODE]);
}

TEST_F(ConsumerEditTest, StoresTheChosenUsage) {
  const EditCase cases[] = {
      {"a listed entry", {0x03, 0xE9, 0x00}, {.choices = {{IDC_CONSUMER_LIST, kPlay}}}, {0x03, 0xB0, 0x00}},
      {"a typed code", {0x03, 0xE9, 0x00},
       {.texts = {{IDC_HID_CODE, L"0x1234"}}, .choices = {{IDC_CONSUMER_LIST, kUserDefined}}},
       {0x03, 0x34, 0x12}},
      {"the highest code", {0x03, 0xE9, 0x00},
       {.texts = {{IDC_HID_CODE, L"65535"}}, .choices = {{IDC_CONSUMER_LIST, kUserDefined}}},
       {0x03, 0xFF, 0xFF}},
      {"not a larger code cut to 16 bits", {0x03, 0xE9, 0x00},
       {.texts = {{IDC_HID_CODE, L"70000"}}, .choices = {{IDC_CONSUMER_LIST, kUserDefined}}},
       {0x03, 0xE9, 0x00}},
      {"a code that is no number", {0x03, 0xE9, 0x00},
       {.texts = {{IDC_HID_CODE, L"12a"}, {IDC_DELAY, L"300"}}, .choices = {{IDC_CONSUMER_LIST, kUserDefined}}},
       {0x03, 0xE9, 0x00}},
      {"no entry", {0x03, 0xE9, 0x00}, {.choices = {{IDC_CONSUMER_LIST, -1}}}, {0x03, 0xE9, 0x00}},
  };
  for (const EditCase& c : cases) {
    InstructionEditRig rig(c.before);
    EXPECT_EQ(rig.EditWithOk(0, c.input), c.after) << c.name;
  }
}

// The row shows what the mouse will get, which is what was typed.
TEST_F(ConsumerEditTest, TheRowShowsTheStoredCode) {
  InstructionEditRig rig({0x03, 0xE9, 0x00});
  rig.EditWithOk(0, {.texts = {{IDC_HID_CODE, L" 0x1005 "}}, .choices = {{IDC_CONSUMER_LIST, kUserDefined}}});
  EXPECT_EQ(rig.list.Row(0).text, L"Code=4101");
}

TEST_F(ConsumerEditTest, ListsTheEditionsNamesThenUserDefined) {
  for (EditionId each : kAllEditions) {
    ScopedEdition current(each);
    InstructionEditRig rig({0x03, 0xE9, 0x00});
    ASSERT_TRUE(rig.Open(0));
    const std::vector<std::wstring>& items = rig.view.items[IDC_CONSUMER_LIST];
    ASSERT_EQ(items.size(), 13u);
    EXPECT_EQ(items[0], Text(IDS_CONSUMER_547));
    EXPECT_EQ(items[kPlay], Text(IDS_CONSUMER_205));
    EXPECT_EQ(items[kUserDefined], L"User Defined");
  }
}

TEST(LoopEdit, OpensOnTheCountAndTakesOneTo255) {
  InstructionEditRig opened({0x02, 0xFF, 0x00});
  ASSERT_TRUE(opened.Open(0));
  EXPECT_EQ(opened.view.Text(IDC_LOOP_COUNT), L"256");
  const EditCase cases[] = {
      {"hexadecimal", {0x02, 0x04, 0x00}, {.texts = {{IDC_LOOP_COUNT, L"0x10"}}}, {0x02, 0x0F, 0x00}},
      {"the most", {0x02, 0x04, 0x00}, {.texts = {{IDC_LOOP_COUNT, L"255"}}}, {0x02, 0xFE, 0x00}},
      {"once", {0x02, 0x04, 0x00}, {.texts = {{IDC_LOOP_COUNT, L"1"}}}, {0x02, 0x00, 0x00}},
      {"zero", {0x02, 0x04, 0x00}, {.texts = {{IDC_LOOP_COUNT, L"0"}, {IDC_DELAY, L"300"}}},
       {0x02, 0x04, 0x00}},
      {"256", {0x02, 0x04, 0x00}, {.texts = {{IDC_LOOP_COUNT, L"256"}}}, {0x02, 0x04, 0x00}},
  };
  for (const EditCase& c : cases) {
    InstructionEditRig rig(c.before);
    EXPECT_EQ(rig.EditWithOk(0, c.input), c.after) << c.name;
  }
}

TEST(LoopEdit, ACountIsNotAppliedWithoutItsDelay) {
  InstructionEditRig rig({0x02, 0x04, 0x00}, 3);
  EXPECT_EQ(rig.EditWithOk(0, {.texts = {{IDC_LOOP_COUNT, L"7"}, {IDC_DELAY, L"300"}}}),
            (Bytes{0x02, 0x04, 0x00}));
  EXPECT_TRUE(rig.refusal);
  EXPECT_EQ(rig.EditWithOk(0, {.texts = {{IDC_LOOP_COUNT, L"7"}}}), (Bytes{0x02, 0x06, 0x00}));
  EXPECT_FALSE(rig.refusal);
}

TEST(DelayEdit, ChangesOnlyTheDelay) {
  struct Case {
    const char* name;
    Bytes before;
    int row;
    int capacity;
    int tick;
    std::wstring delay;
    Bytes after;
  };
  const Case cases[] = {
      {"300 ms in 12 ms ticks", {0x81}, 0, 512, 12, L"300", {0x81, 0x01, 0x18}},
      {"5 ms is one tick", {0x81, 0x01, 0x05}, 0, 512, 12, L"5", {0x81}},
      {"36 ms ticks", {0x00}, 0, 512, 36, L"300", {0x00, 0x01, 0x08}},
      {"0 keeps the delay", {0xFF, 0x01, 0x05}, 0, 512, 12, L"0", {0xFF, 0x01, 0x05}},
      {"a loop end keeps its target", {0x02, 0x01, 0x00, 0x04, 0x82, 0x03, 0x00}, 2, 512, 12, L"36",
       {0x02, 0x01, 0x00, 0x04, 0x82, 0x03, 0x00, 0x01, 0x02}},
      {"a delay that does not fit is refused", {0x81}, 0, 2, 12, L"300", {0x81}},
  };
  for (const Case& c : cases) {
    InstructionEditRig rig(c.before, c.capacity, c.tick);
    EXPECT_EQ(rig.EditWithOk(c.row, {.texts = {{IDC_DELAY, c.delay}}}), c.after) << c.name;
  }
}

TEST(DelayEdit, OpensOnTheRowsDelayInMilliseconds) {
  InstructionEditRig rig({0x81, 0x01, 0x18}, 512, 36);
  ASSERT_TRUE(rig.Open(0));
  EXPECT_EQ(rig.view.Text(IDC_DELAY), L"900");
}

}  // namespace
