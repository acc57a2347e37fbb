// Plays a macro's or script's bytes on a virtual clock, so that what the
// mouse will send can be seen (and checked) before the bytes are written.
//
// How the mouse spends its time is modelled on the editor's delay column:
// every command takes one tick, and each delay pair after it [0x01, n]
// waits n ticks more. A repeat block runs its count: the loop start arms
// a counter (once; re-entering it from elsewhere arms it again), the loop
// end jumps back while the counter lasts, to the body when its target is
// the loop start. Variables are bytes and wrap. Lock keys and the mouse's
// own buttons are the given input and do not change while playing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct SPlayInput {
  std::uint8_t locks = 0;    // bit 0 NumLock, bit 1 CapsLock, bit 2 ScrollLock
  std::uint8_t buttons = 0;  // bit 0 left .. bit 7 button 8, as a condition names them
};

struct SPlayLimits {
  int events = 10000;
  int ms = 60000;
};

enum class PlayAction {
  KeyPress,       // code: key code
  KeyRelease,     // code: key code
  ButtonPress,    // code: 0 left .. 5 left-right
  ButtonRelease,  // code: as ButtonPress
  WheelDown,
  WheelUp,
  Motion,    // x, y relative
  MoveTo,    // x, y absolute
  Consumer,  // code: usage
  ReleaseAll,
  Script,  // a script command that sends nothing; code: its sub
};

struct SPlayEvent {
  int ms = 0;
  int offset = 0;  // where the command starts
  PlayAction action = PlayAction::KeyPress;
  int code = 0;
  int x = 0;
  int y = 0;
  bool jumped = false;  // a jump command went to its target
  // A, B, C after the command; present for script commands.
  std::optional<std::array<std::uint8_t, 3>> variables;
};

enum class PlayStop { EndOfBytes, EndOfScript, EventLimit, TimeLimit };

// The first time the player found itself in a state it had been in before
// (same place, variables and repeat counters): from there it repeats the
// same steps forever.
struct SPlayCycle {
  int offset = 0;  // the jump that closes the cycle
  int startMs = 0;
  int lengthMs = 0;
  bool sends = false;  // anything is sent within the cycle
};

struct SPlayResult {
  std::vector<SPlayEvent> events;
  PlayStop stop = PlayStop::EndOfBytes;
  int endMs = 0;
  std::optional<SPlayCycle> cycle;
};

SPlayResult PlayMacro(std::span<const std::uint8_t> bytes, int tickMs, const SPlayInput& input = {},
                      const SPlayLimits& limits = {});
