// One mirelctl run's connection to a mouse: finding it through the same
// device table the program builds, opening and identifying it, and moving
// registers between the mouse and the protocol object's cache with the
// pacing the program keeps (a settle pause before a transfer, one register
// per 10 ms, the activity lights stepping, the closing control commands).
//
// Failures throw CliFailure with exit code 2 and the reason in one line; a
// write that fails names the registers it did not write. Writes are
// journalled as the program's are, in the same form.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/JournalledWrite.h"
#include "config/WriteJournal.h"
#include "config/WriteOrder.h"
#include "device/HidPort.h"
#include "device/IcGM06Vx.h"
#include "platform/Clock.h"

struct SMouseEntry {
  std::string path;
  std::uint16_t vendorId;
  std::uint16_t productId;
  std::uint16_t version;
  std::string product;
};

class CMouseSession {
 public:
  // Why the backend's last call failed, in words; empty when it cannot say.
  using Explain = std::function<std::string()>;
  // Called after each register of a transfer: done so far, total.
  using Progress = std::function<void(int done, int total)>;

  // The port and the clock must outlive the session.
  CMouseSession(HidPort& hid, Clock& clock, Explain explain);

  std::vector<SMouseEntry> Mice();
  // Opens the mouse at `device`, or the only one there is.
  void Open(const std::optional<std::string>& device);
  const SMouseEntry& Mouse() const { return mouse_; }
  CIcGM06Vx& Protocol() { return protocol_; }

  void SetProgress(Progress progress) { progress_ = std::move(progress); }
  // Reads `registers` into the cache.
  void Read(const std::vector<int>& registers);
  // What the program reads when it connects.
  void ReadConfiguration();
  // Where the journal of this session's writes is kept (WriteJournal.h);
  // without one the writes go unjournalled.
  void SetJournalPath(std::string path) { journalPath_ = std::move(path); }
  const std::optional<std::string>& JournalPath() const { return journalPath_; }
  MouseIdentity Identity() const { return {mouse_.vendorId, mouse_.productId, mouse_.version}; }
  // Writes the changed ones of `registers` as the program does: the old
  // values an undo needs read first, in the program's order (a unit
  // switched off first, its code or length last), recorded in the journal
  // until the last one is written. A failed write keeps the journal.
  void WriteChanged(const std::vector<int>& registers);
  // Writes `registers` (all of them) to finish or undo the write of
  // `journal`, whose file stays until the last one is written.
  void WriteRecovery(const std::vector<PendingRegister>& registers, const WriteJournal& journal);
  // Makes `profile` the mouse's active profile.
  void Activate(int profile);

 private:
  void Begin();
  void Step(int done, int total);
  CacheView Cache() const;
  bool TakeStep(const WriteStep& step);
  void WriteSteps(const std::vector<WriteStep>& steps, const WriteJournal& journal);
  [[noreturn]] void Fail(const std::string& what);

  HidPort* hid_;
  Clock* clock_;
  Explain explain_;
  Progress progress_;
  CIcGM06Vx protocol_;
  SMouseEntry mouse_{};
  int indicatorCursor_ = 0;
  std::optional<std::string> journalPath_;
};
