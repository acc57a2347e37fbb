// mirelctl and the program on the same macro areas: a macro mirelctl sets
// on a button is the one the program's macro button of that button's group
// opens in its editor, for every custom profile and every button that has a
// macro. The right button has none, and mirelctl says so rather than write
// a neighbour's area.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/FormIds.h"
#include "config/RegisterMap.h"
#include "config/UploadArea.h"
#include "tests/cli/CliRig.h"
#include "tests/support/MainFormRig.h"
#include "tests/support/TestEdition.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A press and release of a key that tells the profile and button apart.
Bytes MacroOf(int profile, int button) {
  const auto key = static_cast<std::uint8_t>(0x04 + 5 * (profile - 1) + button);
  return {0x01, key, 0x02, key};
}

// What the program's editor is handed when the macro button of `group` is
// pressed on `profile` of a mouse holding `registers`: the macro index and
// its command bytes.
struct Opened {
  int macroIndex = -1;
  Bytes bytes;
};

Opened OpenInProgram(const RegisterImage& registers, int profile, int group) {
  FormRig program;
  for (int r = 0; r < kRegisterCount; ++r)
    program.mouse.SetRegister(r, registers[static_cast<std::size_t>(r)]);
  program.Load(profile);
  Opened opened;
  program.view.editors.push_back([&opened](const FormView::EditorHandOver& h) {
    opened.macroIndex = h.macroIndex;
    for (int i = 0; i < h.dataLength; ++i)
      opened.bytes.push_back(static_cast<std::uint8_t>(h.registers->Value(h.firstDataRegister + i)));
    return 2;
  });
  program.form.OnMacroButton(form_id::kGroupMacro + group);
  return opened;
}

TEST(MacroAreasWithProgram, AMacroSetByMirelCtlIsTheOneTheProgramOpens) {
  ScopedEdition edition{EditionId::Hungarian};
  for (int profile = 1; profile <= 3; ++profile) {
    for (int button = 2; button <= kButtonGroupCount; ++button) {
      SCOPED_TRACE("profile " + std::to_string(profile) + " button " + std::to_string(button));
      CliRig rig;
      const std::string p = std::to_string(profile);
      const std::string b = std::to_string(button);
      ASSERT_EQ(rig.Run({"set", "button", p, b, "macro"}).exitCode, 0);
      const Bytes macro = MacroOf(profile, button);
      std::ofstream(rig.File("in.bin"), std::ios::binary)
          .write(reinterpret_cast<const char*>(macro.data()), std::streamsize(macro.size()));
      ASSERT_EQ(rig.Run({"macro", "set", p, b, "bytes", rig.File("in.bin").string()}).exitCode, 0);

      const int group = button - 1;
      const int expected = (profile - 1) * kMacroAreasPerProfile + group - 1;
      EXPECT_EQ(MacroAreaOfButton(profile, group)->macro, expected);
      const Opened opened = OpenInProgram(rig.Registers(), profile, group);
      EXPECT_EQ(opened.macroIndex, expected);
      EXPECT_EQ(opened.bytes, macro);
      const SCliResult got = rig.Run({"macro", "get", p, b, "bytes"});
      EXPECT_EQ(got.out, std::string(macro.begin(), macro.end()));
    }
  }
}

TEST(MacroAreasWithProgram, TheRightButtonHasNoMacroArea) {
  for (int profile = 0; profile <= 4; ++profile)
    EXPECT_FALSE(MacroAreaOfButton(profile, 0)) << profile;
  EXPECT_FALSE(MacroAreaOfButton(0, 1));
  EXPECT_FALSE(MacroAreaOfButton(1, kButtonGroupCount));

  CliRig rig;
  std::ofstream(rig.File("in.bin"), std::ios::binary).write("\x01\x04\x02\x04", 4);
  const RegisterImage before = rig.Registers();
  const SCliResult set = rig.Run({"macro", "set", "1", "1", "bytes", rig.File("in.bin").string()});
  EXPECT_NE(set.exitCode, 0);
  EXPECT_NE(set.err.find("button 1 has no macro"), std::string::npos) << set.err;
  EXPECT_TRUE(Differences(rig.Registers(), before).empty());
}

}  // namespace
