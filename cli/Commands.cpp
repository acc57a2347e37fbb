#include "cli/Commands.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>

#include "cli/Arguments.h"
#include "cli/BackupFile.h"
#include "cli/ChangeReport.h"
#include "cli/CliBackend.h"
#include "cli/CliFailure.h"
#include "cli/CommandHelp.h"
#include "cli/FileAccess.h"
#include "cli/FunctionNames.h"
#include "cli/MacroCheckCommands.h"
#include "cli/InterruptedWrite.h"
#include "cli/MacroTransfer.h"
#include "cli/MouseSession.h"
#include "cli/ProfileSettings.h"
#include "cli/ProfileTransfer.h"
#include "cli/ProgressBar.h"
#include "cli/Report.h"
#include "cli/TextInput.h"
#include "config/ButtonFunction.h"
#include "config/ProfileTable.h"
#include "config/RegisterMap.h"
#include "config/UploadArea.h"
#include "macro/KeyCodes.h"
#include "macro/MacroTextWords.h"

namespace {

// One command's run. The mouse is reached only when the command asks for
// it, after its operands are checked: a bad command line touches nothing.
class CRun {
 public:
  CRun(const SCliArguments& parsed, std::ostream& output, std::ostream& errors)
      : arguments(parsed), out(output), err(errors) {}

  const std::string& Word(std::size_t i) const { return arguments.words[i]; }
  std::size_t Count() const { return arguments.words.size(); }
  CMouseSession& Session() {
    if (!session_) {
      backend_ = MakeCliBackend(arguments.virtualState);
      session_.emplace(*backend_.port, *backend_.clock, backend_.explain);
      if (auto journal = JournalPathOf(arguments)) session_->SetJournalPath(std::move(*journal));
    }
    return *session_;
  }

  const SCliArguments& arguments;
  std::ostream& out;
  std::ostream& err;

