// The macro recorder: while recording, each key press and release, mouse
// button action and wheel step that reaches the editor's recording area
// becomes a command of the command list, appended or inserted at the
// list's current row, optionally after a delay that reproduces the pause
// since the previous action. This is the logic; the area's window turns
// its input messages into these calls.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <utility>

#include "editor/SmartInView.h"
#include "macro/KeyboardState.h"
#include "macro/SkinLVCmdListEx.h"
#include "platform/Clock.h"

class CSmartIn {
 public:
  // One key message as the area received it.
  struct KeyMessage {
    int vk = 0;
    bool release = false;
    // The key was already down: a press that only repeats.
    bool repeat = false;
    // The keyboard's scan code, 0 when the message carries none; with the
    // extended flag it tells the left from the right modifier.
    int scanCode = 0;
    bool extended = false;
  };

  static constexpr std::uint8_t kLeftDown = 0x78;
  static constexpr std::uint8_t kRightDown = 0x79;
  static constexpr std::uint8_t kMiddleDown = 0x7A;
  static constexpr std::uint8_t kButton4Down = 0x7B;
  static constexpr std::uint8_t kButton5Down = 0x7C;
  static constexpr std::uint8_t kWheelDown = 0x7E;
  static constexpr std::uint8_t kWheelUp = 0xFE;
  static constexpr std::uint8_t kRelease = 0x80;
  static constexpr int kWheelNotch = 120;

  struct Ports {
    SmartInView& view;
    const Clock& clock;
    const KeyboardState& keyboard;
  };
  explicit CSmartIn(const Ports& ports);

  // Starts recording into `list` (may be null: nothing is recorded) with
  // the two options, or stops. The list must outlive the recording.
  void SetRecording(bool enable, CSkinLVCmdListEx* list, bool withTiming, bool insertMode);
  // Called after every change the recorder makes, and when recording starts
  // or ends because the list is full.
  void SetChangeCallback(std::function<void()> callback) { changed_ = std::move(callback); }

  void AddKeyEvent(const KeyMessage& key);
  // A mouse button command (no parameters).
  void AddMouseEvent(std::uint8_t opcode);
  // A wheel message: one step per notch of delta, forward positive; the
  // rest of a notch waits for the next message.
  void AddWheelEvent(int delta);

  bool Recording() const { return recording_; }
  bool InsertMode() const { return insertMode_; }
  bool InsertSuspended() const { return insertSuspended_; }

 private:
  void Prepare(bool withTiming, bool insertMode);
  void Stop();
  bool HeldSinceStart(const KeyMessage& key);
  std::uint8_t RecorderKeyCode(const KeyMessage& key);
  std::uint8_t SidedCode(int index, const KeyMessage& key);
  bool HasUnmatchedPress(std::uint8_t code) const;
  bool AddElapsedDelay();
  bool AddCommand(int opcode, int units);
  void StopForBufferFull();
  void ClearHotRowSelection();

  SmartInView* view_;
  const Clock* clock_;
  const KeyboardState* keyboard_;
  std::function<void()> changed_ = [] {};
  CSkinLVCmdListEx* list_ = nullptr;
  bool recording_ = false;
  bool withTiming_ = false;
  bool insertMode_ = false;
  bool insertSuspended_ = false;
  bool firstActionPending_ = false;
  Clock::Duration lastAction_{0};
  int wheelRest_ = 0;
  // Whether the left Shift, Control or Alt key is down as far as this
  // recorder saw, for releases whose message does not say the side.
  bool leftDown_[3] = {};
  // Keys held when the recording began: the Enter or Space that pressed
  // the record button is no input of the recording.
  std::bitset<256> heldAtStart_;
};
