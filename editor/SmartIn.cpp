#include "editor/SmartIn.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "macro/CommandLanguage.h"
#include "macro/KeyCodes.h"
#include "macro/VirtualKeys.h"

namespace {

constexpr int kRightShiftScanCode = 0x36;

// Shift, Control and Alt: the side-neutral key of their messages, the
// left-hand key the keyboard state knows, and the code of each side.
struct SidedKey {
  int vk;
  int leftVk;
  std::uint8_t leftCode;
  std::uint8_t rightCode;
};
constexpr SidedKey kSidedKeys[] = {
    {kVkShift, kVkLeftShift, 0x71, 0x75},
    {kVkControl, kVkLeftControl, 0x70, 0x74},
    {kVkAlt, kVkLeftAlt, 0x72, 0x76},
};
constexpr int kShiftIndex = 0;

}  // namespace

CSmartIn::CSmartIn(const Ports& ports)
    : view_(&ports.view), clock_(&ports.clock), keyboard_(&ports.keyboard) {}

// [SECTION] recording on and off ------------------------------------------

void CSmartIn::SetRecording(bool enable, CSkinLVCmdListEx* list, bool withTiming,
                            bool insertMode) {
  if (!enable) {
    Stop();
    return;
  }
  list_ = list;
  if (list_ != nullptr) Prepare(withTiming, insertMode);
  changed_();
  recording_ = true;
  firstActionPending_ = true;
  wheelRest_ = 0;
  for (std::size_t vk = 1; vk < heldAtStart_.size(); ++vk) {
    heldAtStart_[vk] = keyboard_->IsDown(static_cast<int>(vk));
  }
  // Enabled first: a disabled window cannot take the keyboard.
  view_->EnableArea(true);
  if (list_ != nullptr) view_->FocusArea();
}

void CSmartIn::Prepare(bool withTiming, bool insertMode) {
  withTiming_ = withTiming;
  insertMode_ = insertMode;
  insertSuspended_ = false;
  if (insertMode_) {
    const std::vector<int> selected = list_->SelectedRows();
    list_->SelectRow(selected.size() == 1 ? selected[0] : 0);
    // Nothing to insert before: append, and insert again next time.
    if (list_->RowCount() == 0) {
      insertMode_ = false;
      insertSuspended_ = true;
    }
  }
  lastAction_ = clock_->Now();
  ClearHotRowSelection();
}

void CSmartIn::Stop() {
  if (list_ != nullptr) {
    list_->SelectRow(list_->CurrentRow());
    if (!insertMode_ && insertSuspended_) insertMode_ = true;
  }
  recording_ = false;
  view_->EnableArea(false);
}

// The rows show no selection while the recorder works on them; the row
// under the pointer, or every row when there is none.
void CSmartIn::ClearHotRowSelection() {
  const int hot = list_->HotRow();
  if (hot >= 0) {
    list_->SetSelected(hot, false);
    return;
  }
  for (int row = 0; row < list_->RowCount(); ++row) list_->SetSelected(row, false);
}

// [SECTION] actions --------------------------------------------------------

// A key held since the recording began repeats and is released unrecorded;
// pressed afresh, it counts.
bool CSmartIn::HeldSinceStart(const KeyMessage& key) {
  if (key.vk <= 0 || static_cast<std::size_t>(key.vk) >= heldAtStart_.size()) return false;
  const auto vk = static_cast<std::size_t>(key.vk);
  if (!heldAtStart_[vk]) return false;
  if (!key.release && key.repeat) return true;
  heldAtStart_[vk] = false;
  return key.release;
}

void CSmartIn::AddKeyEvent(const KeyMessage& key) {
  if (!recording_ || list_ == nullptr) return;
  if (HeldSinceStart(key)) return;
  // The message says whether the key was already down, also while another
  // key went down in between.
  if (!key.release && key.repeat) return;
  if (!AddElapsedDelay()) return;
  std::uint8_t code = RecorderKeyCode(key);
  if (code == 0) return;
  if (key.release) {
    // Print Screen reaches programs only as a release.
    if (code == kPrintScreenCode || !HasUnmatchedPress(code)) {
      if (!AddCommand(code, 0)) return;
    }
    code |= kRelease;
  }
  AddCommand(code, 0);
}