 private:
  SCliBackend backend_;
  std::optional<CMouseSession> session_;
};

void ExpectWords(const CRun& run, std::size_t least, std::size_t most) {
  if (run.Count() < least || run.Count() > most)
    throw CliFailure{kExitUsage, "wrong number of operands for \"" + run.Word(0) + "\""};
}

int Profile(const std::string& text, int first) { return ParseNumber(text, first, 3, "PROFILE"); }

// Opens the mouse, settles a write to it that was cut off, and reads what
// the program reads when it connects.
CProfileSettings Connect(CRun& run) {
  run.Session().Open(run.arguments.device);
  SettleInterruptedWrite(run.Session(), run.arguments, run.err);
  run.Session().ReadConfiguration();
  return CProfileSettings(run.Session().Protocol());
}

void SaveProfile(CRun& run, int profile) {
  run.Session().WriteChanged(ProfileSaveRegisters(CProfileTable::Factory(), profile));
}

void List(CRun& run) {
  ExpectWords(run, 1, 1);
  const auto mice = run.Session().Mice();
  if (mice.empty() && !run.arguments.json) throw CliFailure{kExitDevice, "no mouse found"};
  PrintMice(run.out, mice, run.arguments.json);
}

void Info(CRun& run) {
  ExpectWords(run, 1, 1);
  const CProfileSettings settings = Connect(run);
  CIcGM06Vx& protocol = run.Session().Protocol();
  PrintInfo(run.out,
            {run.Session().Mouse(), protocol.ControllerType(), protocol.RegisterCount(),
             settings.ActiveProfile()},
            run.arguments.json);
}

// The macros and scripts the buttons of a custom profile run, as text; one
// whose stored length lies beyond its area is marked damaged instead.
void AddCommandTexts(CRun& run, SProfileSettings& profile) {
  if (!IsCustomProfile(profile.profile)) return;
  for (int group = 0; group < kButtonGroupCount; ++group) {
    SButtonSetting& button = profile.buttons[static_cast<std::size_t>(group)];
    if (ModeOfEntry(button.entry) != ButtonMode::Macro &&
        ModeOfEntry(button.entry) != ButtonMode::Script)
      continue;
    const UploadArea area = AreaOfButton(run.Session().Protocol(), profile.profile, group);
    const auto contents = ReadWholeMacro(run.Session(), area);
    button.damaged = !contents;
    if (!contents) continue;
    const std::vector<std::uint8_t> text = RenderMacro(*contents, MacroForm::Text);
    button.commands = std::string(text.begin(), text.end());
  }
}

void Show(CRun& run) {
  ExpectWords(run, 1, 2);
  const int first = run.Count() == 2 ? Profile(run.Word(1), 0) : 0;
  const int last = run.Count() == 2 ? first : kProfileCount - 1;
  const CProfileSettings settings = Connect(run);
  std::vector<SProfileSettings> profiles;
  for (int p = first; p <= last; ++p) profiles.push_back(settings.Read(p));
  for (SProfileSettings& p : profiles) AddCommandTexts(run, p);
  PrintProfiles(run.out, profiles, settings.ActiveProfile(), run.arguments.json);
}

void SetButton(CRun& run) {
  ExpectWords(run, 5, 5);
  const int profile = Profile(run.Word(2), 1);
  const int group = ParseNumber(run.Word(3), 1, kButtonGroupCount, "BUTTON") - 1;
  const auto entry = EntryOfFunctionName(run.Word(4));
  if (!entry)
    throw CliFailure{kExitUsage,
                     "unknown function \"" + run.Word(4) + "\" (see mirelctl functions)"};
  CProfileSettings settings = Connect(run);
  if (!settings.SetButton(profile, group, *entry))
    throw CliFailure{kExitUsage,
                     "button " + run.Word(3) + " cannot have the function " + run.Word(4)};
  SaveProfile(run, profile);
}

// Modifiers go into the first byte's bits, other keys into the next three
// bytes, as the program's key field stores a typed combination.
std::array<std::uint8_t, 4> KeyCombination(const CRun& run, std::size_t firstWord) {
  std::array<std::uint8_t, 4> combination{};
  std::size_t keys = 0;
  for (std::size_t i = firstWord; i < run.Count(); ++i) {
    const auto code = macro_text::PressCodeOf(run.Word(i));
    if (!code || *code < macro_text::kFirstKey || *code > macro_text::kLastKey)
      throw CliFailure{kExitUsage,
                       "unknown key \"" + run.Word(i) + "\" (names as [LCtrl] [A] [F5])"};
    if (IsModifierCode(*code)) {
      combination[0] = static_cast<std::uint8_t>(combination[0] | ModifierBit(*code));
    } else if (++keys < combination.size()) {
      combination[keys] = *code;
    } else {
      throw CliFailure{kExitUsage, "at most three keys besides the modifiers"};
    }
  }
  return combination;
}

void SetKeys(CRun& run) {
  if (run.Count() < 5) throw CliFailure{kExitUsage, "set keys needs PROFILE BUTTON and a KEY"};
  const int profile = Profile(run.Word(2), 1);
  const int group = ParseNumber(run.Word(3), 1, kButtonGroupCount, "BUTTON") - 1;
  const std::array<std::uint8_t, 4> combination = KeyCombination(run, 4);
  CProfileSettings settings = Connect(run);
  settings.SetKeys(profile, group, combination);
  SaveProfile(run, profile);
}

void SetSensitivity(CRun& run) {
  ExpectWords(run, 5, 6);
  const int profile = Profile(run.Word(2), 0);
  const int level = ParseNumber(run.Word(3), 1, 2, "LEVEL") - 1;
  const int x = ParseNumber(run.Word(4), 0, kHighestSensitivity, "X");
  const int y = run.Count() == 6 ? ParseNumber(run.Word(5), 0, kHighestSensitivity, "Y") : x;
  CProfileSettings settings = Connect(run);
  settings.SetSensitivity(profile, level, SensitivityAxis::X, x);
  settings.SetSensitivity(profile, level, SensitivityAxis::Y, y);
  SaveProfile(run, profile);
  // The encoding keeps whole steps: say what the mouse now holds.
  const SSensitivitySetting kept = settings.Read(profile).sensitivity;
  run.out << "profile " << profile << " level " << level + 1 << ": x "
          << kept.x[static_cast<std::size_t>(level)] << " y "
          << kept.y[static_cast<std::size_t>(level)] << "\n";
}

void SetLevel(CRun& run) {
  ExpectWords(run, 4, 4);
  const int profile = Profile(run.Word(2), 0);
  const int level = ParseNumber(run.Word(3), 1, 2, "LEVEL") - 1;
  CProfileSettings settings = Connect(run);
  settings.SetActiveLevel(profile, level);
  SaveProfile(run, profile);
}

void Set(CRun& run) {
  const std::string what = run.Count() > 1 ? run.Word(1) : "";
  if (what == "button") return SetButton(run);
  if (what == "sensitivity") return SetSensitivity(run);
  if (what == "level") return SetLevel(run);
  if (what == "keys") return SetKeys(run);
  throw CliFailure{kExitUsage, "set what? button, keys, sensitivity or level"};
}

void Activate(CRun& run) {
  ExpectWords(run, 2, 2);
  const int profile = Profile(run.Word(1), 0);
  Connect(run);
  run.Session().Activate(profile);
}

// The factory values of the profile's table, in its order, as the
// program's factory restore writes them.
void RestoreProfile(CRun& run, int profile) {
  const CProfileSettings settings = Connect(run);
  const CProfileTable factory = CProfileTable::Factory(settings.Generation());
  std::vector<int> registers;
  for (const ProfileEntry& entry : factory.Entries(profile)) {
    run.Session().Protocol().SetCachedValue(entry.reg, entry.value);
    registers.push_back(entry.reg);
  }
  run.Session().WriteChanged(registers);
}

// The largest backup file: every register on its own line would be
// smaller than this.
constexpr std::size_t kLargestBackup = 1024 * 1024;

std::vector<int> RegistersOf(const CIcGM06Vx& protocol, const std::vector<int>& registers) {
  std::vector<int> held;
  for (int r : registers)
    if (r < protocol.RegisterCount()) held.push_back(r);
  return held;
}

void Backup(CRun& run) {
  ExpectWords(run, 2, 2);
  Connect(run);
  CIcGM06Vx& protocol = run.Session().Protocol();
  const std::vector<int> registers = RegistersOf(protocol, BackupRegisters());
  run.Session().SetProgress(TerminalProgressBar());
  run.Session().Read(registers);
  SBackup backup{protocol.ControllerType(), {}};
  for (int r : registers) backup.registers[r] = static_cast<std::uint8_t>(protocol.Entry(r).value);
  const std::string text = WriteBackupText(backup);
  WriteFileBytes(run.Word(1), {text.begin(), text.end()});
  run.out << registers.size() << " registers written to " << run.Word(1) << "\n";
}

// What a change would do, one line each, for a dry run or a diff.
void PrintChanges(CRun& run, const std::vector<RegisterValue>& stores) {
  const std::vector<std::string> lines = DescribeChanges(run.Session(), stores);
  if (lines.empty()) run.out << "no changes\n";
  for (const std::string& line : lines) run.out << line << "\n";
}

// Every fault of the file and every mismatch with the mouse is found
// before the first write.
void RestoreBackup(CRun& run, const std::string& path, bool dryRun) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path, kLargestBackup);
  std::string reason;
  const auto backup = ReadBackupText(TextOfInput(bytes, path), reason);
  if (!backup) throw CliFailure{kExitBadFile, path + ": " + reason};
  if (const auto fault = BackupContentFault(*backup))
    throw CliFailure{kExitBadFile, path + ": " + *fault};
  Connect(run);
  CIcGM06Vx& protocol = run.Session().Protocol();
  if (backup->controllerType != protocol.ControllerType()) {
    char types[64];
    std::snprintf(types, sizeof types, "a backup of controller %04X, this mouse has %04X",
                  unsigned{backup->controllerType}, unsigned{protocol.ControllerType()});
    throw CliFailure{kExitBadFile, path + " is " + types};
  }
  std::vector<RegisterValue> stores;
  for (const auto& [reg, value] : backup->registers) {
    if (reg >= protocol.RegisterCount())
      throw CliFailure{kExitBadFile, path + " holds registers this mouse does not have"};
    stores.push_back({reg, value});
  }
  run.Session().SetProgress(TerminalProgressBar());
  if (dryRun) return PrintChanges(run, stores);
  std::vector<int> registers;
  for (const RegisterValue& store : stores) {
    protocol.SetCachedValue(store.reg, store.value);
    registers.push_back(store.reg);
  }
  run.Session().WriteChanged(DataRegistersFirst(std::move(registers)));
}

