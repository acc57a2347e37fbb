// Every transfer to the mouse cut off after each of its writes in turn (the
// virtual mouse stops answering, as when the program is killed or the mouse
// pulled out): what every button, macro and script of the mouse is left as,
// and what finishing or undoing the write from its journal makes of it at
// the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/FormIds.h"
#include "app/WriteJournalFile.h"
#include "config/ButtonFunction.h"
#include "config/ProfileFile.h"
#include "config/RegisterMap.h"
#include "config/ScriptMap.h"
#include "config/UploadArea.h"
#include "config/WriteJournal.h"
#include "config/WriteOrder.h"
#include "editions/Edition.h"
#include "tests/support/MainFormRig.h"
#include "tests/support/TestEdition.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// --- what a unit is left as ---------------------------------------------------

// A button, macro or script as the mouse would play it: its switch (code
// or length) first, then what that switch makes count. Empty: switched off.
using UnitState = std::optional<Bytes>;

struct Unit {
  std::string name;
  std::function<UnitState(const RegisterImage&)> state;
  // A script's stretch of old or new bytes while its two-byte length
  // changes: the same header as `whole`, a length not above it, its bytes.
  bool allowsShorter = false;
};

std::uint8_t At(const RegisterImage& image, int reg) { return image[static_cast<std::size_t>(reg)]; }

UnitState AreaState(const RegisterImage& image, const UploadArea& area) {
  int length = At(image, area.lengthLow);
  if (area.lengthHigh >= 0) length += 256 * At(image, area.lengthHigh);
  if (length == 0) return std::nullopt;
  length = std::min(length, area.capacity + 1);  // beyond the capacity: never equal to a good one
  Bytes state{static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8),
              At(image, area.mode), At(image, area.delayUnits)};
  for (int i = 0; i < length && i < area.capacity; ++i) state.push_back(At(image, area.dataStart + i));
  return state;
}

std::vector<Unit> AllUnits() {
  std::vector<Unit> units;
  for (int p = 1; p <= 3; ++p) {
    for (int g = 0; g < kButtonGroupCount; ++g) {
      units.push_back({"button " + std::to_string(p) + "." + std::to_string(g),
                       [p, g](const RegisterImage& image) -> UnitState {
                         const std::uint8_t code = At(image, FunctionCodeRegister(p, g));
                         if (code == 0) return std::nullopt;
                         Bytes state{code};
                         for (int i = 0; i < kButtonParameterCount; ++i)
                           state.push_back(At(image, ParameterRegister(p, g, i)));
                         return state;
                       }});
    }
  }
  for (int m = 0; m < kMacroCount; ++m)
    units.push_back({"macro " + std::to_string(m),
                     [m](const RegisterImage& image) { return AreaState(image, *MacroArea(m)); }});
  for (int s = 0; s < kScriptCount; ++s)
    units.push_back({"script " + std::to_string(s),
                     [s](const RegisterImage& image) { return AreaState(image, *ScriptArea(s)); },
                     true});
  return units;
}

int LengthOf(const Bytes& state) { return state[0] + 256 * state[1]; }

// `part` is `whole` played for a shorter length.
bool IsShorterStretchOf(const Bytes& part, const Bytes& whole) {
  const int length = LengthOf(part);
  return length <= LengthOf(whole) && part[2] == whole[2] && part[3] == whole[3] &&
         std::equal(part.begin() + 4, part.end(), whole.begin() + 4);
}

void ExpectEachUnitOldNewOrOff(const RegisterImage& now, const RegisterImage& before,
                               const RegisterImage& after) {
  for (const Unit& unit : AllUnits()) {
    const UnitState state = unit.state(now);
    if (!state || state == unit.state(before) || state == unit.state(after)) continue;
    const bool shorter = unit.allowsShorter &&
                         ((unit.state(before) && IsShorterStretchOf(*state, *unit.state(before))) ||
                          (unit.state(after) && IsShorterStretchOf(*state, *unit.state(after))));
    EXPECT_TRUE(shorter) << unit.name << " is neither as it was, as it was to become, nor off";
  }
}