void CSmartIn::AddMouseEvent(std::uint8_t opcode) {
  if (!recording_ || list_ == nullptr) return;
  if (AddElapsedDelay()) AddCommand(opcode, 0);
}

// A fine-grained wheel sends many small deltas per notch; counting
// messages would record several steps for one notch.
void CSmartIn::AddWheelEvent(int delta) {
  if (!recording_ || list_ == nullptr) return;
  wheelRest_ += delta;
  while (recording_ && std::abs(wheelRest_) >= kWheelNotch) {
    const bool forward = wheelRest_ > 0;
    wheelRest_ -= forward ? kWheelNotch : -kWheelNotch;
    AddMouseEvent(forward ? kWheelUp : kWheelDown);
  }
}

// [SECTION] the recorder key map -------------------------------------------

std::uint8_t CSmartIn::RecorderKeyCode(const KeyMessage& key) {
  for (int i = 0; i < int(std::size(kSidedKeys)); ++i) {
    if (key.vk == kSidedKeys[i].vk) return SidedCode(i, key);
  }
  switch (key.vk) {
    case kVkApps:
    case kVkLeftShift:
    case kVkLeftControl:
    case kVkLeftAlt:
      return 0;
    default:
      return VirtualKeyToKeyCode(key.vk);
  }
}

// The side comes from the message: the right Shift key has its own scan
// code, the right Control and Alt keys the extended flag. A message
// without a scan code falls back on the keyboard state for a press and on
// the side this recorder saw go down for a release.
std::uint8_t CSmartIn::SidedCode(int index, const KeyMessage& key) {
  const SidedKey& sided = kSidedKeys[index];
  bool left = false;
  if (key.scanCode != 0) {
    left = index == kShiftIndex ? key.scanCode != kRightShiftScanCode : !key.extended;
  } else {
    left = key.release ? leftDown_[index] : keyboard_->IsDown(sided.leftVk);
  }
  if (left) leftDown_[index] = !key.release;
  return left ? sided.leftCode : sided.rightCode;
}

// A release needs its press among the rows before the one the next command
// goes to; a release of the same key found first means the press is not
// there.
bool CSmartIn::HasUnmatchedPress(std::uint8_t code) const {
  const int from = insertMode_ ? list_->CurrentRow() - 1 : list_->RowCount() - 1;
  for (int row = from; row >= 0; --row) {
    const int opcode = list_->Row(row).opcode;
    if (opcode == code) return true;
    if (opcode == (code | kRelease)) return false;
  }
  return false;
}

// [SECTION] delays and commands --------------------------------------------

// The pause since the previous action, in whole ticks, onto the row of
// that action; the list splits it into delay pairs. False when the list
// is full and recording has ended.
bool CSmartIn::AddElapsedDelay() {
  const int tick = list_->TickLength();
  if (!withTiming_ || tick <= 0) return true;
  const Clock::Duration now = clock_->Now();
  const long long elapsed = (now - lastAction_).count();
  lastAction_ = now;
  if (firstActionPending_) {
    firstActionPending_ = false;
    return true;
  }
  const long long units = std::min<long long>(elapsed / tick, std::numeric_limits<int>::max());
  if (units <= 0) return true;
  return AddCommand(command_language::kDelay, int(units));
}

// Appends, or inserts before the current row, which stays the row before
// which the next command goes. False when the list is full.
bool CSmartIn::AddCommand(int opcode, int units) {
  const int result = insertMode_ ? list_->InsertCommand(list_->CurrentRow(), opcode, units)
                                 : list_->AppendCommand(opcode, units);
  if (result == CSkinLVCmdList::kFull) {
    StopForBufferFull();
    changed_();
    return false;
  }
  if (opcode != command_language::kDelay) list_->ScrollToRow(result);
  changed_();
  return true;
}

// The area goes off before the box shows: what the user does while the
// box is up must not be recorded.
void CSmartIn::StopForBufferFull() {
  recording_ = false;
  view_->EnableArea(false);
  view_->ShowBufferFull();
}
