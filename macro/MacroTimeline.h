// The words of a played timeline, in the macro text form's own terms:
// "press [A]", "release left", "move -5 12", "set A = A + 1".
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "macro/MacroPlayer.h"

// What the event sends or does; a script command is read from `bytes`.
std::string EventText(const SPlayEvent& event, std::span<const std::uint8_t> bytes);

// "A=1 B=0 C=255"; empty for an event without variables.
std::string VariablesText(const SPlayEvent& event);

// "end of bytes", "end of script", "event limit", "time limit".
std::string StopText(PlayStop stop);
