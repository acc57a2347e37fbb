// The script-command dialogs: go to (638), IF on lock keys and buttons
// (637), IF on variables (639) and assignment (640), with their line
// fields.
#include <gtest/gtest.h>

#include "skin/InstructionIds.h"
#include "tests/editor/InstructionEditRig.h"
#include "tests/support/TestEdition.h"

namespace {

// Ten rows: a GOTO to row 2 (offset 5), then 'A'..'I' (offsets 4..12).
Bytes TenRows(Bytes first = {0x83, 0x02, 0x05, 0x00}) {
  Bytes bytes = first;
  for (std::uint8_t key = 0x04; key < 0x0D; ++key) bytes.push_back(key);
  return bytes;
}

Bytes WithTarget(Bytes bytes, int offset) {
  const std::size_t at = bytes[1] == 0x02 ? 2 : 4;
  bytes[at] = std::uint8_t(offset);
  bytes[at + 1] = std::uint8_t(offset >> 8);
  return bytes;
}

struct EditCase {
  const char* name;
  Bytes before;
  DialogInput input;
  Bytes after;
};

template <std::size_t N>
void ExpectEdits(const EditCase (&cases)[N]) {
  for (const EditCase& c : cases) {
    InstructionEditRig rig(c.before);
    EXPECT_EQ(rig.EditWithOk(0, c.input), c.after) << c.name;
  }
}

TEST(GotoEdit, ShowsTheTargetAsALine) {
  const std::pair<int, std::wstring> cases[] = {
      {5, L"3"}, {4, L"2"}, {0, L"1"}, {13, L"10"}, {200, L"10"}};
  for (const auto& [offset, line] : cases) {
    InstructionEditRig rig(WithTarget(TenRows(), offset));
    ASSERT_TRUE(rig.Open(0));
    EXPECT_EQ(rig.view.Text(IDC_GOTO_LINE), line) << offset;
    EXPECT_EQ(rig.view.limits[IDC_GOTO_LINE], 19);
  }
}

TEST(GotoEdit, TakesALineAndStoresItsOffset) {
  const EditCase cases[] = {
      {"line 5", TenRows(), {.texts = {{IDC_GOTO_LINE, L"5"}}}, WithTarget(TenRows(), 7)},
      {"line 1", TenRows(), {.texts = {{IDC_GOTO_LINE, L"1"}}}, WithTarget(TenRows(), 0)},
      {"a line past the last is offset 0", TenRows(), {.texts = {{IDC_GOTO_LINE, L"50"}}},
       WithTarget(TenRows(), 0)},
      {"line 0", TenRows(), {.texts = {{IDC_GOTO_LINE, L"0"}, {IDC_DELAY, L"300"}}}, TenRows()},
      {"line 1024", TenRows(), {.texts = {{IDC_GOTO_LINE, L"1024"}}}, TenRows()},
      {"not a number", TenRows(), {.texts = {{IDC_GOTO_LINE, L"3a"}}}, TenRows()},
  };
  ExpectEdits(cases);
}

// The target is the line's start once the edited row has its new size.
TEST(GotoEdit, ALaterTargetFollowsTheNewDelay) {
  Bytes after = WithTarget(TenRows(), 8);
  after.insert(after.begin() + 4, {0x01, 0x01});
  ExpectEdits<1>({{"line 4 after a delay", TenRows(),
                   {.texts = {{IDC_GOTO_LINE, L"4"}, {IDC_DELAY, L"24"}}}, after}});
}

// Offsets of rows 1..3 when the first row is a six-byte command.
constexpr std::uint8_t kLine2 = 0x06, kLine3 = 0x07, kLine4 = 0x08;

Bytes If(std::uint8_t lock, std::uint8_t buttons, std::uint8_t target = kLine3) {
  return TenRows({0x83, 0x01, lock, buttons, target, 0x00});
}

class IfInputEditTest : public ::testing::Test {
 protected:
  ScopedEdition edition{EditionId::TraditionalChinese};
};

TEST_F(IfInputEditTest, OpensOnTheFirstConditionPresentAndItsState) {
  struct Case {
    std::uint8_t lock, buttons;
    int condition, state;
  };
  const Case cases[] = {
      {0x42, 0x00, 1, 1}, {0x87, 0x01, 0, 0}, {0x80, 0x04, 5, 0}, {0xC0, 0x10, 7, 1},
      {0x80, 0x20, -1, 0}, {0x80, 0x00, 0, 0},
  };
  for (const Case& c : cases) {
    InstructionEditRig rig(If(c.lock, c.buttons));
    ASSERT_TRUE(rig.Open(0));
    EXPECT_EQ(rig.view.Selection(IDC_IF_CONDITION), c.condition) << int(c.lock) << ' ' << int(c.buttons);
    EXPECT_EQ(rig.view.Selection(IDC_IF_STATE), c.state);
    EXPECT_EQ(rig.view.Text(IDC_IF_LINE), L"3");
  }
}

TEST_F(IfInputEditTest, WritesOneConditionOrKeepsThemAllWhenUntouched) {
  const EditCase cases[] = {
      {"several conditions, lists untouched, new line", If(0x87, 0x01),
       {.texts = {{IDC_IF_LINE, L"2"}}}, If(0x87, 0x01, kLine2)},
      {"a button 6 condition the list cannot show, untouched", If(0x00, 0x20),
       {.texts = {{IDC_IF_LINE, L"4"}}}, If(0x00, 0x20, kLine4)},
      {"another condition", If(0x87, 0x01),
       {.choices = {{IDC_IF_CONDITION, 4}, {IDC_IF_STATE, 1}}}, If(0xC0, 0x02)},
      {"a lock key", If(0x80, 0x04), {.choices = {{IDC_IF_CONDITION, 2}}}, If(0x84, 0x00)},
      {"only the state changed", If(0x87, 0x01), {.choices = {{IDC_IF_STATE, 1}}}, If(0xC1, 0x00)},
      {"the state without a condition", If(0x00, 0x20),
       {.texts = {{IDC_DELAY, L"300"}}, .choices = {{IDC_IF_STATE, 1}}}, If(0x00, 0x20)},
      {"a line out of range", If(0x87, 0x01),
       {.texts = {{IDC_IF_LINE, L"1024"}}, .choices = {{IDC_IF_CONDITION, 4}}}, If(0x87, 0x01)},
  };
  ExpectEdits(cases);
}

TEST_F(IfInputEditTest, ListsLockKeysThenTheEditionsButtons) {
  ScopedEdition hungarian(EditionId::Hungarian);
  InstructionEditRig rig(If(0x81, 0x00));
  ASSERT_TRUE(rig.Open(0));
  EXPECT_EQ(rig.view.items[IDC_IF_CONDITION],
            (std::vector<std::wstring>{L"NumberLock", L"CapLock", L"ScrollLock", L"B gomb",
                                       L"J gomb", L"K gomb", L"4. gomb", L"5. gomb"}));
  EXPECT_EQ(rig.view.items[IDC_IF_STATE], (std::vector<std::wstring>{L"Down", L"Up"}));
}

Bytes IfVariables(std::uint8_t code, std::uint8_t constant) {
  return TenRows({0x83, 0x03, code, constant, kLine3, 0x00});
}

DialogInput Compare(int left, int op, std::wstring right) {
  return {.texts = {{IDC_VARIABLE_RIGHT, right}},
          .choices = {{IDC_VARIABLE_LEFT, left}, {IDC_VARIABLE_OPERATOR, op}}};
}

TEST(IfVariableEdit, OpensOnTheConditionAsStored) {
  struct Case {
    std::uint8_t code, constant;
    int left, op;
    std::wstring right;
  };
  const Case cases[] = {{13, 0, 0, 4, L"C"}, {11, 10, 0, 3, L"10"}, {35, 255, 2, 1, L"255"},
                        {36, 0, -1, -1, L""}};
  for (const Case& c : cases) {
    InstructionEditRig rig(IfVariables(c.code, c.constant));
    ASSERT_TRUE(rig.Open(0));
    EXPECT_EQ(rig.view.Selection(IDC_VARIABLE_LEFT), c.left) << int(c.code);
    EXPECT_EQ(rig.view.Selection(IDC_VARIABLE_OPERATOR), c.op);
    EXPECT_EQ(rig.view.Text(IDC_VARIABLE_RIGHT), c.right);
    EXPECT_EQ(rig.view.Text(IDC_VARIABLE_LINE), L"3");
  }
}

TEST(IfVariableEdit, StoresTheNormalisedCondition) {
  const EditCase cases[] = {
      {"C > a is A < C", IfVariables(0, 0), Compare(2, 2, L"a"), IfVariables(13, 0)},
      {"B <= 0x20", IfVariables(0, 0), Compare(1, 5, L" 0x20 "), IfVariables(25, 32)},
      {"C != B is B != C", IfVariables(0, 0), Compare(2, 1, L"B"), IfVariables(33, 0)},
      {"C >= A is A <= C", IfVariables(0, 0), Compare(2, 3, L"A"), IfVariables(16, 0)},
      {"a variable with itself", IfVariables(0, 0), Compare(0, 0, L"a"), IfVariables(0, 0)},
      {"a number above 255", IfVariables(0, 0), Compare(0, 0, L"256"), IfVariables(0, 0)},
      {"two tokens", IfVariables(0, 0), Compare(0, 0, L"b c"), IfVariables(0, 0)},
      {"a sign", IfVariables(0, 0), Compare(0, 0, L"-1"), IfVariables(0, 0)},
      {"no operator", IfVariables(36, 0), Compare(0, -1, L"5"), IfVariables(36, 0)},
      {"empty", IfVariables(0, 0), Compare(0, 0, L""), IfVariables(0, 0)},
  };
  ExpectEdits(cases);
}

Bytes Assign(std::uint8_t code, std::uint8_t constant) { return {0x83, 0x04, code, constant}; }

DialogInput Expression(int target, std::wstring text) {
  return {.texts = {{IDC_ASSIGNMENT_EXPRESSION, text}}, .choices = {{IDC_ASSIGNMENT_TARGET, target}}};
}

TEST(AssignmentEdit, OpensOnTheTargetAndItsExpression) {
  InstructionEditRig rig(Assign(40, 5));
  ASSERT_TRUE(rig.Open(0));
  EXPECT_EQ(rig.view.Selection(IDC_ASSIGNMENT_TARGET), 1);
  EXPECT_EQ(rig.view.Text(IDC_ASSIGNMENT_EXPRESSION), L"5 - B");
  EXPECT_EQ(rig.view.limits[IDC_ASSIGNMENT_EXPRESSION], 19);
}

TEST(AssignmentEdit, StoresTheMappedCodeAndConstant) {
  const EditCase cases[] = {
      {"5 - B for B", Assign(0, 0), Expression(1, L"5 - B"), Assign(40, 5)},
      {"B - B for C", Assign(0, 0), Expression(2, L"B - B"), Assign(2, 0)},
      {"200 + 100 for A", Assign(0, 0), Expression(0, L"200 + 100"), Assign(0, 44)},
      {"A alone for A", Assign(9, 0), Expression(0, L"A"), Assign(9, 0)},
      {"no target", Assign(9, 0), Expression(-1, L"5"), Assign(9, 0)},
  };
  ExpectEdits(cases);
}

}  // namespace