// --- the transfers ------------------------------------------------------------

Bytes Counting(int count, int first) {
  Bytes bytes;
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(first + i));
  return bytes;
}

void PutMacro(VirtualMirel& mouse, int base, const Bytes& bytes) {
  mouse.SetRegister(base, static_cast<std::uint8_t>(bytes.size()));
  mouse.SetRegister(base + 1, 0x50);
  mouse.SetRegister(base + 2, 1);
  for (std::size_t i = 0; i < bytes.size(); ++i) mouse.SetRegister(base + 3 + int(i), bytes[i]);
}

void PutScript(VirtualMirel& mouse, int s, const Bytes& bytes) {
  const ScriptRegisters& r = kScripts[static_cast<std::size_t>(s)];
  const int length = static_cast<int>(bytes.size());
  mouse.SetRegister(r.lengthLow, static_cast<std::uint8_t>(length & 0xFF));
  mouse.SetRegister(r.lengthHigh, static_cast<std::uint8_t>(length >> 8));
  for (int i = 0; i < length; ++i) mouse.SetRegister(r.dataStart + i, bytes[std::size_t(i)]);
}

// Profiles 1 and 2 with key combinations on their buttons, a macro each,
// button 2 of profile 1 on script 4 (300 bytes).
void PrepareMouse(VirtualMirel& mouse) {
  for (int p = 1; p <= 2; ++p) {
    for (int g = 0; g < 4; ++g) {
      mouse.SetRegister(FunctionCodeRegister(p, g), 2);
      for (int i = 0; i < 4; ++i)
        mouse.SetRegister(ParameterRegister(p, g, i), static_cast<std::uint8_t>(0x04 + g + i));
    }
    PutMacro(mouse, MacroBlockBase(p), Counting(6, 0x10 * p));
  }
  mouse.SetRegister(FunctionCodeRegister(1, 2), 11);
  PutScript(mouse, 4, Counting(300, 0xA0));
}

// Every button of a profile on another function: mouse buttons with their
// bit, and one more a key combination with other keys.
void ChangeButtons(CIcGM06Vx& cache, int profile) {
  for (int g = 0; g < kButtonGroupCount; ++g) {
    cache.SetCachedValue(FunctionCodeRegister(profile, g), 1);
    cache.SetCachedValue(ParameterRegister(profile, g, 0), 1 << g);
    for (int i = 1; i < 4; ++i) cache.SetCachedValue(ParameterRegister(profile, g, i), 0);
  }
  cache.SetCachedValue(FunctionCodeRegister(profile, 3), 2);
  for (int i = 0; i < 4; ++i) cache.SetCachedValue(ParameterRegister(profile, 3, i), 0x20 + i);
}

// A script editor that stores `bytes`, and the confirmation after it.
TestFormView::ScriptedEditor Storing(TestFormView& view, Bytes bytes) {
  return [&view, bytes](const FormView::EditorHandOver& h) {
    const int units = h.registers->Value(h.delayUnitRegister);
    EXPECT_EQ(h.store({units, 0x60, bytes}), 1);
    view.boxAnswers.push_back(1);
    return 1;
  };
}

// Profile 1 of a mouse with other buttons, macros and a shorter script 4.
const Bytes& ImportedFile() {
  static const Bytes file = [] {
    FormRig source;
    PrepareMouse(source.mouse);
    PutMacro(source.mouse, MacroBlockBase(1), Counting(90, 0x70));
    PutMacro(source.mouse, MacroBlockBase(1) + kMacroAreaSize, Counting(3, 0x33));
    PutScript(source.mouse, 4, Counting(40, 0x01));
    source.mouse.SetRegister(FunctionCodeRegister(1, 0), 3);
    source.mouse.SetRegister(ParameterRegister(1, 0, 0), 0xE9);
    source.Load(1);
    EXPECT_EQ(source.form.ReadProfileForExport(), 1);
    return source.FileOf(1);
  }();
  return file;
}