// "restore 1" puts a profile back to its factory values; any other operand
// names a backup file.
void Restore(CRun& run) {
  ExpectWords(run, 2, 2);
  const std::string& what = run.Word(1);
  if (what.size() == 1 && std::isdigit(static_cast<unsigned char>(what[0]))) {
    if (run.arguments.dryRun) throw CliFailure{kExitUsage, "--dry-run is for restore FILE"};
    return RestoreProfile(run, Profile(what, 0));
  }
  RestoreBackup(run, what, run.arguments.dryRun);
}

void Diff(CRun& run) {
  ExpectWords(run, 2, 2);
  RestoreBackup(run, run.Word(1), true);
}

void Export(CRun& run) {
  ExpectWords(run, 3, 3);
  const int profile = Profile(run.Word(1), 0);
  const std::string path = WithProfileExtension(run.Word(2));
  Connect(run);
  run.Session().SetProgress(TerminalProgressBar());
  ExportProfile(run.Session(), profile, path);
  run.out << "profile " << profile << " written to " << path << "\n";
}

void Import(CRun& run) {
  ExpectWords(run, 3, 3);
  const int profile = Profile(run.Word(2), 0);
  Connect(run);
  run.Session().SetProgress(TerminalProgressBar());
  const SProfileImport plan = PlanImport(run.Session(), run.Word(1), profile);
  if (run.arguments.dryRun) return PrintChanges(run, plan.stores);
  ImportProfile(run.Session(), plan);
  run.out << "profile " << profile << " read from " << run.Word(1)
          << (plan.name.empty() ? "" : " (\"" + plan.name + "\")") << "\n";
}

