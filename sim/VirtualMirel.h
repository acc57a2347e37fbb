// The mouse's controller in software: 8192 byte registers and the
// feature-report register protocol as the controller sees it.
//
// A read request (0xDF) is answered by the next get-feature with the
// address echoed in bytes 1 and 3 and the value in byte 2; a write (0xDE)
// stores a register; a control command (0xC4) is logged with its three
// arguments. Reports of another length than the controller's, with a
// report id other than 0, or with an unknown command are refused.
//
// Faults are switched on by name (SetFault) and consumed as calls arrive.
// The register image can be tied to a state file, so a virtual mouse keeps
// its settings across runs like a real one.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/FactoryImage.h"

struct SControlCommand {
  std::uint8_t a, b, c;
  bool operator==(const SControlCommand&) const = default;
};

struct SVirtualFaults {
  int failSets = 0;     // "fail-set": the next N set-feature calls fail
  int failGets = 0;     // "fail-get": the next N get-feature calls fail
  // "wrong-echo" / "wrong-echo-high": the next N read answers echo the
  // address with its low / high byte changed, the other byte right.
  int wrongEchoes = 0;
  int wrongHighEchoes = 0;
  int failOpens = 0;    // "fail-open": the next N opens fail
  // "latency-ms": time each exchange takes; one beyond the port's exchange
  // bound is given up on (VirtualHidBackend).
  std::chrono::milliseconds latency{0};
  // "latency-after": N more exchanges are answered at once before the
  // latency applies, as a mouse that turns slow in the middle of a
  // transfer.
  int exchangesBeforeLatency = 0;
  // "stop-after-exchanges": N more feature exchanges are answered; from
  // the next one on the mouse answers none. Empty: never.
  std::optional<int> exchangesBeforeStop;
  // "stop-after-writes": N more register writes land; from the next one on
  // the mouse answers no set-feature call, as one pulled out (or a program
  // killed) in the middle of a transfer leaves it. Empty: never.
  std::optional<int> writesBeforeStop;
  bool stopped = false;
  // "refuse-writes-after": N more register writes land; every later one is
  // refused while reads and control commands are still answered, as a
  // mouse whose memory stops taking writes. Empty: never.
  std::optional<int> writesBeforeRefusal;
};

class VirtualMirel {
 public:
  // The report length follows the version's controller type (6 when the
  // type is unknown); a description may override it.
  explicit VirtualMirel(std::uint16_t version);
  VirtualMirel(std::uint16_t version, std::size_t reportLength);

  bool SetFeature(const std::uint8_t* report, std::size_t length);
  bool GetFeature(std::uint8_t* report, std::size_t length);

  std::uint16_t Version() const { return version_; }
  std::size_t ReportLength() const { return reportLength_; }
  std::uint8_t Register(int address) const { return registers_[Index(address)]; }
  void SetRegister(int address, std::uint8_t value) { registers_[Index(address)] = value; }
  const RegisterImage& Registers() const { return registers_; }
  void RestoreFactoryImage();

  // Every set-feature report received (accepted or not), as sent, unless
  // the log was switched off (long runs such as benchmarks).
  const std::vector<std::vector<std::uint8_t>>& ReceivedReports() const { return received_; }
  void KeepReportLog(bool keep) { keepReports_ = keep; }
  const std::vector<SControlCommand>& Controls() const { return controls_; }
  long long SetCalls() const { return setCalls_; }
  long long GetCalls() const { return getCalls_; }
  void ClearLog();

  // Names: "fail-set", "fail-get", "wrong-echo", "wrong-echo-high",
  // "fail-open", "latency-ms", "latency-after", "stop-after-writes",
  // "stop-after-exchanges", "refuse-writes-after".
  // False for an unknown name or a negative count.
  bool SetFault(std::string_view name, int count);
  SVirtualFaults& Faults() { return faults_; }
  // Consumes one "fail-open" fault; true when this open is to fail.
  bool TakeOpenFault();
  // The time one feature exchange takes, "latency-after" counted.
  std::chrono::milliseconds TakeExchangeLatency();

  // Ties the image to `file`: a missing file is created with the current
  // image, an existing state file is read; from then on every register
  // write saves the image there. A file that is not a state file is
  // neither read nor overwritten: the reason is returned and nothing is
  // tied.
  std::optional<std::string> AttachStateFile(const std::filesystem::path& file);
  bool SaveState(const std::filesystem::path& file) const;
  std::optional<std::string> LoadState(const std::filesystem::path& file);

 private:
  static std::size_t Index(int address) { return static_cast<std::size_t>(address); }
  bool Accept(const std::uint8_t* report, std::size_t length);
  // Counts one exchange against "stop-after-exchanges"; true once those
  // have run out.
  bool CountExchange();
  void Write(int address, std::uint8_t value);

  std::uint16_t version_;
  std::size_t reportLength_;
  RegisterImage registers_;
  std::optional<int> pendingRead_;
  SVirtualFaults faults_;
  std::vector<std::vector<std::uint8_t>> received_;
  std::vector<SControlCommand> controls_;
  bool keepReports_ = true;
  long long setCalls_ = 0;
  long long getCalls_ = 0;
  std::filesystem::path stateFile_;
};
