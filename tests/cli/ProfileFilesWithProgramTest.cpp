// Profile files moving between mirelctl and the program: a file mirelctl
// exports is imported by the program's main form, and the reverse, and the
// profile arrives whole in the other mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "config/ProfileFile.h"
#include "config/RegisterMap.h"
#include "tests/cli/CliRig.h"
#include "tests/support/MainFormRig.h"
#include "tests/support/TestEdition.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Profile `p` runs script 0 from its first button, has macros, a
// level-2 sensitivity selection and its flag bit.
void PrepareProfile(VirtualMirel& mouse, int p) {
  mouse.SetRegister(FunctionCodeRegister(p, 0), 7);
  for (int i = 0; i < 768; ++i)
    mouse.SetRegister(MacroBlockBase(p) + i, static_cast<std::uint8_t>(i * 7 + 3));
  for (int k = 0; k < kMacroAreasPerProfile; ++k)  // lengths within the areas
    mouse.SetRegister(MacroBlockBase(p) + k * kMacroAreaSize, static_cast<std::uint8_t>(20 * k + 3));
  mouse.SetRegister(0xAA, 2);
  mouse.SetRegister(0x1200, 5);
  mouse.SetRegister(0x1201, 0);
  for (int i = 0; i < 5; ++i) mouse.SetRegister(0x100 + i, static_cast<std::uint8_t>(0x60 + i));
  mouse.SetRegister(SensitivityRegistersOf(p).level, 0x21);
  mouse.SetRegister(kProfileRegister, static_cast<std::uint8_t>(0x10 << p));
}

// What a profile file carries of profile `p`, as the mouse holds it.
Bytes ProfileRegisters(const RegisterImage& image, int p) {
  std::vector<int> registers;
  for (int r = ButtonBlockBase(p); r < ButtonBlockBase(p) + kButtonBlockSize; ++r)
    registers.push_back(r);
  for (int i = 0; i < 768; ++i) registers.push_back(MacroBlockBase(p) + i);
  for (int r : SensitivityExtensionRegisters(p)) registers.push_back(r);
  for (int r : {0xAA, 0x1200, 0x1201, 0x100, 0x101, 0x102, 0x103, 0x104}) registers.push_back(r);
  Bytes values;
  for (int r : registers) values.push_back(image[static_cast<std::size_t>(r)]);
  return values;
}

TEST(ProfileFilesWithProgram, MirelCtlExportImportedByTheProgram) {
  CliRig rig;
  VirtualMirel source(0x0704);
  PrepareProfile(source, 3);
  ASSERT_TRUE(source.SaveState(rig.State()));
  const std::string file = rig.File("carried.POF").string();
  ASSERT_EQ(rig.Run({"export", "3", file}).exitCode, 0);

  ScopedEdition edition{EditionId::Hungarian};
  FormRig program;
  program.Load(3);
  std::ifstream in(file, std::ios::binary);
  program.files.Put(L"D:\\carried.POF", Bytes(std::istreambuf_iterator<char>(in), {}));
  ASSERT_EQ(program.form.ImportProfile(L"D:\\carried.POF"), 1);
  EXPECT_TRUE(program.view.stopMessages.empty());
  EXPECT_EQ(ProfileRegisters(program.mouse.Registers(), 3),
            ProfileRegisters(source.Registers(), 3));
}

TEST(ProfileFilesWithProgram, ProgramExportImportedByMirelCtl) {
  ScopedEdition edition{EditionId::Hungarian};
  FormRig program;
  PrepareProfile(program.mouse, 2);
  program.Load(2);
  program.view.exportAnswers.push_back({L"from-program", std::nullopt});
  program.form.ExportProfile();
  const auto exported =
      std::find_if(program.files.contents.begin(), program.files.contents.end(),
                   [](const auto& f) { return f.first.ends_with(L"\\from-program.POF"); });
  ASSERT_NE(exported, program.files.contents.end());

  CliRig rig;
  const std::string file = rig.File("from-program.POF").string();
  const Bytes& bytes = exported->second;
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const SCliResult imported = rig.Run({"import", file, "2"});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_EQ(ProfileRegisters(rig.Registers(), 2), ProfileRegisters(program.mouse.Registers(), 2));
  EXPECT_EQ(rig.Registers()[kProfileRegister] & 0x40, 0x40);
}

// A refused file is found out before anything is written.
TEST(ProfileFilesWithProgram, DamagedFileWritesNothing) {
  CliRig rig;
  const std::string file = rig.File("p.POF").string();
  ASSERT_EQ(rig.Run({"export", "1", file}).exitCode, 0);
  const RegisterImage before = rig.Registers();
  std::filesystem::resize_file(file, 100);
  const SCliResult imported = rig.Run({"import", file, "2"});
  EXPECT_EQ(imported.exitCode, 3);
  EXPECT_NE(imported.err.find("is not a profile file"), std::string::npos) << imported.err;
  EXPECT_TRUE(Differences(rig.Registers(), before).empty());
  EXPECT_EQ(rig.Run({"import", rig.File("missing.POF").string(), "2"}).exitCode, 3);
}

}  // namespace