MacroForm FormOf(const std::string& word) {
  if (word == "text") return MacroForm::Text;
  if (word == "bytes") return MacroForm::Bytes;
  if (word == "file") return MacroForm::File;
  throw CliFailure{kExitUsage, "the form is text, bytes or file, not \"" + word + "\""};
}

void MacroGet(CRun& run) {
  ExpectWords(run, 4, 6);
  const int profile = Profile(run.Word(2), 1);
  const int group = ParseNumber(run.Word(3), 1, kButtonGroupCount, "BUTTON") - 1;
  const MacroForm form = run.Count() > 4 ? FormOf(run.Word(4)) : MacroForm::Text;
  if (form == MacroForm::File && run.Count() < 6)
    throw CliFailure{kExitUsage, "the file form needs a FILE"};
  Connect(run);
  const SMacroContents contents =
      ReadMacro(run.Session(), AreaOfButton(run.Session().Protocol(), profile, group));
  const std::vector<std::uint8_t> bytes = RenderMacro(contents, form);
  if (run.Count() == 6) return WriteFileBytes(run.Word(5), bytes);
  run.out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
}

void MacroSet(CRun& run) {
  ExpectWords(run, 6, 6);
  const int profile = Profile(run.Word(2), 1);
  const int group = ParseNumber(run.Word(3), 1, kButtonGroupCount, "BUTTON") - 1;
  const MacroForm form = FormOf(run.Word(4));
  const std::vector<std::uint8_t> input = ReadFileBytes(run.Word(5), kLargestMacroInput);
  Connect(run);
  const SMacroContents current =
      ReadMacro(run.Session(), AreaOfButton(run.Session().Protocol(), profile, group));
  const SMacroContents contents = ParseMacro(input, form, current, run.Word(5));
  WarnOfMacroFindings(contents, run.arguments, run.err);
  WriteMacro(run.Session(), contents);
}

