#include "config/TransferRegisters.h"

#include <bitset>
#include <cstddef>

#include "config/LoadList.h"
#include "config/ProfileFile.h"
#include "config/ProfileTable.h"
#include "config/RegisterMap.h"
#include "config/ScriptMap.h"
#include "config/UploadArea.h"

namespace {

using RegisterSet = std::bitset<kRegisterCount>;

void AddArea(RegisterSet& set, const UploadArea& area) {
  for (int reg : area.WriteList(area.capacity)) set.set(static_cast<std::size_t>(reg));
}

RegisterSet BuildTransferRegisters() {
  RegisterSet set;
  auto add = [&set](int reg) { set.set(static_cast<std::size_t>(reg)); };
  for (int reg : kLoadList) add(reg);
  const CProfileTable factory = CProfileTable::Factory();
  for (int profile = 0; profile < kProfileCount; ++profile) {
    for (const ProfileEntry& entry : factory.Entries(profile)) add(entry.reg);
    for (int reg : SensitivityExtensionRegisters(profile)) add(reg);
    if (!IsCustomProfile(profile)) continue;
    for (int i = 0; i < kButtonBlockSize; ++i) add(ButtonBlockBase(profile) + i);
  }
  for (int macro = 0; macro < kMacroCount; ++macro) AddArea(set, *MacroArea(macro));
  for (int script = 0; script < kScriptCount; ++script) AddArea(set, *ScriptArea(script));
  return set;
}

}  // namespace

bool IsTransferRegister(int reg) {
  static const RegisterSet registers = BuildTransferRegisters();
  return reg >= 0 && reg < kRegisterCount && registers.test(static_cast<std::size_t>(reg));
}
