#include "macro/MacroPlayer.h"

#include <string>
#include <unordered_map>

#include "macro/CommandLanguage.h"
#include "macro/ScriptVariables.h"

namespace cl = command_language;

namespace {

constexpr int kReleaseAll = 0x00;
constexpr int kFirstKey = 0x04, kLastKey = 0x77;
constexpr int kFirstButton = 0x78, kLastButton = 0x7D;
constexpr int kWheelDown = 0x7E, kWheelUp = 0xFE;
constexpr int kReleaseBit = 0x80;
constexpr int kFirstButtonRelease = 0xF8, kLastButtonRelease = 0xFD;
constexpr int kEndOfScript = 0xFF;
constexpr int kAndBit = 0x80, kUpBit = 0x40, kLockBits = 0x07;

// The counter of one running repeat block.
struct SRepeat {
  int start;  // offset of its loop start
  int body;   // where a jump back to the loop start goes on
  int left;
};

class CPlayer {
 public:
  CPlayer(std::span<const std::uint8_t> bytes, int tickMs, const SPlayInput& input,
          const SPlayLimits& limits)
      : bytes_(bytes), tickMs_(tickMs), input_(input), limits_(limits) {}

  SPlayResult Run() {
    while (Step()) {
    }
    result_.endMs = Now();
    return std::move(result_);
  }

