// The readable text form of a macro or script: one command per line, in
// the command language's own terms, that reads back to the same bytes.
//
//   press [A]            key press (key names of the key table, or 0x32)
//   release [A]          key release
//   press left           mouse buttons: left right middle button4
//   release left         button5 left-right
//   wheel down / up      one wheel step
//   delay 72ms           one delay pair; "delay 6" counts delay units
//   loop 3               start of a repeat block
//   endloop L2           its end, jumping back to the loop's start
//   consumer 233         consumer-control usage
//   move -5 12           relative motion
//   moveto 100 200       absolute position
//   set A = B + 3        variable assignment
//   if A >= 7 goto L9    jump on a variable comparison
//   if input 0x81 0x01 goto L9   jump on the lock-key/button condition
//   goto L9              jump
//   release-all, nop, pause, end
//   raw 83 07            bytes that form no command (kept as they are)
//   L9:                  a label: the offset of the command after it
//
// Jump targets are labels or "@offset" for an offset where no command
// starts. Blank lines and lines starting with '#' are ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SMacroTextError {
  int line = 0;
  int column = 0;
  std::string message;
};

// The text of `bytes`. `tickMs` is the length of one delay unit; 0 writes
// delays in units.
std::string WriteMacroText(std::span<const std::uint8_t> bytes, int tickMs);

// The bytes of `text`, or empty with the line and column of the first
// error. Delays in ms must be whole units of `tickMs`.
std::optional<std::vector<std::uint8_t>> ReadMacroText(std::string_view text, int tickMs,
                                                       SMacroTextError& error);
