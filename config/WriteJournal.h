// The record of a write to the mouse in progress, kept in the data folder
// from before the first register is written until the last one is: which
// mouse, and for every register the value it held (when known) and the
// value it is to get. A journal still there at the next start tells of a
// write that was cut off (a crash, a power cut, the mouse pulled out), and
// holds what is needed to finish it or to undo it.
//
// The file is plain text, one line each, so that it can be read by eye:
//
//   Mirel write journal 1
//   mouse 3E71 0A24 0704          vendor id, product id, controller version
//   0008 01 07                    register, old value (-- unknown), new value
//
// The reader takes only exactly this form; anything else, a register twice
// or none at all, and the whole file is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct JournalEntry {
  int reg;
  std::optional<std::uint8_t> before;
  std::uint8_t after;
  friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

struct MouseIdentity {
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  std::uint16_t version = 0;
  friend bool operator==(const MouseIdentity&, const MouseIdentity&) = default;
};

struct WriteJournal {
  MouseIdentity mouse;
  std::vector<JournalEntry> entries;  // in the order the write goes through them
  friend bool operator==(const WriteJournal&, const WriteJournal&) = default;
};

// Larger files are not journals this program writes: the whole register
// space at 11 bytes a line is well below.
inline constexpr std::size_t kMaxJournalBytes = 128 * 1024;

std::vector<std::uint8_t> EncodeWriteJournal(const WriteJournal& journal);
// Empty for anything but a journal of the form above.
std::optional<WriteJournal> DecodeWriteJournal(std::span<const std::uint8_t> bytes);
