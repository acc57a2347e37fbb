// The motion (613) and absolute-motion (607) dialogs: what they open on
// and what they store, with the NOP row that stays a NOP unless X or Y
// asks for a motion. What they refuse: InstructionRefusalTest.
#include <gtest/gtest.h>

#include "skin/InstructionIds.h"
#include "tests/editor/InstructionEditRig.h"

namespace {

struct EditCase {
  const char* name;
  Bytes before;
  int capacity;
  DialogInput input;
  Bytes after;
};

DialogInput Point(std::wstring x, std::wstring y, std::wstring delay = L"") {
  DialogInput input{.texts = {{IDC_EDIT_X, x}, {IDC_EDIT_Y, y}}};
  if (!delay.empty()) input.texts[IDC_DELAY] = delay;
  return input;
}

void ExpectOpensAt(const Bytes& bytes, const std::wstring& x, const std::wstring& y) {
  InstructionEditRig rig(bytes);
  ASSERT_TRUE(rig.Open(0));
  EXPECT_EQ(rig.view.Text(IDC_EDIT_X), x);
  EXPECT_EQ(rig.view.Text(IDC_EDIT_Y), y);
  EXPECT_EQ(rig.view.limits[IDC_EDIT_X], 9);
}

TEST(MotionEdit, OpensOnTheSignedValuesAndANopAtTheOrigin) {
  ExpectOpensAt({0x80, 0x0A, 0x00, 0xFD, 0xFF}, L"10", L"-3");
  ExpectOpensAt({0x7F}, L"0", L"0");
}

TEST(MotionEdit, StoresEveryMotionInFullAndRefusesWhatDoesNotFit) {
  const EditCase cases[] = {
      {"small values stay a motion, never the NOP", {0x80, 0x0A, 0x00, 0x00, 0x00}, 512,
       Point(L"5", L"-3"), {0x80, 0x05, 0x00, 0xFD, 0xFF}},
      {"a NOP becomes a motion", {0x04, 0x7F, 0x84}, 512, Point(L"1", L"1"),
       {0x04, 0x80, 0x01, 0x00, 0x01, 0x00, 0x84}},
      {"a NOP confirmed as opened stays a NOP", {0x04, 0x7F, 0x84}, 512, Point(L"0", L"0"),
       {0x04, 0x7F, 0x84}},
      {"a NOP keeps only its new delay", {0x04, 0x7F, 0x84}, 512, Point(L" 0", L"0x0", L"300"),
       {0x04, 0x7F, 0x01, 0x18, 0x84}},
      {"the ends of the range", {0x7F}, 512, Point(L"-32768", L"0x7FFF"),
       {0x80, 0x00, 0x80, 0xFF, 0x7F}},
      {"past the range", {0x7F}, 512, Point(L"32768", L"0"), {0x7F}},
      {"not a number", {0x7F}, 512, Point(L"1", L"2a", L"300"), {0x7F}},
      {"a NOP whose four more bytes do not fit stays as it was", {0x04, 0x7F, 0x84}, 3,
       Point(L"1", L"1", L"300"), {0x04, 0x7F, 0x84}},
      {"a motion whose delay does not fit is not applied alone", {0x80, 0, 0, 0, 0}, 5,
       Point(L"2", L"2", L"300"), {0x80, 0, 0, 0, 0}},
  };
  for (const EditCase& c : cases) {
    InstructionEditRig rig(c.before, c.capacity);
    EXPECT_EQ(rig.EditWithOk(c.before[0] == 0x04 ? 1 : 0, c.input), c.after) << c.name;
  }
}

TEST(MotionEdit, TheNewMotionShowsItsValues) {
  InstructionEditRig rig({0x7F});
  rig.EditWithOk(0, Point(L"3", L"-4"));
  EXPECT_EQ(rig.list.Row(0).text, L"(3, -4)");
}

TEST(AbsoluteMotionEdit, OpensOnTheStoredPosition) {
  ExpectOpensAt({0x83, 0x00, 0x80, 0x07, 0x38, 0x04}, L"1920", L"1080");
}

TEST(AbsoluteMotionEdit, StoresAny16BitNumber) {
  const EditCase cases[] = {
      {"in range", {0x83, 0, 0, 0, 0, 0}, 512, Point(L"640", L"480"), {0x83, 0, 0x80, 0x02, 0xE0, 0x01}},
      {"signed or unsigned 16 bits", {0x83, 0, 0, 0, 0, 0}, 512, Point(L"-1", L"65535"),
       {0x83, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"beyond 16 bits", {0x83, 0, 0, 0, 0, 0}, 512, Point(L"1", L"70000"), {0x83, 0, 0, 0, 0, 0}},
      {"not a number", {0x83, 0, 0, 0, 0, 0}, 512, Point(L"x", L"1", L"300"), {0x83, 0, 0, 0, 0, 0}},
  };
  for (const EditCase& c : cases) {
    InstructionEditRig rig(c.before, c.capacity);
    EXPECT_EQ(rig.EditWithOk(0, c.input), c.after) << c.name;
  }
}

// Below the script level every script command opens here, its position
// read one byte earlier, and OK makes it an absolute motion.
TEST(AbsoluteMotionEdit, OutsideScriptListsReadsFromTheFirstOperandByte) {
  InstructionEditRig rig({0x83, 0x01, 0x81, 0x00, 0x00, 0x00});
  rig.list.SetScriptLevel(0);
  ASSERT_TRUE(rig.Open(0));
  EXPECT_EQ(rig.view.Text(IDC_EDIT_X), L"-32511");
  EXPECT_EQ(rig.view.Text(IDC_EDIT_Y), L"0");
  rig.Enter(Point(L"3", L"4"));
  rig.edit->Ok(rig.view);
  EXPECT_EQ(rig.list.Encode(), (Bytes{0x83, 0x00, 0x03, 0x00, 0x04, 0x00}));
}

}  // namespace
