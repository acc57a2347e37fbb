// The checker on small macros: each finding with its row and subject, in
// the order the user needs them (warnings first), and the time of a pass.
#include <gtest/gtest.h>

#include <string>

#include "macro/MacroChecker.h"
#include "macro/MacroText.h"
#include "tests/support/TestEdition.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
  SMacroTextError error;
  const auto bytes = ReadMacroText(text, 12, error);
  EXPECT_TRUE(bytes) << text << ": " << error.message;
  return bytes.value_or(std::vector<std::uint8_t>{});
}

// "row 1: [LShift] is still held when the macro ends. | pass 36".
std::string Findings(const std::string& macro, bool macroArea = false, SPlayLimits limits = {}) {
  const SMacroCheck check = CheckMacro(Bytes(macro), {.macroArea = macroArea, .limits = limits});
  std::string text;
  for (const SMacroFinding& f : check.findings)
    text += "row " + std::to_string(f.row) + ": " + FindingText(f) + " | ";
  return text + (check.passMs ? "pass " + std::to_string(*check.passMs) : "no end");
}

TEST(MacroChecker, FindsWhatGoesWrong) {
  struct Case {
    const char* macro;
    bool macroArea;
    const char* findings;
  };
  const Case cases[] = {
      {"press [A]\ndelay 60ms\nrelease-all", false, "pass 84"},
      {"press [LShift]\npress [A]\nrelease [A]", false,
       "row 1: [LShift] is still held when the macro ends. | pass 36"},
      {"press left\nend\nrelease left", false,
       "row 1: left is still held when the macro ends. | "
       "row 3: 1 row(s) from here can never be reached. | pass 12"},
      {"L1:\npress [A]\ngoto L1", false,
       "row 2: This jump repeats the same steps forever. | "
       "row 1: [A] is still held when the macro ends. | no end"},
      {"press [A]\nrelease [A]\nL3:\ngoto L3", false,
       "row 3: This jump loops forever without sending anything: the mouse stays busy. | no end"},
      {"goto @3\nnop", false,
       "row 1: The jump goes to offset 3, where no command starts. | "
       "row 2: 1 row(s) from here can never be reached. | pass 36"},
      {"goto @40\npress [A]\nrelease [A]\nL4:\ngoto L4", false,
       "row 1: The jump goes to offset 40, past the end. | "
       "row 2: 3 row(s) from here can never be reached. | pass 12"},
      {"goto @4", false, "pass 12"},  // to the very end: playing ends
      // Into the middle of a motion whose bytes press [A]: the motion's row.
      {"goto @6\nmove 1024 32639", false,
       "row 2: [A] is still held when the macro ends. | "
       "row 1: The jump goes to offset 6, where no command starts. | "
       "row 2: 1 row(s) from here can never be reached. | pass 48"},
      {"moveto 5 5\nset A = 1", true,
       "row 1: A script command in a macro: only scripts run script commands. | "
       "row 2: A script command in a macro: only scripts run script commands. | pass 24"},
      {"moveto 5 5\nset A = 1", false, "pass 24"},
      {"release [A]\nrelease-all\nrelease left\nL4:\nrelease left\nset A = A + 1\nif A < 2 goto L4",
       false,
       "row 1: [A] is released without being pressed before. | "
       "row 3: left is released without being pressed before. | "
       "row 4: left is released without being pressed before. | pass 108"},
  };
  for (const Case& c : cases) EXPECT_EQ(Findings(c.macro, c.macroArea), c.findings) << c.macro;
}

TEST(MacroChecker, APlayThatOutlastsItsLimitHasNoEnd) {
  EXPECT_EQ(Findings("L1:\nset A = A + 1\nif A != 0 goto L1", false, {.events = 100}),
            "row 2: Playing has not ended after 1.2 s. | no end");
}

TEST(MacroChecker, EveryEditionSaysItWithTheSubject) {
  const SMacroFinding held{FindingKind::HeldAtEnd, 0, 1, "[LShift]"};
  for (EditionId edition : kAllEditions) {
    ScopedEdition scoped(edition);
    for (int kind = 0; kind <= static_cast<int>(FindingKind::Unreachable); ++kind) {
      const SMacroFinding f{static_cast<FindingKind>(kind), 0, 1, "#subject#"};
      const bool hasSubject = FindingText(f).find("#subject#") != std::string::npos;
      const std::wstring text = FindingEditionText(f);
      EXPECT_EQ(text.find(L"#subject#") != std::wstring::npos, hasSubject) << kind;
      EXPECT_EQ(text.find(L"%s"), std::wstring::npos) << kind;
    }
    EXPECT_NE(FindingEditionText(held).find(L"[LShift]"), std::wstring::npos);
  }
}

}  // namespace
