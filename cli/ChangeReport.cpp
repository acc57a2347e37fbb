#include "cli/ChangeReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "cli/FunctionNames.h"
#include "cli/MacroTransfer.h"
#include "cli/ProfileSettings.h"
#include "config/RegisterMap.h"
#include "config/ScriptMap.h"
#include "macro/TickPresets.h"

namespace {

// Unexplained registers a report names one by one; more are counted.
constexpr std::size_t kNamedRegisters = 8;

using Values = std::map<int, std::uint8_t>;

// The settings a report compares, taken from the cache at one moment.
struct SSnapshot {
  std::vector<SProfileSettings> profiles;
  int activeProfile = 0;
  Values values;
};

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::vector<UploadArea> AllAreas() {
  std::vector<UploadArea> areas;
  for (int m = 0; m < kMacroCount; ++m) areas.push_back(*MacroArea(m));
  for (int s = 0; s < kScriptCount; ++s) areas.push_back(*ScriptArea(s));
  return areas;
}

std::vector<int> RegistersOf(const UploadArea& area) { return area.WriteList(area.capacity); }

// The areas any of whose registers `stores` sets, of those the mouse has.
std::vector<UploadArea> TouchedAreas(const std::vector<RegisterValue>& stores, int registerCount) {
  std::set<int> stored;
  for (const RegisterValue& s : stores) stored.insert(s.reg);
  std::vector<UploadArea> touched;
  for (const UploadArea& area : AllAreas()) {
    const std::vector<int> registers = RegistersOf(area);
    if (*std::max_element(registers.begin(), registers.end()) >= registerCount) continue;
    for (int r : registers) {
      if (stored.count(r) != 0) {
        touched.push_back(area);
        break;
      }
    }
  }
  return touched;
}

SSnapshot Take(CIcGM06Vx& protocol, const std::set<int>& watched) {
  const CProfileSettings settings(protocol);
  SSnapshot snapshot;
  for (int p = 0; p < kProfileCount; ++p) snapshot.profiles.push_back(settings.Read(p));
  snapshot.activeProfile = settings.ActiveProfile();
  for (int r : watched) snapshot.values[r] = static_cast<std::uint8_t>(protocol.Entry(r).value);
  return snapshot;
}

std::string Parameters(const std::array<std::uint8_t, 4>& p) {
  return Hex(p[0], 2) + " " + Hex(p[1], 2) + " " + Hex(p[2], 2) + " " + Hex(p[3], 2);
}

void CompareButtons(const SProfileSettings& a, const SProfileSettings& b,
                    std::vector<std::string>& lines) {
  for (std::size_t g = 0; g < a.buttons.size(); ++g) {
    const SButtonSetting& x = a.buttons[g];
    const SButtonSetting& y = b.buttons[g];
    if (x.code == y.code && x.parameters == y.parameters) continue;
    std::string line = "profile " + std::to_string(a.profile) + " button " + std::to_string(g + 1) +
                       ": " + std::string(FunctionName(x.entry));
    if (x.entry == y.entry)
      line += ", parameters " + Parameters(x.parameters) + " -> " + Parameters(y.parameters);
    else
      line += " -> " + std::string(FunctionName(y.entry));
    lines.push_back(line);
  }
}

std::string Level(const std::optional<int>& level) {
  return level ? std::to_string(*level + 1) : "none";
}

void CompareSensitivity(const SProfileSettings& a, const SProfileSettings& b,
                        std::vector<std::string>& lines) {
  const std::string profile = "profile " + std::to_string(a.profile);
  const SSensitivitySetting& x = a.sensitivity;
  const SSensitivitySetting& y = b.sensitivity;
  for (std::size_t level = 0; level < 2; ++level) {
    std::string axes;
    if (x.x[level] != y.x[level])
      axes += "x " + std::to_string(x.x[level]) + " -> " + std::to_string(y.x[level]);
    if (x.y[level] != y.y[level])
      axes += (axes.empty() ? "y " : ", y ") + std::to_string(x.y[level]) + " -> " +
              std::to_string(y.y[level]);
    if (!axes.empty())
      lines.push_back(profile + " sensitivity level " + std::to_string(level + 1) + ": " + axes);
  }
  if (x.activeLevel != y.activeLevel)
    lines.push_back(profile + " active level: " + Level(x.activeLevel) + " -> " +
                    Level(y.activeLevel));
}

int Length(const UploadArea& area, const Values& v) {
  return v.at(area.lengthLow) + (area.lengthHigh >= 0 ? 256 * v.at(area.lengthHigh) : 0);
}

// "0-3, 6": the offsets that differ, runs joined.
std::string Offsets(const std::vector<int>& offsets) {
  std::string text;
  for (std::size_t i = 0; i < offsets.size();) {
    std::size_t end = i;
    while (end + 1 < offsets.size() && offsets[end + 1] == offsets[end] + 1) ++end;
    text += (text.empty() ? "" : ", ") + std::to_string(offsets[i]);
    if (end > i) text += "-" + std::to_string(offsets[end]);
    i = end + 1;
  }
  return text;
}

std::string Tick(std::uint8_t units) {
  return std::to_string((units == 0 ? 1 : units) * kMsPerTickUnit) + "ms";
}

void CompareArea(const UploadArea& area, const Values& a, const Values& b,
                 std::vector<std::string>& lines) {
  const int before = Length(area, a);
  const int after = Length(area, b);
  std::vector<int> used;
  int unused = 0;
  for (int i = 0; i < area.capacity; ++i) {
    const int r = area.dataStart + i;
    if (a.at(r) == b.at(r)) continue;
    if (i < std::max(before, after))
      used.push_back(i);
    else
      ++unused;
  }
  std::vector<std::string> parts;
  if (before != after)
    parts.push_back(std::to_string(before) + " -> " + std::to_string(after) + " bytes");
  if (!used.empty()) parts.push_back("bytes " + Offsets(used) + " differ");
  if (a.at(area.delayUnits) != b.at(area.delayUnits))
    parts.push_back("tick " + Tick(a.at(area.delayUnits)) + " -> " + Tick(b.at(area.delayUnits)));
  if (a.at(area.mode) != b.at(area.mode))
    parts.push_back("mode " + Hex(a.at(area.mode), 2) + " -> " + Hex(b.at(area.mode), 2));
  if (unused > 0) parts.push_back(std::to_string(unused) + " unused bytes past its end differ");
  if (parts.empty()) return;
  std::string line = AreaName(area) + ": " + parts[0];
  for (std::size_t i = 1; i < parts.size(); ++i) line += "; " + parts[i];
  lines.push_back(line);
}

// The registers the profile lines explain.
std::set<int> ProfileRegisters() {
  std::set<int> known;
  for (int p = 0; p < kProfileCount; ++p) {
    const SensitivityRegisters s = SensitivityRegistersOf(p);
    known.insert({s.level, s.first[0], s.first[1], s.second[0], s.second[1]});
    if (!IsCustomProfile(p)) continue;
    for (int g = 0; g < kButtonGroupCount; ++g) {
      known.insert(FunctionCodeRegister(p, g));
      for (int i = 0; i < kButtonParameterCount; ++i) known.insert(ParameterRegister(p, g, i));
    }
  }
  return known;
}

void CompareOthers(const std::set<int>& explained, const Values& a, const Values& b,
                   std::vector<std::string>& lines) {
  std::vector<std::string> others;
  for (const auto& [reg, value] : a)
    if (value != b.at(reg) && explained.count(reg) == 0)
      others.push_back("register 0x" + Hex(unsigned(reg), 4) + ": " + Hex(value, 2) + " -> " +
                       Hex(b.at(reg), 2));
  for (std::size_t i = 0; i < others.size() && i < kNamedRegisters; ++i) lines.push_back(others[i]);
  if (others.size() > kNamedRegisters)
    lines.push_back("and " + std::to_string(others.size() - kNamedRegisters) +
                    " other registers");
}

std::vector<std::string> Compare(const SSnapshot& a, const SSnapshot& b,
                                 const std::vector<UploadArea>& areas) {
  std::vector<std::string> lines;
  if (a.activeProfile != b.activeProfile)
    lines.push_back("active profile: " + std::to_string(a.activeProfile) + " -> " +
                    std::to_string(b.activeProfile));
  for (std::size_t p = 0; p < a.profiles.size(); ++p) {
    CompareButtons(a.profiles[p], b.profiles[p], lines);
    CompareSensitivity(a.profiles[p], b.profiles[p], lines);
  }
  std::set<int> explained = ProfileRegisters();
  for (const UploadArea& area : areas) {
    CompareArea(area, a.values, b.values, lines);
    for (int r : RegistersOf(area)) explained.insert(r);
  }
  // The profile register is told above when only its active profile and
  // the apply mark it sets with it change.
  if (a.values.count(kProfileRegister) != 0 &&
      ((a.values.at(kProfileRegister) ^ b.values.at(kProfileRegister)) & ~0x13) == 0)
    explained.insert(kProfileRegister);
  CompareOthers(explained, a.values, b.values, lines);
  return lines;
}

}  // namespace

std::vector<std::string> DescribeChanges(CMouseSession& session,
                                         const std::vector<RegisterValue>& stores) {
  CIcGM06Vx& protocol = session.Protocol();
  const std::vector<UploadArea> areas = TouchedAreas(stores, protocol.RegisterCount());
  std::set<int> watched;
  for (const RegisterValue& s : stores) watched.insert(s.reg);
  for (const UploadArea& area : areas)
    for (int r : RegistersOf(area)) watched.insert(r);
  std::vector<int> unread;
  for (int r : watched)
    if (!protocol.Entry(r).valid) unread.push_back(r);
  if (!unread.empty()) session.Read(unread);
  const SSnapshot before = Take(protocol, watched);
  for (const RegisterValue& s : stores) protocol.SetCachedValue(s.reg, s.value);
  return Compare(before, Take(protocol, watched), areas);
}
