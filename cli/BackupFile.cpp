#include "cli/BackupFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>

#include "config/ButtonFunction.h"
#include "config/LoadList.h"
#include "config/ProfileFile.h"
#include "config/ProfileTable.h"
#include "config/RegisterMap.h"
#include "config/ScriptMap.h"
#include "config/UploadArea.h"

namespace {

constexpr std::string_view kFirstLine = "mirel-backup 1";
constexpr std::string_view kControllerWord = "controller ";
constexpr std::size_t kValuesPerLine = 16;

std::vector<int> CollectRegisters() {
  std::set<int> registers(kLoadList.begin(), kLoadList.end());
  registers.insert({kOptionRegister, kProfileRegister, kUninterpretedRegister});
  const CProfileTable table = CProfileTable::Factory();
  for (int p = 0; p < kProfileCount; ++p) {
    for (const ProfileEntry& e : table.Entries(p)) registers.insert(e.reg);
    for (int r : SensitivityExtensionRegisters(p)) registers.insert(r);
    if (!IsCustomProfile(p)) continue;
    for (int r = ButtonBlockBase(p); r < ButtonBlockBase(p) + kButtonBlockSize; ++r)
      registers.insert(r);
    for (int i = 0; i < kMacroAreaSize * kMacroAreasPerProfile; ++i)
      registers.insert(MacroBlockBase(p) + i);
  }
  for (int s = 0; s < kScriptCount; ++s) {
    const UploadArea area = *ScriptArea(s);
    for (int r : area.WriteList(area.capacity)) registers.insert(r);
  }
  return {registers.begin(), registers.end()};
}

std::optional<unsigned> Hex(std::string_view text, unsigned largest) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value > largest)
    return std::nullopt;
  return value;
}

std::string Register(int reg) {
  char text[16];
  std::snprintf(text, sizeof text, "register %04X", unsigned(reg));
  return text;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find_first_of(" \t\r"), line.size());
    words.push_back(line.substr(0, end));
    line.remove_prefix(end);
  }
  return words;
}

// One "AAAA: vv vv ..." line into the backup; the reason when it is not one.
std::optional<std::string> ReadDataLine(std::string_view line, SBackup& backup,
                                        const std::set<int>& known) {
  const std::vector<std::string_view> words = Words(line);
  if (words.size() < 2 || words.size() > 1 + kValuesPerLine || !words[0].ends_with(':'))
    return "not a register line";
  const auto first = Hex(words[0].substr(0, words[0].size() - 1), 0xFFFF);
  if (!first) return "not a register address";
  for (std::size_t i = 1; i < words.size(); ++i) {
    const auto value = Hex(words[i], 0xFF);
    if (!value) return "not a register value";
    const int reg = static_cast<int>(*first + i - 1);
    if (!known.count(reg)) return Register(reg).append(" is not one a backup holds");
    if (!backup.registers.emplace(reg, static_cast<std::uint8_t>(*value)).second)
      return Register(reg).append(" is given twice");
  }
  return std::nullopt;
}

std::uint8_t Value(const SBackup& backup, int reg) {
  const auto held = backup.registers.find(reg);
  return held == backup.registers.end() ? 0 : held->second;
}

}  // namespace

const std::vector<int>& BackupRegisters() {
  static const std::vector<int> registers = CollectRegisters();
  return registers;
}

std::string WriteBackupText(const SBackup& backup) {
  char line[16];
  std::snprintf(line, sizeof line, "%04X", unsigned{backup.controllerType});
  std::string text = std::string(kFirstLine) + "\n" + std::string(kControllerWord) + line + "\n";
  int next = -1;
  std::size_t onLine = 0;
  for (const auto& [reg, value] : backup.registers) {
    if (reg != next || onLine == kValuesPerLine) {
      if (next >= 0) text += "\n";
      std::snprintf(line, sizeof line, "%04X:", unsigned(reg));
      text += line;
      onLine = 0;
    }
    std::snprintf(line, sizeof line, " %02X", unsigned{value});
    text += line;
    next = reg + 1;
    ++onLine;
  }
  return text + (next >= 0 ? "\n" : "");
}

std::optional<SBackup> ReadBackupText(std::string_view text, std::string& reason) {
  static const std::set<int> known(BackupRegisters().begin(), BackupRegisters().end());
  SBackup backup;
  int number = 0;
  bool controller = false;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = end + 1;
    ++number;
    const auto fail = [&](const std::string& why) {
      reason = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (number == 1) {
      if (line != kFirstLine) return fail("not a mirelctl backup");
    } else if (number == 2) {
      const auto type = line.starts_with(kControllerWord)
                            ? Hex(line.substr(kControllerWord.size()), 0xFFFF)
                            : std::nullopt;
      if (!type) return fail("no controller type");
      backup.controllerType = static_cast<std::uint16_t>(*type);
      controller = true;
    } else if (!line.empty()) {
      if (const auto why = ReadDataLine(line, backup, known)) return fail(*why);
    }
  }
  if (!controller) {
    reason = "not a whole backup";
    return std::nullopt;
  }
  if (backup.registers.size() != known.size()) {
    reason = std::to_string(known.size() - backup.registers.size()) + " registers missing";
    return std::nullopt;
  }
  return backup;
}

std::optional<std::string> BackupContentFault(const SBackup& backup) {
  for (int p = 1; p < kProfileCount; ++p) {
    for (int g = 0; g < kButtonGroupCount; ++g) {
      const int reg = FunctionCodeRegister(p, g);
      if (!IsKnownFunctionCode(Value(backup, reg)))
        return Register(reg).append(" holds no function code");
    }
  }
  for (int m = 0; m < kMacroCount; ++m) {
    const UploadArea area = *MacroArea(m);
    if (Value(backup, area.lengthLow) > area.capacity)
      return Register(area.lengthLow).append(" states a macro longer than its area");
  }
  for (int s = 0; s < kScriptCount; ++s) {
    const UploadArea area = *ScriptArea(s);
    if (Value(backup, area.lengthLow) + 256 * Value(backup, area.lengthHigh) > area.capacity)
      return Register(area.lengthLow).append(" states a script longer than its area");
  }
  return std::nullopt;
}