struct TransferCase {
  const char* name;
  int profile;
  std::function<void(FormRig&)> run;
  // Writes after the journalled ones: the done button makes the profile
  // active with one register of its own (an apply journals it).
  int unjournalledWrites = 0;
  // After a failed write the page shows what the mouse holds. The done
  // button's save closes the program; an editor's write-back keeps the
  // edit to write again.
  bool showsMouseAfterFailure = true;
};

void PrintTo(const TransferCase& c, std::ostream* out) { *out << c.name; }

const TransferCase kTransfers[] = {
    {"apply behind the box", 1,
     [](FormRig& rig) {
       ChangeButtons(rig.form.Protocol(), 1);
       rig.form.ApplyProfile();
     }},
    {"apply at once", 2,
     [](FormRig& rig) {
       CIcGM06Vx& cache = rig.form.Protocol();
       cache.SetCachedValue(FunctionCodeRegister(2, 1), 1);
       cache.SetCachedValue(ParameterRegister(2, 1, 0), 0x04);
       cache.SetCachedValue(ParameterRegister(2, 1, 1), 0);
       cache.SetCachedValue(ParameterRegister(2, 0, 2), 0x29);  // one register: as it comes
       rig.form.ApplyProfile();
     }},
    {"save on done", 1,
     [](FormRig& rig) {
       ChangeButtons(rig.form.Protocol(), 2);
       ChangeButtons(rig.form.Protocol(), 3);
       rig.form.SetUnsaved(1, true);
       rig.view.boxAnswers.push_back(1);
       rig.form.OnDone();
     },
     1, false},
    {"factory restore", 1,
     [](FormRig& rig) {
       rig.view.boxAnswers.push_back(1);
       rig.form.RestoreFactoryProfile();
     }},
    {"import", 2,
     [](FormRig& rig) {
       ASSERT_EQ(rig.form.ApplyProfileFile(ImportedFile()), 1);
       rig.form.WriteImportedProfile();
     }},
    {"macro write-back", 1,
     [](FormRig& rig) {
       rig.view.editors.push_back(Storing(rig.view, Counting(20, 0x90)));
       rig.form.OnMacroButton(form_id::kGroupMacro + 1);
     },
     0, false},
    {"script write-back with a shorter length", 1,
     [](FormRig& rig) {
       rig.view.editors.push_back(Storing(rig.view, Counting(40, 0x01)));
       rig.form.OnScriptButton(form_id::kGroupScript + 2);
     },
     0, false},
};

int RegisterWrites(const VirtualMirel& mouse) {
  int writes = 0;
  for (const auto& report : mouse.ReceivedReports())
    if (report.size() > 4 && report[1] == 0xDE) ++writes;
  return writes;
}

// A rig on the prepared mouse, loaded on the case's profile.
struct LoadedRig : FormRig {
  explicit LoadedRig(const TransferCase& c) {
    PrepareMouse(mouse);
    Load(c.profile);
  }
  std::wstring JournalPath() const {
    return form.Folders().DataFolder() + L"\\" + CWriteJournalFile::kFileName;
  }
};

// What one transfer does to the prepared mouse when nothing cuts it off.
struct FullRun {
  RegisterImage before;
  RegisterImage after;
  int writes;
};

FullRun RunWhole(const TransferCase& c) {
  LoadedRig rig(c);
  FullRun run{rig.mouse.Registers(), {}, 0};
  c.run(rig);
  run.after = rig.mouse.Registers();
  run.writes = RegisterWrites(rig.mouse);
  EXPECT_FALSE(rig.files.FileExists(rig.JournalPath())) << "a finished write leaves no journal";
  return run;
}

class InterruptedWriteScenario : public ::testing::TestWithParam<TransferCase> {
 protected:
  ScopedEdition edition{EditionId::TraditionalChinese};
};

TEST_P(InterruptedWriteScenario, EveryStopLeavesEachUnitOldNewOrOff) {
  const TransferCase& c = GetParam();
  const FullRun whole = RunWhole(c);
  ASSERT_GT(whole.writes, 0);
  for (int stop = 0; stop < whole.writes; ++stop) {
    SCOPED_TRACE(stop);
    LoadedRig rig(c);
    rig.mouse.SetFault("stop-after-writes", stop);
    c.run(rig);
    ExpectEachUnitOldNewOrOff(rig.mouse.Registers(), whole.before, whole.after);
    const bool journalled = stop < whole.writes - c.unjournalledWrites;
    EXPECT_EQ(rig.files.FileExists(rig.JournalPath()), journalled);
    if (HasFailure()) return;
  }
}

