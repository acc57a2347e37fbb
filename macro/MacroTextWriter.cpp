// The writer of the macro text form: the bytes cut into commands as the
// decoder cuts them, each written in the words the reader takes back; a
// command the words cannot carry exactly is written as raw bytes.
#include <cstdio>
#include <map>

#include "macro/CommandLanguage.h"
#include "macro/MacroText.h"
#include "macro/MacroTextWords.h"

namespace cl = command_language;
using namespace macro_text;

namespace {

struct SCommand {
  std::size_t offset;
  std::span<const std::uint8_t> bytes;
  std::string text;
  std::optional<int> target;  // a jump's target offset
};

int Word(std::span<const std::uint8_t> c, std::size_t i) { return c[i] | (c[i + 1] << 8); }
int Signed(std::span<const std::uint8_t> c, std::size_t i) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(Word(c, i)));
}

std::string Raw(std::span<const std::uint8_t> bytes) {
  std::string text = "raw";
  for (std::uint8_t b : bytes) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", unsigned{b});
    text += hex;
  }
  return text;
}

// Bytes of the command at `offset`: as the language says, 2 for an 0x83
// with a sub outside the language, and what is left when it is cut short.
std::size_t CommandSize(std::span<const std::uint8_t> bytes, std::size_t offset) {
  const int op = bytes[offset];
  const std::size_t left = bytes.size() - offset;
  if (op == cl::kScript && left < 2) return left;
  const int length = cl::CommandLength(op, op == cl::kScript ? bytes[offset + 1] : 0);
  const std::size_t size = length == 0 ? 2 : static_cast<std::size_t>(length);
  return std::min(size, left);
}

std::string Press(std::uint8_t op) {
  const bool release = op & kReleaseBit;
  const auto press = static_cast<std::uint8_t>(op & ~kReleaseBit);
  const std::string target = PressTarget(press);
  if (PressCodeOf(target) != press) return {};
  return (release ? "release " : "press ") + target;
}

std::string Delay(int units, int tickMs) {
  return tickMs > 0 ? "delay " + std::to_string(units * tickMs) + "ms"
                    : "delay " + std::to_string(units);
}

// The text of a whole command; empty when only raw bytes can carry it.
std::string ScriptText(std::span<const std::uint8_t> c, std::optional<int>& target) {
  switch (c[1]) {
    case cl::kSubAbsoluteMove:
      return "moveto " + std::to_string(Signed(c, 2)) + " " + std::to_string(Signed(c, 4));
    case cl::kSubIfInput: {
      char text[40];
      std::snprintf(text, sizeof text, "if input 0x%02X 0x%02X goto", unsigned{c[2]},
                    unsigned{c[3]});
      target = Word(c, 4);
      return text;
    }
    case cl::kSubGoto:
      target = Word(c, 2);
      return "goto";
    case cl::kSubIfVariable: {
      const auto comparison = ComparisonText(c[2], c[3]);
      if (!comparison) return {};
      target = Word(c, 4);
      return "if " + *comparison + " goto";
    }
    case cl::kSubAssign: {
      const auto assignment = AssignmentText(c[2], c[3]);
      return assignment ? "set " + *assignment : std::string();
    }
    default:
      return {};
  }
}

std::string CommandText(std::span<const std::uint8_t> c, int tickMs, std::optional<int>& target) {
  const int op = c[0];
  switch (op) {
    case 0x00:
      return "release-all";
    case cl::kDelay:
      return Delay(c[1], tickMs);
    case cl::kLoopStart:
      return c[2] == 0 ? "loop " + std::to_string(c[1] + 1) : std::string();
    case cl::kConsumer:
      return "consumer " + std::to_string(Word(c, 1));
    case 0x7E:
      return "wheel down";
    case 0xFE:
      return "wheel up";
    case 0x7F:
      return "nop";
    case cl::kMotion:
      return "move " + std::to_string(Signed(c, 1)) + " " + std::to_string(Signed(c, 3));
    case 0x81:
      return "pause";
    case cl::kLoopEnd:
      target = Word(c, 1);
      return "endloop";
    case cl::kScript:
      return ScriptText(c, target);
    case 0xFF:
      return "end";
    default:
      return Press(static_cast<std::uint8_t>(op));
  }
}

std::vector<SCommand> Commands(std::span<const std::uint8_t> bytes, int tickMs) {
  std::vector<SCommand> commands;
  for (std::size_t offset = 0; offset < bytes.size();) {
    const std::size_t size = CommandSize(bytes, offset);
    SCommand command{offset, bytes.subspan(offset, size), {}, {}};
    const bool whole =
        size == static_cast<std::size_t>(std::max(
                    1, cl::CommandLength(bytes[offset], size > 1 ? bytes[offset + 1] : 0)));
    if (whole) command.text = CommandText(command.bytes, tickMs, command.target);
    if (command.text.empty()) {
      command.text = Raw(command.bytes);
      command.target.reset();
    }
    commands.push_back(std::move(command));
    offset += size;
  }
  return commands;
}

}  // namespace

std::string WriteMacroText(std::span<const std::uint8_t> bytes, int tickMs) {
  const std::vector<SCommand> commands = Commands(bytes, tickMs);
  std::map<std::size_t, std::string> labels;  // offset -> label of the command there
  for (std::size_t i = 0; i < commands.size(); ++i)
    labels[commands[i].offset] = "L" + std::to_string(i + 1);
  std::map<std::size_t, bool> targeted;
  for (const SCommand& c : commands)
    if (c.target) targeted[static_cast<std::size_t>(*c.target)] = true;
  std::string text;
  for (const SCommand& c : commands) {
    if (targeted.count(c.offset)) text += labels[c.offset] + ":\n";
    text += c.text;
    if (c.target) {
      const auto label = labels.find(static_cast<std::size_t>(*c.target));
      text += " " + (label != labels.end() ? label->second : "@" + std::to_string(*c.target));
    }
    text += "\n";
  }
  return text;
}
