// Registers the configuration load does not read — parts of the button
// blocks, the upper sensitivity levels, the macro-area headers — hold
// whatever the mouse keeps there. No flow may write them back from a value
// the program never read, nor carry such a value into a profile file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FormIds.h"
#include "config/ProfileFile.h"
#include "config/RegisterMap.h"
#include "tests/support/MainFormRig.h"
#include "tests/support/TestEdition.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::wstring kLibrary = L"C:\\Users\\ann\\Documents\\Mirel\\Library";

// The sensitivity registers of levels 3 and 4: the load reads only the
// first two levels of each group.
std::vector<int> UpperSensitivityRegisters(int profile) {
  const std::vector<int> all = SensitivityExtensionRegisters(profile);
  return {all[3], all[4], all[7], all[8]};
}

// Registers of a custom profile's button block the load leaves out.
std::vector<int> UnreadButtonRegisters(int profile) {
  const int b = ButtonBlockBase(profile);
  std::vector<int> registers{b};
  for (int r = b + 7; r <= b + 13; ++r) registers.push_back(r);
  for (int r = b + 38; r <= b + 49; ++r) registers.push_back(r);
  return registers;
}

// Puts values unlike the factory's into every unread register a profile
// file carries. Register B+7 selects script 2, whose three bytes then
// belong to the file as well.
void FillUnreadRegisters(VirtualMirel& mouse, int profile, std::uint8_t seed) {
  for (int r : UpperSensitivityRegisters(profile)) mouse.SetRegister(r, seed++);
  if (!IsCustomProfile(profile)) return;
  for (int r : UnreadButtonRegisters(profile)) mouse.SetRegister(r, seed++);
  mouse.SetRegister(ButtonBlockBase(profile) + 7, 9);
  mouse.SetRegister(0x1206, 3);
  mouse.SetRegister(0x1207, 0);
  for (int i = 0; i < 3; ++i) mouse.SetRegister(0x300 + i, seed++);
}

// The file of `profile` built straight from the mouse's registers.
Bytes FileFromMouse(const VirtualMirel& mouse, int profile) {
  return *WriteProfileFileBytes(profile, [&](int reg) { return mouse.Register(reg); });
}

Bytes Export(FormRig& rig, int profile) {
  rig.Load(profile);
  rig.view.exportAnswers.push_back({L"out", std::nullopt});
  rig.form.ExportProfile();
  return rig.files.contents[kLibrary + L"\\out.POF"];
}

class UnreadRegistersScenario : public ::testing::Test {
 protected:
  ScopedEdition edition{EditionId::TraditionalChinese};
};

TEST_F(UnreadRegistersScenario, ButtonResetAndApplyLeaveTheMacroHeadersAlone) {
  FormRig rig;
  for (int k = 0; k < kMacroAreasPerProfile; ++k) {
    const int area = MacroBlockBase(1) + kMacroAreaSize * k;
    rig.mouse.SetRegister(area, static_cast<std::uint8_t>(k + 1));
    rig.mouse.SetRegister(area + 1, 0x52);
    rig.mouse.SetRegister(area + 2, 3);
  }
  rig.Load(1);
  RegisterImage before = rig.mouse.Registers();
  rig.view.Pick(form_id::kGroupLists + 1, 24);
  rig.form.OnFunctionChosen(1);
  rig.view.boxAnswers.push_back(1);
  rig.form.ResetButtonsToPrevious();
  rig.form.ApplyProfile();
  // Only the profile register takes the apply's mark.
  before[kProfileRegister] = rig.mouse.Register(kProfileRegister);
  EXPECT_EQ(rig.mouse.Registers(), before);
}

TEST_F(UnreadRegistersScenario, ExportTakesEveryRegisterOfTheFileFromTheMouse) {
  for (int profile = 0; profile < kProfileCount; ++profile) {
    SCOPED_TRACE(profile);
    FormRig rig;
    FillUnreadRegisters(rig.mouse, profile, static_cast<std::uint8_t>(0x61 + profile));
    EXPECT_EQ(Export(rig, profile), FileFromMouse(rig.mouse, profile));
  }
}

// What the user changed and has not applied yet goes into the file as
// changed: reading the mouse for the export must not bring it back.
TEST_F(UnreadRegistersScenario, ExportKeepsEditsNotYetApplied) {
  FormRig rig;
  FillUnreadRegisters(rig.mouse, 2, 0x40);
  rig.Load(2);
  rig.view.Pick(form_id::kGroupLists + 3, 24);
  rig.form.OnFunctionChosen(3);
  rig.view.exportAnswers.push_back({L"out", std::nullopt});
  rig.form.ExportProfile();
  const auto edited = [&](int reg) {
    const SRegisterEntry& entry = rig.form.Protocol().Entry(reg);
    return static_cast<std::uint8_t>(entry.changed ? entry.value : rig.mouse.Register(reg));
  };
  EXPECT_TRUE(rig.form.Protocol().Entry(FunctionCodeRegister(2, 3)).changed);
  EXPECT_EQ(rig.files.contents[kLibrary + L"\\out.POF"], *WriteProfileFileBytes(2, edited));
}

TEST_F(UnreadRegistersScenario, ARoundTripCarriesTheUnreadRegistersToTheOtherMouse) {
  FormRig source;
  FormRig target;
  FillUnreadRegisters(source.mouse, 1, 0x21);
  FillUnreadRegisters(target.mouse, 3, 0xA1);
  target.files.Put(L"D:\\in.POF", Export(source, 1));
  target.Load(3);
  ASSERT_EQ(target.form.ImportProfile(L"D:\\in.POF"), 1);
  const VirtualMirel& a = source.mouse;
  const VirtualMirel& b = target.mouse;
  for (int i = 0; i < kButtonBlockSize; ++i)
    EXPECT_EQ(b.Register(ButtonBlockBase(3) + i), a.Register(ButtonBlockBase(1) + i)) << i;
  for (std::size_t i = 0; i < 9; ++i)
    EXPECT_EQ(b.Register(SensitivityExtensionRegisters(3)[i]),
              a.Register(SensitivityExtensionRegisters(1)[i]))
        << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.Register(0x300 + i), a.Register(0x300 + i)) << i;
}

}  // namespace