// The mouse as a stopped transfer left it, and its journal, met by a new
// start of the program that answers the offer with `answer`.
struct Restart : FormRig {
  Restart(const FormRig& stopped, int answer) {
    for (int r = 0; r < kRegisterCount; ++r) mouse.SetRegister(r, stopped.mouse.Register(r));
    files = stopped.files;
    view.questionAnswers.push_back(answer);
    form.OnInitDialog();
    view.RunTransfers();
  }
};

// Stop points spread over a transfer's journalled writes, the first and
// the last among them.
std::vector<int> StopPoints(int journalled) {
  std::vector<int> stops;
  for (int stop = 0; stop < journalled - 1; stop += std::max(1, journalled / 10)) stops.push_back(stop);
  stops.push_back(journalled - 1);
  return stops;
}

// Finishing makes every unit what it was to become; undoing gives every
// unit back as it was, since the program knew, or read before the write,
// every old value an undo needs: the question names no unit to be switched
// off. Either way the journal is gone and the offer was made once, in the
// edition's words; a later answer leaves mouse and journal alone.
TEST_P(InterruptedWriteScenario, JournalFinishesOrUndoesTheCutOffWrite) {
  const TransferCase& c = GetParam();
  const FullRun whole = RunWhole(c);
  for (int stop : StopPoints(whole.writes - c.unjournalledWrites)) {
    SCOPED_TRACE(stop);
    LoadedRig stopped(c);
    stopped.mouse.SetFault("stop-after-writes", stop);
    c.run(stopped);
    const auto journal = DecodeWriteJournal(stopped.files.contents[stopped.JournalPath()]);
    ASSERT_TRUE(journal);

    for (const auto& [answer, intended] : {std::pair{1, &whole.after}, std::pair{2, &whole.before}}) {
      SCOPED_TRACE(answer == 1 ? "finished" : "undone");
      Restart restart(stopped, answer);
      ASSERT_EQ(restart.view.questions.size(), 1u);
      EXPECT_EQ(restart.view.questions[0], Text(IDS_JOURNAL_QUESTION));
      for (const Unit& unit : AllUnits())
        EXPECT_EQ(unit.state(restart.mouse.Registers()), unit.state(*intended)) << unit.name;
      for (const JournalEntry& e : journal->entries) {
        if (!UnitOfRegister(e.reg)) {
          EXPECT_EQ(restart.mouse.Register(e.reg), At(*intended, e.reg));
        }
      }
      EXPECT_FALSE(restart.files.FileExists(stopped.JournalPath()));
      EXPECT_EQ(restart.form.Page(), 3);
    }

    Restart later(stopped, 0);
    EXPECT_EQ(later.mouse.Registers(), stopped.mouse.Registers());
    EXPECT_TRUE(later.files.FileExists(stopped.JournalPath()));
    if (HasFailure()) return;
  }
}

// The page's button groups show the functions `mouse` holds for `profile`.
void ExpectGroupsShowMouse(const FormRig& rig, int profile) {
  for (int g = 0; g < kButtonGroupCount; ++g) {
    auto at = [&](int reg) { return rig.mouse.Register(reg); };
    const int shown = rig.view.listSelection.count(form_id::kGroupLists + g) != 0
                          ? rig.view.listSelection.at(form_id::kGroupLists + g)
                          : -1;
    EXPECT_EQ(shown, DecodeButtonFunction(g, at(FunctionCodeRegister(profile, g)),
                                          at(ParameterRegister(profile, g, 0)),
                                          at(ParameterRegister(profile, g, 1)),
                                          at(ParameterRegister(profile, g, 2)),
                                          at(ParameterRegister(profile, g, 3))))
        << "group " << g;
  }
}

