#include "cli/MouseSession.h"

#include <algorithm>
#include <cstdio>

#include "cli/CliFailure.h"
#include "cli/FileAccess.h"
#include "config/ActivityIndicator.h"
#include "config/JournalledWrite.h"
#include "config/LoadList.h"
#include "config/RegisterMap.h"
#include "device/HidClient.h"
#include "device/MouseIdTable.h"

namespace {

constexpr Clock::Duration kSettlePause{40};
constexpr Clock::Duration kRegisterPause{10};
// Registers a failure names one by one; more are counted.
constexpr std::size_t kNamedRegisters = 8;

std::string Narrow(const char16_t* text) {
  std::string narrow;
  for (; text != nullptr && *text != 0; ++text) narrow += *text < 0x80 ? char(*text) : '?';
  return narrow;
}

std::string Hex(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", unsigned(value));
  return text;
}

std::string Unwritten(const std::vector<int>& registers) {
  std::string text = std::to_string(registers.size()) + " register(s) not written:";
  for (std::size_t i = 0; i < registers.size() && i < kNamedRegisters; ++i)
    text.append(" ").append(Hex(registers[i]));
  if (registers.size() > kNamedRegisters) text += " ...";
  return text;
}

}  // namespace

CMouseSession::CMouseSession(HidPort& hid, Clock& clock, Explain explain)
    : hid_(&hid), clock_(&clock), explain_(std::move(explain)), protocol_(hid, clock) {}

std::vector<SMouseEntry> CMouseSession::Mice() {
  CHidClient client{*hid_};
  client.CreateDeviceTable(kMouseIds.data(), static_cast<int>(kMouseIds.size()), kMinMouseVersion,
                           kMaxMouseVersion);
  std::vector<SMouseEntry> mice;
  for (int i = 0; i < client.GetRecognizedDevices(); ++i) {
    mice.push_back({Narrow(client.GetDevice(i)), client.GetDeviceVID(i), client.GetDevicePID(i),
                    client.GetDeviceVer(i), Narrow(client.GetDeviceName(i))});
  }
  return mice;
}

void CMouseSession::Fail(const std::string& what) {
  const std::string why = explain_ ? explain_() : std::string();
  throw CliFailure{kExitDevice, why.empty() ? what : what + ": " + why};
}

void CMouseSession::Open(const std::optional<std::string>& device) {
  const auto mice = Mice();
  if (mice.empty()) throw CliFailure{kExitDevice, "no mouse found"};
  if (!device && mice.size() > 1)
    throw CliFailure{kExitUsage,
                     "several mice found: choose one with --device PATH (see mirelctl list)"};
  const auto chosen = std::find_if(
      mice.begin(), mice.end(), [&](const SMouseEntry& m) { return !device || m.path == *device; });
  if (chosen == mice.end()) throw CliFailure{kExitDevice, "no mouse at " + *device};
  mouse_ = *chosen;
  protocol_.SelectControllerType(mouse_.version);
  const std::u16string path(mouse_.path.begin(), mouse_.path.end());
  if (!protocol_.OpenDevice(path)) Fail("the mouse at " + mouse_.path + " does not answer");
}

void CMouseSession::Begin() {
  protocol_.SendControl(5, 0, 0);
  clock_->Sleep(kSettlePause);
  indicatorCursor_ = 0;
  protocol_.SendControl(6, 3, 0);
}

void CMouseSession::Step(int done, int total) {
  const auto step = NextIndicatorStep(indicatorCursor_);
  if (step.switchOff) protocol_.SendControl(6, 0, *step.switchOff);
  if (step.switchOn) protocol_.SendControl(6, 1, *step.switchOn);
  indicatorCursor_ = step.cursor;
  if (progress_) progress_(done, total);
  clock_->Sleep(kRegisterPause);
}

void CMouseSession::Read(const std::vector<int>& registers) {
  Begin();
  const int total = static_cast<int>(registers.size());
  for (int i = 0; i < total; ++i) {
    const int address = registers[static_cast<std::size_t>(i)];
    int value = 0;
    if (!protocol_.ReadRegister(address, value)) {
      protocol_.SendControl(6, 3, 3);
      Fail("reading register " + Hex(address) + " failed");
    }
    protocol_.StoreReadValue(address, value);
    Step(i + 1, total);
  }
  protocol_.SendControl(6, 3, 3);
}

void CMouseSession::ReadConfiguration() {
  Read(std::vector<int>(kLoadList.begin(), kLoadList.end()));
}

CacheView CMouseSession::Cache() const {
  return [this](int reg) {
    const SRegisterEntry& e = protocol_.Entry(reg);
    return CachedRegister{e.valid, e.changed, static_cast<std::uint8_t>(e.value),
                          static_cast<std::uint8_t>(e.mouseValue)};
  };
}

void CMouseSession::WriteChanged(const std::vector<int>& registers) {
  std::vector<int> held;
  for (int reg : registers)
    if (reg >= 0 && reg < CIcGM06Vx::kRegisterSpace) held.push_back(reg);
  LearnPast(held, Cache(), [this](int reg) { return protocol_.LearnMouseValue(reg) == 1; });
  const std::vector<WriteStep> steps = PlanWriteSteps(held, Cache(), false);
  if (steps.empty()) return;
  WriteSteps(steps, {Identity(), JournalEntriesOf(steps, Cache())});
}

void CMouseSession::WriteRecovery(const std::vector<PendingRegister>& registers,
                                  const WriteJournal& journal) {
  for (const PendingRegister& r : registers) {
    protocol_.SetCachedValue(r.reg, r.value);
    protocol_.Entry(r.reg).changed = true;
  }
  WriteSteps(OrderWrites(registers), journal);
}

// A switch-off leaves the register's own value to come, as in the program.
bool CMouseSession::TakeStep(const WriteStep& step) {
  if (!step.interim) return protocol_.CommitRegister(step.reg) == 1;
  if (step.reg >= protocol_.RegisterCount() || !protocol_.WriteRegister(step.reg, *step.interim))
    return false;
  SRegisterEntry& entry = protocol_.Entry(step.reg);
  entry.changed = true;
  entry.mouseValue = *step.interim;
  return true;
}

void CMouseSession::WriteSteps(const std::vector<WriteStep>& steps, const WriteJournal& journal) {
  const bool journalled = journalPath_ && !journal.entries.empty();
  if (journalled) {
    const std::vector<std::uint8_t> bytes = EncodeWriteJournal(journal);
    WriteFileBytes(*journalPath_, bytes);
  }
  Begin();
  const int total = static_cast<int>(steps.size());
  for (int i = 0; i < total; ++i) {
    if (!TakeStep(steps[static_cast<std::size_t>(i)])) {
      protocol_.SendControl(6, 3, 3);
      std::vector<int> unwritten;
      for (auto at = steps.begin() + i; at != steps.end(); ++at)
        if (!at->interim) unwritten.push_back(at->reg);
      Fail(std::string("writing failed, ")
               .append(Unwritten(unwritten))
               .append(journalled ? "; run again with --finish or --undo" : ""));
    }
    Step(i + 1, total);
  }
  if (journalled) RemoveFile(*journalPath_);
  protocol_.SendControl(6, 3, 3);
  protocol_.SendControl(0, 0, 0);
}

void CMouseSession::Activate(int profile) {
  const auto cached = static_cast<std::uint8_t>(protocol_.Entry(kProfileRegister).value);
  if (!protocol_.WriteThrough(kProfileRegister, ActivatedProfileValue(cached, profile)))
    Fail("writing the active profile failed");
  clock_->Sleep(kRegisterPause);
  protocol_.SendControl(0, 0, 0);
}