 private:
  int Now() const { return static_cast<int>(ticks_ * tickMs_); }
  int Byte(int at) const { return bytes_[static_cast<std::size_t>(at)]; }
  int Word(int at) const { return Byte(at) | (Byte(at + 1) << 8); }
  int Signed(int at) const {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Word(at)));
  }
  int Size() const { return static_cast<int>(bytes_.size()); }

  bool Stop(PlayStop why) {
    result_.stop = why;
    return false;
  }

  // Runs the command at the current offset; false once playing stops.
  bool Step() {
    if (static_cast<int>(result_.events.size()) >= limits_.events)
      return Stop(PlayStop::EventLimit);
    if (Now() >= limits_.ms) return Stop(PlayStop::TimeLimit);
    if (offset_ >= Size()) return Stop(PlayStop::EndOfBytes);
    const int op = Byte(offset_);
    if (op == kEndOfScript) return Stop(PlayStop::EndOfScript);
    if (op == cl::kScript && offset_ + 1 >= Size()) return Stop(PlayStop::EndOfBytes);
    const int sub = op == cl::kScript ? Byte(offset_ + 1) : 0;
    const int length = cl::CommandLength(op, sub);
    if (length == 0) {  // not a command: skipped as the editor skips it
      offset_ += 2;
      return true;
    }
    // A command cut off by the end of the bytes is not played.
    if (offset_ + length > Size()) return Stop(PlayStop::EndOfBytes);
    const int at = offset_;
    offset_ += length;
    if (op == cl::kDelay) {
      ticks_ += Byte(at + 1);
      return true;
    }
    commandMs_ = Now();
    ticks_ += 1;
    if (op == cl::kScript) return Script(at, sub);
    Command(at, op);
    return true;
  }

  void Send(int at, PlayAction action, int code = 0, int x = 0, int y = 0) {
    SPlayEvent event;
    event.ms = commandMs_;
    event.offset = at;
    event.action = action;
    event.code = code;
    event.x = x;
    event.y = y;
    result_.events.push_back(event);
  }

  void Command(int at, int op) {
    if (op == kReleaseAll) return Send(at, PlayAction::ReleaseAll);
    if (op == cl::kLoopStart) return LoopStart(at);
    if (op == cl::kLoopEnd) return LoopEnd(at);
    if (op == cl::kConsumer) return Send(at, PlayAction::Consumer, Word(at + 1));
    if (op == cl::kMotion) return Send(at, PlayAction::Motion, 0, Signed(at + 1), Signed(at + 3));
    if (op == kWheelDown) return Send(at, PlayAction::WheelDown);
    if (op == kWheelUp) return Send(at, PlayAction::WheelUp);
    if (op >= kFirstKey && op <= kLastKey) return Send(at, PlayAction::KeyPress, op);
    if (op >= kFirstButton && op <= kLastButton)
      return Send(at, PlayAction::ButtonPress, op - kFirstButton);
    if (op >= kFirstKey + kReleaseBit && op <= kLastKey + kReleaseBit)
      return Send(at, PlayAction::KeyRelease, op - kReleaseBit);
    if (op >= kFirstButtonRelease && op <= kLastButtonRelease)
      return Send(at, PlayAction::ButtonRelease, op - kFirstButtonRelease);
    // No operation and pause take their tick and send nothing.
  }

  // Arming a loop start again (a jump from elsewhere) drops its old
  // counter and those of the blocks inside it.
  void LoopStart(int at) {
    for (std::size_t i = 0; i < repeats_.size(); ++i) {
      if (repeats_[i].start == at) {
        repeats_.resize(i);
        break;
      }
    }
    int body = offset_;
    while (body + 1 < Size() && Byte(body) == cl::kDelay) body += 2;
    repeats_.push_back({at, body, Byte(at + 1) + 1});
  }

  // A loop end with no block running goes on after itself.
  void LoopEnd(int at) {
    if (repeats_.empty()) return;
    SRepeat& repeat = repeats_.back();
    if (--repeat.left == 0) {
      repeats_.pop_back();
      return;
    }
    const int target = Word(at + 1);
    JumpTo(at, target == repeat.start ? repeat.body : target);
  }

  bool InputHolds(int lockByte, int buttonByte) const {
    const bool up = lockByte & kUpBit;
    const int lockMask = lockByte & kLockBits;
    // Each condition present holds when its lock or button is on (down) or
    // off (up); AND over no conditions holds, OR over none does not.
    const int locks = (up ? ~input_.locks : input_.locks) & lockMask;
    const int buttons = (up ? ~input_.buttons : input_.buttons) & buttonByte;
    if (lockByte & kAndBit) return locks == lockMask && buttons == buttonByte;
    return locks != 0 || buttons != 0;
  }

  bool Script(int at, int sub) {
    bool jump = false;
    if (sub == cl::kSubAbsoluteMove) {
      Send(at, PlayAction::MoveTo, 0, Signed(at + 2), Signed(at + 4));
    } else {
      if (sub == cl::kSubIfInput) jump = InputHolds(Byte(at + 2), Byte(at + 3));
      if (sub == cl::kSubGoto) jump = true;
      if (sub == cl::kSubIfVariable)
        jump = ComparisonHolds(Byte(at + 2), static_cast<std::uint8_t>(Byte(at + 3)), variables_);
      if (sub == cl::kSubAssign)
        Assign(Byte(at + 2), static_cast<std::uint8_t>(Byte(at + 3)), variables_);
      Send(at, PlayAction::Script, sub);
    }
    result_.events.back().variables = variables_;
    result_.events.back().jumped = jump;
    if (jump) JumpTo(at, Word(at + cl::JumpOperandIndex(cl::kScript, sub) + 1));
    return true;
  }

  // Every jump taken notes the state it leads to; meeting a noted state
  // again means playing repeats itself from there on.
  void JumpTo(int at, int target) {
    offset_ = target;
    if (result_.cycle) return;
    std::string state = {char(target & 0xFF), char(target >> 8), char(variables_[0]),
                         char(variables_[1]), char(variables_[2])};
    for (const SRepeat& r : repeats_)
      state += {char(r.start & 0xFF), char(r.start >> 8), char(r.left)};
    const auto [seen, added] = seen_.try_emplace(std::move(state), Now(), result_.events.size());
    if (added) return;
    const std::size_t sentBefore = seen->second.second;
    bool sends = false;
    for (std::size_t i = sentBefore; i < result_.events.size(); ++i)
      sends = sends || result_.events[i].action != PlayAction::Script;
    result_.cycle = SPlayCycle{at, seen->second.first, Now() - seen->second.first, sends};
  }

  std::span<const std::uint8_t> bytes_;
  long long tickMs_;
  SPlayInput input_;
  SPlayLimits limits_;
  int offset_ = 0;
  long long ticks_ = 0;
  int commandMs_ = 0;  // when the command being played started
  ScriptVariables variables_{};
  std::vector<SRepeat> repeats_;
  SPlayResult result_;
  std::unordered_map<std::string, std::pair<int, std::size_t>> seen_;
};

}  // namespace

SPlayResult PlayMacro(std::span<const std::uint8_t> bytes, int tickMs, const SPlayInput& input,
                      const SPlayLimits& limits) {
  // Time must pass for the limits to end any play: no tick is shorter than 1 ms.
  return CPlayer(bytes, tickMs < 1 ? 1 : tickMs, input, limits).Run();
}