// A mouse that stops taking the transfer's writes after each of them in
// turn: the user is told once and the journal stays for the next start.
// Where the program stays on its page, the cache and the page hold what
// the mouse now has in every register the write went through, not what
// was to be written. A mouse that answers nothing more cannot be read
// back: it is told all the same and keeps its journal.
TEST_P(InterruptedWriteScenario, AFailedWriteSaysSoAndShowsWhatTheMouseHolds) {
  const TransferCase& c = GetParam();
  const FullRun whole = RunWhole(c);
  for (const bool readable : {true, false}) {
    for (int stop : StopPoints(whole.writes - c.unjournalledWrites)) {
      SCOPED_TRACE((readable ? "writes refused after " : "stopped after ") + std::to_string(stop));
      LoadedRig rig(c);
      rig.mouse.SetFault(readable ? "refuse-writes-after" : "stop-after-writes", stop);
      c.run(rig);
      EXPECT_EQ(rig.view.stopMessages, std::vector<std::wstring>{Text(IDS_SAVE_CONFIG_FAILED)});
      const auto journal = DecodeWriteJournal(rig.files.contents[rig.JournalPath()]);
      ASSERT_TRUE(journal);
      EXPECT_FALSE(rig.form.Busy());
      if (readable && c.showsMouseAfterFailure) {
        for (const JournalEntry& e : journal->entries) {
          const SRegisterEntry& cached = rig.form.Protocol().Entry(e.reg);
          EXPECT_TRUE(cached.valid && !cached.changed) << e.reg;
          EXPECT_EQ(cached.value, rig.mouse.Register(e.reg)) << e.reg;
        }
        ExpectGroupsShowMouse(rig, c.profile);
      }
      if (HasFailure()) return;
    }
  }
}

// An apply whose save got through but whose last write, the profile
// register that makes the profile the mouse's active one, did not: the
// user is told, the journal ends with that register, and the next start
// offers to make the profile active (yes) or to leave the mouse as it was
// before the apply (no).
TEST(JournalAtStart, AnApplyCutOffAtItsProfileRegisterIsOfferedForFinishing) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  for (const TransferCase& c : {kTransfers[0], kTransfers[1]}) {
    SCOPED_TRACE(c.name);
    const FullRun whole = RunWhole(c);
    ASSERT_NE(At(whole.after, kProfileRegister), At(whole.before, kProfileRegister));
    LoadedRig stopped(c);
    stopped.mouse.SetFault("refuse-writes-after", whole.writes - 1);
    c.run(stopped);
    EXPECT_EQ(stopped.view.stopMessages, std::vector<std::wstring>{Text(IDS_SAVE_CONFIG_FAILED)});
    EXPECT_EQ(stopped.mouse.Register(kProfileRegister), At(whole.before, kProfileRegister));
    const auto journal = DecodeWriteJournal(stopped.files.contents[stopped.JournalPath()]);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->entries.back(),
              (JournalEntry{kProfileRegister, At(whole.before, kProfileRegister),
                            At(whole.after, kProfileRegister)}));

    for (const auto& [answer, intended] : {std::pair{1, &whole.after}, std::pair{2, &whole.before}}) {
      SCOPED_TRACE(answer == 1 ? "finished" : "undone");
      Restart restart(stopped, answer);
      ASSERT_EQ(restart.view.questions.size(), 1u);
      EXPECT_EQ(restart.mouse.Register(kProfileRegister), At(*intended, kProfileRegister));
      for (const Unit& unit : AllUnits())
        EXPECT_EQ(unit.state(restart.mouse.Registers()), unit.state(*intended)) << unit.name;
      EXPECT_FALSE(restart.files.FileExists(stopped.JournalPath()));
    }
  }
}

