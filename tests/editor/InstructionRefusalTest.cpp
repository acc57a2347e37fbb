// What an instruction dialog's OK refuses: a number field that cannot be
// read or lies outside its range, a condition or expression that cannot
// be stored, and an edit (command and delay) that does not fit the
// list's capacity. The row stays as it was, command and
// delay alike, and the message names the field and its range or says how
// many bytes are free, in the edition's language.
#include <gtest/gtest.h>

#include "skin/InstructionIds.h"
#include "tests/editor/InstructionEditRig.h"
#include "tests/support/TestEdition.h"

namespace {

constexpr int kUserDefined = 12;

struct RefusalCase {
  const char* name;
  Bytes before;
  int capacity;
  DialogInput input;
  const wchar_t* message;
};

const RefusalCase kRefusals[] = {
    {"motion X past its range", {0x80, 0, 0, 0, 0}, 512,
     {.texts = {{IDC_EDIT_X, L"32768"}, {IDC_EDIT_Y, L"0"}}},
     L"X：請輸入 -32768 到 32767 之間的數字。"},
    {"motion Y no number, with a delay", {0x80, 0, 0, 0, 0}, 512,
     {.texts = {{IDC_EDIT_X, L"1"}, {IDC_EDIT_Y, L"2a"}, {IDC_DELAY, L"300"}}},
     L"Y：請輸入 -32768 到 32767 之間的數字。"},
    {"absolute X beyond 16 bits", {0x83, 0, 0, 0, 0, 0}, 512,
     {.texts = {{IDC_EDIT_X, L"70000"}, {IDC_EDIT_Y, L"1"}}},
     L"X：請輸入 -32768 到 65535 之間的數字。"},
    {"loop count 0", {0x02, 0x04, 0x00}, 512, {.texts = {{IDC_LOOP_COUNT, L"0"}}},
     L"重複次數：請輸入 1 到 255 之間的數字。"},
    {"loop count ending in a comma", {0x02, 0x04, 0x00}, 512,
     {.texts = {{IDC_LOOP_COUNT, L"100,"}}}, L"重複次數：請輸入 1 到 255 之間的數字。"},
    {"HID code beyond 16 bits", {0x03, 0xE9, 0x00}, 512,
     {.texts = {{IDC_HID_CODE, L"70000"}}, .choices = {{IDC_CONSUMER_LIST, kUserDefined}}},
     L"HID 代碼：請輸入 0 到 65535 之間的數字。"},
    {"GOTO line 0", {0x83, 0x02, 0x00, 0x00}, 512, {.texts = {{IDC_GOTO_LINE, L"0"}}},
     L"行號：請輸入 1 到 1023 之間的數字。"},
    {"IF on one variable against itself", {0x83, 0x03, 0x00, 0x00, 0x00, 0x00}, 512,
     {.texts = {{IDC_VARIABLE_RIGHT, L"A"}, {IDC_VARIABLE_LINE, L"1"}},
      .choices = {{IDC_VARIABLE_LEFT, 0}, {IDC_VARIABLE_OPERATOR, 0}}},
     L"無法儲存此條件：請將變數 A、B 或 C 與另一個變數或 0 到 255 之間的數字比較。"},
    {"IF against a number above a byte", {0x83, 0x03, 0x00, 0x00, 0x00, 0x00}, 512,
     {.texts = {{IDC_VARIABLE_RIGHT, L"256"}, {IDC_VARIABLE_LINE, L"1"}},
      .choices = {{IDC_VARIABLE_LEFT, 0}, {IDC_VARIABLE_OPERATOR, 0}}},
     L"無法儲存此條件：請將變數 A、B 或 C 與另一個變數或 0 到 255 之間的數字比較。"},
    {"an assignment of the target alone", {0x83, 0x04, 0x00, 0x00}, 512,
     {.texts = {{IDC_ASSIGNMENT_EXPRESSION, L"A"}}, .choices = {{IDC_ASSIGNMENT_TARGET, 0}}},
     L"無法儲存此運算式：最多兩個運算元（A、B、C 或 0 到 255 之間的數字），以 + 或 - 連接。"},
    {"a delay that does not fit", {0x81}, 2, {.texts = {{IDC_DELAY, L"300"}}},
     L"指令和延遲放不下：只剩 1 個位元組可用。"},
    {"a count that fits is not applied without its delay", {0x02, 0x04, 0x00}, 3,
     {.texts = {{IDC_LOOP_COUNT, L"7"}, {IDC_DELAY, L"300"}}},
     L"指令和延遲放不下：只剩 0 個位元組可用。"},
    {"a motion that does not fit in place of a NOP", {0x04, 0x7F}, 4,
     {.texts = {{IDC_EDIT_X, L"1"}, {IDC_EDIT_Y, L"1"}}},
     L"指令和延遲放不下：只剩 2 個位元組可用。"},
};

TEST(InstructionRefusal, KeepsTheRowAndSaysWhy) {
  ScopedEdition edition(EditionId::TraditionalChinese);
  for (const RefusalCase& c : kRefusals) {
    InstructionEditRig rig(c.before, c.capacity);
    const int row = int(c.before.size()) == 2 ? 1 : 0;
    EXPECT_EQ(rig.EditWithOk(row, c.input), c.before) << c.name;
    EXPECT_EQ(rig.refusal, std::optional<std::wstring>(c.message)) << c.name;
  }
}

TEST(InstructionRefusal, SpeaksTheEditionsLanguage) {
  const std::pair<EditionId, const wchar_t*> cases[] = {
      {EditionId::SimplifiedChinese, L"重复次数：请输入 1 到 255 之间的数字。"},
      {EditionId::Hungarian, L"Ismétlések száma: adjon meg egy számot 1 és 255 között."},
  };
  for (const auto& [id, message] : cases) {
    ScopedEdition edition(id);
    InstructionEditRig rig({0x02, 0x04, 0x00});
    rig.EditWithOk(0, {.texts = {{IDC_LOOP_COUNT, L"x"}}});
    EXPECT_EQ(rig.refusal, std::optional<std::wstring>(message));
  }
  ScopedEdition edition(EditionId::Hungarian);
  InstructionEditRig rig({0x81}, 2);
  rig.EditWithOk(0, {.texts = {{IDC_DELAY, L"300"}}});
  EXPECT_EQ(rig.refusal,
            std::optional<std::wstring>(L"Az utasítás a késleltetéssel nem fér el: csak 1 bájt szabad."));
}

// Blanks around a number are what the user left there, not a new value.
TEST(InstructionRefusal, BlanksAroundANumberAreAccepted) {
  struct Case {
    const char* name;
    Bytes before;
    DialogInput input;
    Bytes after;
  };
  const Case cases[] = {
      {"motion X with a trailing blank", {0x80, 0, 0, 0, 0},
       {.texts = {{IDC_EDIT_X, L"100 "}, {IDC_EDIT_Y, L" 2 "}}}, {0x80, 100, 0, 2, 0}},
      {"GOTO line with a trailing blank", {0x83, 0x02, 0x00, 0x00, 0x04, 0x05},
       {.texts = {{IDC_GOTO_LINE, L"3 "}}}, {0x83, 0x02, 0x05, 0x00, 0x04, 0x05}},
  };
  for (const Case& c : cases) {
    InstructionEditRig rig(c.before);
    EXPECT_EQ(rig.EditWithOk(0, c.input), c.after) << c.name;
    EXPECT_FALSE(rig.refusal) << c.name;
  }
}

}  // namespace
