#include "macro/MacroTimeline.h"

#include "macro/CommandLanguage.h"
#include "macro/MacroTextWords.h"

namespace cl = command_language;

namespace {

std::string Pressed(const SPlayEvent& event, const char* verb) {
  const bool button =
      event.action == PlayAction::ButtonPress || event.action == PlayAction::ButtonRelease;
  const int code = button ? event.code + macro_text::kFirstButton : event.code;
  return verb + macro_text::PressTarget(static_cast<std::uint8_t>(code));
}

std::string ScriptText(const SPlayEvent& event, std::span<const std::uint8_t> bytes) {
  const auto at = static_cast<std::size_t>(event.offset);
  const std::string jumped = event.jumped ? " (jumps)" : " (goes on)";
  switch (event.code) {
    case cl::kSubIfInput:
      return "if input" + jumped;
    case cl::kSubGoto:
      return "goto";
    case cl::kSubIfVariable:
      return "if " + macro_text::ComparisonText(bytes[at + 2], bytes[at + 3]).value_or("?") +
             jumped;
    case cl::kSubAssign:
      return "set " + macro_text::AssignmentText(bytes[at + 2], bytes[at + 3]).value_or("?");
    default:
      return "script";
  }
}

}  // namespace

std::string EventText(const SPlayEvent& event, std::span<const std::uint8_t> bytes) {
  switch (event.action) {
    case PlayAction::KeyPress:
    case PlayAction::ButtonPress:
      return Pressed(event, "press ");
    case PlayAction::KeyRelease:
    case PlayAction::ButtonRelease:
      return Pressed(event, "release ");
    case PlayAction::WheelDown:
      return "wheel down";
    case PlayAction::WheelUp:
      return "wheel up";
    case PlayAction::Motion:
      return "move " + std::to_string(event.x) + " " + std::to_string(event.y);
    case PlayAction::MoveTo:
      return "moveto " + std::to_string(event.x) + " " + std::to_string(event.y);
    case PlayAction::Consumer:
      return "consumer " + std::to_string(event.code);
    case PlayAction::ReleaseAll:
      return "release-all";
    case PlayAction::Script:
      return ScriptText(event, bytes);
  }
  return {};
}

std::string VariablesText(const SPlayEvent& event) {
  if (!event.variables) return {};
  const auto& v = *event.variables;
  return "A=" + std::to_string(v[0]) + " B=" + std::to_string(v[1]) + " C=" + std::to_string(v[2]);
}

std::string StopText(PlayStop stop) {
  switch (stop) {
    case PlayStop::EndOfBytes:
      return "end of bytes";
    case PlayStop::EndOfScript:
      return "end of script";
    case PlayStop::EventLimit:
      return "event limit";
    case PlayStop::TimeLimit:
      return "time limit";
  }
  return {};
}