// A journal that misses old values, as one does when a read before the
// write failed: the question names the units an undo can only switch off,
// and the undo gives back every other one, a macro whose unknown bytes lie
// beyond its old length included.
TEST(JournalAtStart, UndoSwitchesOffOnlyWhatWasNeverKnownAndSaysSo) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  LoadedRig earlier(kTransfers[0]);
  const int macro0 = MacroBlockBase(1);
  const int macro3 = MacroBlockBase(1) + 3 * kMacroAreaSize;
  earlier.mouse.SetRegister(macro3, 8);
  earlier.mouse.SetRegister(FunctionCodeRegister(1, 1), 1);
  earlier.mouse.SetRegister(macro0 + 3 + 10, 0x77);
  const RegisterImage before = [&] {
    RegisterImage image = earlier.mouse.Registers();
    image[static_cast<std::size_t>(FunctionCodeRegister(1, 1))] = 2;
    return image;
  }();
  const WriteJournal journal{{0x3E71, 0x0A24, 0x0704},
                             {{macro3, std::nullopt, 0},
                              {FunctionCodeRegister(1, 1), 2, 1},
                              {macro0 + 3 + 10, std::nullopt, 0x77},
                              {macro0, 6, 6}}};
  earlier.files.Put(earlier.JournalPath(), EncodeWriteJournal(journal));

  Restart undone(earlier, 2);
  ASSERT_EQ(undone.view.questions.size(), 1u);
  EXPECT_EQ(undone.view.questions[0], std::wstring(Text(IDS_JOURNAL_QUESTION)) + L"\n\n" +
                                          Text(IDS_JOURNAL_SWITCHED_OFF) + L"\n自訂設定檔 1 的巨集 4");
  for (const Unit& unit : AllUnits()) {
    const UnitState state = unit.state(undone.mouse.Registers());
    if (unit.name == "macro 3") {
      EXPECT_FALSE(state);
    } else {
      EXPECT_EQ(state, unit.state(before)) << unit.name;
    }
  }
  EXPECT_FALSE(undone.files.FileExists(earlier.JournalPath()));
}

// An import of a profile file whose six macros are full onto a profile
// whose six macros are full too: reading every old byte first would keep
// the user waiting several seconds (127 reads a macro at 10 ms each), so
// the import reads only as many whole macros as about 2 s allows. Cut
// off, and answered No at the next start, the undo gives back every
// button and the macro it read, and switches off the others, which the
// question names.
TEST(JournalAtStart, AnImportUndoNamesTheMacrosItHadNoTimeToRead) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  constexpr int kProfile = 2;
  auto fillMacros = [](VirtualMirel& mouse, int first) {
    for (int m = 0; m < kMacroAreasPerProfile; ++m)
      PutMacro(mouse, MacroBlockBase(kProfile) + m * kMacroAreaSize,
               Counting(kMacroCapacity, first + m));
  };
  FormRig source;
  fillMacros(source.mouse, 0x40);
  source.Load(kProfile);
  ASSERT_EQ(source.form.ReadProfileForExport(), 1);
  const Bytes file = source.FileOf(kProfile);

  FormRig stopped;
  fillMacros(stopped.mouse, 0x10);
  stopped.Load(kProfile);
  const RegisterImage before = stopped.mouse.Registers();
  stopped.mouse.SetFault("stop-after-writes", 300);
  ASSERT_EQ(stopped.form.ApplyProfileFile(file), 1);
  stopped.form.WriteImportedProfile();

  Restart undone(stopped, 2);
  std::wstring named;
  for (int m = 2; m <= kMacroAreasPerProfile; ++m) {
    std::wstring name = Text(IDS_JOURNAL_MACRO);
    name.replace(name.find(L"{0}"), 3, std::to_wstring(kProfile));
    name.replace(name.find(L"{1}"), 3, std::to_wstring(m));
    named += L"\n" + name;
  }
  ASSERT_EQ(undone.view.questions.size(), 1u);
  EXPECT_EQ(undone.view.questions[0], std::wstring(Text(IDS_JOURNAL_QUESTION)) + L"\n\n" +
                                          Text(IDS_JOURNAL_SWITCHED_OFF) + named);
  const int firstMacro = (kProfile - 1) * kMacroAreasPerProfile;
  for (const Unit& unit : AllUnits()) {
    const UnitState state = unit.state(undone.mouse.Registers());
    bool off = false;
    for (int m = firstMacro + 1; m < firstMacro + kMacroAreasPerProfile; ++m)
      off = off || unit.name == "macro " + std::to_string(m);
    if (off) {
      EXPECT_FALSE(state) << unit.name;
    } else {
      EXPECT_EQ(state, unit.state(before)) << unit.name;
    }
  }
}