// The macro a check or a play is about: FORM FILE, or a button's from the mouse.
SMacroContents MacroToPlay(CRun& run) {
  ExpectWords(run, 4, 4);
  const std::string& first = run.Word(2);
  if (first == "text" || first == "bytes" || first == "file")
    return ReadMacroToPlay(FormOf(first), run.Word(3));
  const int profile = Profile(first, 1);
  const int group = ParseNumber(run.Word(3), 1, kButtonGroupCount, "BUTTON") - 1;
  Connect(run);
  return ReadMacro(run.Session(), AreaOfButton(run.Session().Protocol(), profile, group));
}

void Macro(CRun& run) {
  const std::string what = run.Count() > 1 ? run.Word(1) : "";
  if (what == "get") return MacroGet(run);
  if (what == "set") return MacroSet(run);
  if (what == "check") return PrintMacroCheck(MacroToPlay(run), run.arguments, run.out);
  if (what == "play") return PrintMacroPlay(MacroToPlay(run), run.arguments, run.out);
  throw CliFailure{kExitUsage, "macro get, set, check or play"};
}

void Functions(CRun& run) {
  ExpectWords(run, 1, 1);
  for (int entry = 0; entry < kButtonFunctionCount; ++entry) run.out << FunctionName(entry) << "\n";
}

void Help(CRun& run) {
  ExpectWords(run, 1, 2);
  if (run.Count() == 1) {
    run.out << HelpText();
    return;
  }
  const std::string text = CommandHelpText(run.Word(1));
  if (text.empty())
    throw CliFailure{kExitUsage, "no command \"" + run.Word(1) + "\" (see mirelctl help)"};
  run.out << text;
}

const std::map<std::string, std::function<void(CRun&)>>& CommandTable() {
  static const std::map<std::string, std::function<void(CRun&)>> table = {
      {"list", List},         {"info", Info},       {"show", Show},           {"set", Set},
      {"activate", Activate}, {"restore", Restore}, {"export", Export},       {"import", Import},
      {"macro", Macro},       {"backup", Backup},   {"functions", Functions}, {"help", Help},
      {"diff", Diff},
  };
  return table;
}

// A usage error inside a command ends with the command's usage lines.
void PrintUsageOf(const SCliArguments& parsed, std::ostream& err) {
  const std::string operand = parsed.words.size() > 1 ? parsed.words[1] : "";
  for (const SCommandUsage* usage : UsagesOf(parsed.words[0], operand))
    err << "usage: " << UsageLine(*usage) << "\n";
}

bool TakesDryRun(const std::string& command) {
  for (const SCommandUsage* usage : UsagesOf(command, ""))
    if (usage->operands.find("--dry-run") != std::string_view::npos) return true;
  return false;
}

// -h and --help ask for help on the command they stand beside.
std::vector<std::string> HelpWords(const std::vector<std::string>& words) {
  std::vector<std::string> help = {"help"};
  if (!words.empty()) help.push_back(words[0]);
  return help;
}

}  // namespace

int RunMirelCtl(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  SCliArguments parsed;
  try {
    parsed = ParseArguments(arguments);
    if (parsed.version) {
      out << VersionText();
      return kExitSuccess;
    }
    if (parsed.help) parsed.words = HelpWords(parsed.words);
    if (parsed.words.empty()) throw CliFailure{kExitUsage, "no command (see mirelctl --help)"};
    const auto command = CommandTable().find(parsed.words[0]);
    if (command == CommandTable().end())
      throw CliFailure{kExitUsage,
                       "unknown command \"" + parsed.words[0] + "\" (see mirelctl --help)"};
    if (parsed.dryRun && !TakesDryRun(parsed.words[0]))
      throw CliFailure{kExitUsage, "--dry-run is for restore FILE and import"};
    CRun run(parsed, out, err);
    command->second(run);
    return kExitSuccess;
  } catch (const CliFailure& failure) {
    err << "mirelctl: " << failure.message << "\n";
    if (failure.exitCode == kExitUsage && !parsed.words.empty()) PrintUsageOf(parsed, err);
    return failure.exitCode;
  }
}
