#include "macro/MacroChecker.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "editions/Edition.h"
#include "macro/CommandLanguage.h"
#include "macro/CommandWalk.h"
#include "macro/MacroTextWords.h"

namespace cl = command_language;

namespace {

constexpr int kEndOfScript = 0xFF;

int Word(std::span<const std::uint8_t> bytes, int at) {
  return bytes[static_cast<std::size_t>(at)] | (bytes[static_cast<std::size_t>(at) + 1] << 8);
}

// The stored target of a jump command; none for other commands and cut ones.
std::optional<int> TargetOf(std::span<const std::uint8_t> bytes, const SWalkedCommand& c) {
  const int index = cl::JumpOperandIndex(c.op, c.sub);
  if (index < 0 || c.offset + c.length > static_cast<int>(bytes.size())) return std::nullopt;
  return Word(bytes, c.offset + 1 + index);
}

bool FallsThrough(const SWalkedCommand& c) {
  return c.op != kEndOfScript && !(c.op == cl::kScript && c.sub == cl::kSubGoto);
}

class CChecker {
 public:
  CChecker(std::span<const std::uint8_t> bytes, const SMacroCheckInput& check)
      : bytes_(bytes), check_(check), commands_(bytes) {}

  SMacroCheck Run() {
    const SPlayResult played = PlayMacro(bytes_, check_.tickMs, check_.input, check_.limits);
    Loops(played);
    Presses(played);
    Jumps();
    if (check_.macroArea) ScriptCommands();
    Unreached();
    std::stable_sort(result_.findings.begin(), result_.findings.end(),
                     [](const SMacroFinding& a, const SMacroFinding& b) {
                       return IsInformational(a.kind) < IsInformational(b.kind);
                     });
    if (played.stop == PlayStop::EndOfBytes || played.stop == PlayStop::EndOfScript)
      result_.passMs = played.endMs;
    return std::move(result_);
  }

 private:
  void Add(FindingKind kind, int offset, std::string subject = {}) {
    result_.findings.push_back({kind, offset, commands_.RowAt(offset), std::move(subject)});
  }

  void Loops(const SPlayResult& played) {
    if (played.cycle) {
      Add(played.cycle->sends ? FindingKind::EndlessLoop : FindingKind::BusyLoop,
          played.cycle->offset);
    } else if (played.stop == PlayStop::EventLimit || played.stop == PlayStop::TimeLimit) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.1f s", played.endMs / 1000.0);
      Add(FindingKind::NoEnd, played.events.empty() ? 0 : played.events.back().offset, seconds);
    }
  }

  // Keys and buttons by their press code, with where each was pressed.
  void Presses(const SPlayResult& played) {
    std::map<int, int> held;
    std::map<int, bool> reported;
    for (const SPlayEvent& e : played.events) {
      const bool key = e.action == PlayAction::KeyPress || e.action == PlayAction::KeyRelease;
      const int code = key ? e.code : e.code + macro_text::kFirstButton;
      if (e.action == PlayAction::ReleaseAll) held.clear();
      if (e.action == PlayAction::KeyPress || e.action == PlayAction::ButtonPress)
        held[code] = e.offset;
      if (e.action != PlayAction::KeyRelease && e.action != PlayAction::ButtonRelease) continue;
      if (held.erase(code) == 0 && !reported[e.offset]) {
        reported[e.offset] = true;
        Add(FindingKind::ReleaseWithoutPress, e.offset, Name(code));
      }
    }
    for (const auto& [code, offset] : held) Add(FindingKind::HeldAtEnd, offset, Name(code));
  }

  static std::string Name(int pressCode) {
    return macro_text::PressTarget(static_cast<std::uint8_t>(pressCode));
  }

  // A jump to the very end ends playing, as running off the end does.
  void Jumps() {
    for (const SWalkedCommand& c : commands_.All()) {
      const std::optional<int> target = TargetOf(bytes_, c);
      if (!target || *target == commands_.Size()) continue;
      if (*target > commands_.Size())
        Add(FindingKind::JumpPastEnd, c.offset, std::to_string(*target));
      else if (!commands_.IsRowStart(*target))
        Add(FindingKind::JumpInsideCommand, c.offset, std::to_string(*target));
    }
  }

  void ScriptCommands() {
    for (const SWalkedCommand& c : commands_.All())
      if (c.op == cl::kScript && CCommandWalk::IsRow(c)) Add(FindingKind::ScriptInMacro, c.offset);
  }

  // Rows no path reaches, whatever the input and the variables: every
  // branch is taken both ways. Each unbroken stretch is one finding.
  void Unreached() {
    const std::vector<SWalkedCommand>& all = commands_.All();
    std::vector<bool> reached(all.size(), false);
    std::vector<std::size_t> todo = {0};
    while (!todo.empty() && !all.empty()) {
      const std::size_t i = todo.back();
      todo.pop_back();
      if (i >= all.size() || reached[i]) continue;
      reached[i] = true;
      if (FallsThrough(all[i])) todo.push_back(i + 1);
      if (const std::optional<int> target = TargetOf(bytes_, all[i])) {
        if (const SWalkedCommand* c = commands_.StartingAt(*target))
          todo.push_back(static_cast<std::size_t>(c - all.data()));
      }
    }
    for (std::size_t i = 0; i < all.size();) {
      if (reached[i] || !CCommandWalk::IsRow(all[i])) {
        ++i;
        continue;
      }
      const std::size_t first = i;
      int rows = 0;
      for (; i < all.size() && !reached[i]; ++i) rows += CCommandWalk::IsRow(all[i]) ? 1 : 0;
      Add(FindingKind::Unreachable, all[first].offset, std::to_string(rows));
    }
  }

  std::span<const std::uint8_t> bytes_;
  SMacroCheckInput check_;
  CCommandWalk commands_;
  SMacroCheck result_;
};

struct SFindingTexts {
  FindingKind kind;
  TextId id;
  const char* english;
};

constexpr SFindingTexts kTexts[] = {
    {FindingKind::HeldAtEnd, IDS_CHECK_HELD_AT_END, "%s is still held when the macro ends."},
    {FindingKind::BusyLoop, IDS_CHECK_BUSY_LOOP,
     "This jump loops forever without sending anything: the mouse stays busy."},
    {FindingKind::EndlessLoop, IDS_CHECK_ENDLESS_LOOP, "This jump repeats the same steps forever."},
    {FindingKind::NoEnd, IDS_CHECK_NO_END, "Playing has not ended after %s."},
    {FindingKind::JumpInsideCommand, IDS_CHECK_JUMP_INSIDE,
     "The jump goes to offset %s, where no command starts."},
    {FindingKind::JumpPastEnd, IDS_CHECK_JUMP_PAST_END,
     "The jump goes to offset %s, past the end."},
    {FindingKind::ScriptInMacro, IDS_CHECK_SCRIPT_IN_MACRO,
     "A script command in a macro: only scripts run script commands."},
    {FindingKind::ReleaseWithoutPress, IDS_CHECK_RELEASE_WITHOUT_PRESS,
     "%s is released without being pressed before."},
    {FindingKind::Unreachable, IDS_CHECK_UNREACHABLE, "%s row(s) from here can never be reached."},
};

const SFindingTexts& TextsOf(FindingKind kind) {
  return *std::find_if(std::begin(kTexts), std::end(kTexts),
                       [kind](const SFindingTexts& t) { return t.kind == kind; });
}

template <typename Char>
std::basic_string<Char> WithSubject(std::basic_string<Char> text, const std::string& subject) {
  const std::basic_string<Char> mark = {Char('%'), Char('s')};
  const std::size_t at = text.find(mark);
  if (at != std::basic_string<Char>::npos)
    text.replace(at, mark.size(), std::basic_string<Char>(subject.begin(), subject.end()));
  return text;
}

}  // namespace

SMacroCheck CheckMacro(std::span<const std::uint8_t> bytes, const SMacroCheckInput& check) {
  return CChecker(bytes, check).Run();
}

bool IsInformational(FindingKind kind) {
  return kind == FindingKind::ReleaseWithoutPress || kind == FindingKind::Unreachable;
}

std::string FindingText(const SMacroFinding& finding) {
  return WithSubject<char>(TextsOf(finding.kind).english, finding.subject);
}

TextId FindingTextId(FindingKind kind) { return TextsOf(kind).id; }

std::wstring FindingEditionText(const SMacroFinding& finding) {
  return WithSubject<wchar_t>(Text(FindingTextId(finding.kind)), finding.subject);
}