// A journal of another mouse, or a file that is no journal, is neither
// offered nor touched: the program loads the mouse as always.
TEST(JournalAtStart, AForeignOrBadJournalIsLeftAlone) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  const std::pair<const char*, Bytes> cases[] = {
      {"another controller version", EncodeWriteJournal({{0x3E71, 0x0A24, 0x0705}, {{8, 1, 2}}})},
      {"another product", EncodeWriteJournal({{0x3E71, 0x0A25, 0x0704}, {{8, 1, 2}}})},
      {"no journal", Bytes{'M', 'i', 'r', 'e', 'l', '\n'}},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    LoadedRig earlier(kTransfers[0]);
    earlier.files.Put(earlier.JournalPath(), bytes);
    Restart restart(earlier, 1);
    EXPECT_TRUE(restart.view.questions.empty());
    EXPECT_EQ(restart.files.contents[earlier.JournalPath()], bytes);
    EXPECT_EQ(restart.mouse.Registers(), earlier.mouse.Registers());
    EXPECT_EQ(restart.form.Page(), 3);
  }
}

// A journal of this mouse naming a register no transfer of the program
// writes is damaged or foreign: nothing of it is written, not even its
// good entries; it is set aside under another name for inspection, the
// user is told, and the program loads the mouse as always. The next start
// finds no journal to refuse again.
TEST(JournalAtStart, AJournalNamingRegistersNoTransferWritesIsSetAside) {
  ScopedEdition edition{EditionId::TraditionalChinese};
  const MouseIdentity mouse{0x3E71, 0x0A24, 0x0704};
  const std::vector<JournalEntry> good{{FunctionCodeRegister(1, 1), 2, 1},
                                       {ParameterRegister(1, 1, 0), 5, 1}};
  auto with = [&](std::vector<JournalEntry> more) {
    std::vector<JournalEntry> entries = good;
    entries.insert(entries.end(), more.begin(), more.end());
    return WriteJournal{mouse, entries};
  };
  std::vector<JournalEntry> everyRegister;
  for (int r = 0; r < kRegisterCount; ++r) everyRegister.push_back({r, 1, 0});
  const std::pair<const char*, WriteJournal> cases[] = {
      {"beyond the register count", with({{0x1FFF, 0, 1}})},
      {"the identification registers", with({{kIdentificationRegister, 0x6D, 0},
                                             {kControllerTypeRegister, 0x07, 0}})},
      {"between the settings", with({{0xA9, 0, 1}})},
      {"every register", WriteJournal{mouse, everyRegister}},
  };
  for (const auto& [name, journal] : cases) {
    SCOPED_TRACE(name);
    LoadedRig earlier(kTransfers[0]);
    const Bytes bytes = EncodeWriteJournal(journal);
    earlier.files.Put(earlier.JournalPath(), bytes);
    Restart restart(earlier, 1);
    EXPECT_TRUE(restart.view.questions.empty());
    EXPECT_EQ(restart.view.stopMessages, std::vector<std::wstring>{Text(IDS_JOURNAL_REFUSED)});
    EXPECT_EQ(restart.mouse.Registers(), earlier.mouse.Registers());
    EXPECT_EQ(restart.form.Page(), 3);
    EXPECT_FALSE(restart.files.FileExists(earlier.JournalPath()));
    const std::wstring refused =
        restart.form.Folders().DataFolder() + L"\\" + CWriteJournalFile::kRefusedName;
    EXPECT_EQ(restart.files.contents[refused], bytes);

    Restart next(restart, 1);
    EXPECT_TRUE(next.view.stopMessages.empty());
    EXPECT_TRUE(next.view.questions.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Transfers, InterruptedWriteScenario, ::testing::ValuesIn(kTransfers),
                         [](const ::testing::TestParamInfo<TransferCase>& test) {
                           std::string name;
                           for (const char* p = test.param.name; *p != 0; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace
