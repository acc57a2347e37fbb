#include "cli/InterruptedWrite.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "cli/CliFailure.h"
#include "cli/FileAccess.h"
#include "config/JournalRecovery.h"
#include "config/RegisterMap.h"
#include "config/TransferRegisters.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kJournalName = "mirelctl-write-journal.txt";

bool InputIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stdin)) != 0;
#else
  return isatty(fileno(stdin)) != 0;
#endif
}

std::optional<fs::path> StateFolder() {
#ifdef _WIN32
  if (const char* local = std::getenv("LOCALAPPDATA")) return fs::path(local) / "Mirel";
#else
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state == '/')
    return fs::path(state) / "mirel";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0)
    return fs::path(home) / ".local" / "state" / "mirel";
#endif
  return std::nullopt;
}

// A journal naming a register no write of ours goes through, or one this
// mouse does not have, was not written by mirelctl or the program: none of
// it is trusted. It is set aside under another name, with a word, rather
// than written or found again at every run.
std::optional<WriteJournal> JournalOf(CMouseSession& session, std::ostream& err) {
  const auto& path = session.JournalPath();
  if (!path || !FileExists(*path)) return std::nullopt;
  const auto journal = DecodeWriteJournal(ReadFileBytes(*path, kMaxJournalBytes));
  if (!journal || journal->mouse != session.Identity()) return std::nullopt;
  for (const JournalEntry& e : journal->entries) {
    if (e.reg < session.Protocol().RegisterCount() && IsTransferRegister(e.reg)) continue;
    const std::string refused = *path + ".refused";
    std::error_code error;
    fs::rename(*path, refused, error);
    err << "mirelctl: the write journal " << *path
        << " names registers no write changes; nothing of it was written"
        << (error ? "" : ", and it was set aside as " + refused) << "\n";
    return std::nullopt;
  }
  return journal;
}

std::string UnitName(int unit) {
  if (const auto area = AreaOfUnit(unit)) {
    if (!area->IsMacro()) return "script " + std::to_string(area->script + 1);
    return "macro " + std::to_string(area->macro % kMacroAreasPerProfile + 1) + " of profile " +
           std::to_string(area->macro / kMacroAreasPerProfile + 1);
  }
  return "button " + std::to_string(unit % kButtonGroupCount + 1) + " of profile " +
         std::to_string(unit / kButtonGroupCount + 1);
}

constexpr const char* kHowToSettle =
    "the last write to this mouse was cut off: run again with --finish to complete it or "
    "--undo to take it back";

std::optional<JournalChoice> Ask(std::ostream& err) {
  err << "The last write to this mouse was cut off.\n"
         "Finish it (f), undo it (u), or leave it for now (anything else)? ";
  err.flush();
  std::string answer;
  if (!std::getline(std::cin, answer)) return std::nullopt;
  if (answer == "f") return JournalChoice::kFinish;
  if (answer == "u") return JournalChoice::kUndo;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> JournalPathOf(const SCliArguments& arguments) {
  std::optional<std::string> state = arguments.virtualState;
  if (!state) {
    if (const char* variable = std::getenv("MIREL_VIRTUAL_MOUSE"); variable && *variable)
      state = variable;
  }
  if (state) return *state + ".journal";
  const auto folder = StateFolder();
  if (!folder) return std::nullopt;
  std::error_code error;
  fs::create_directories(*folder, error);
  if (error) return std::nullopt;
  return (*folder / kJournalName).string();
}

void SettleInterruptedWrite(CMouseSession& session, const SCliArguments& arguments,
                            std::ostream& err) {
  const auto journal = JournalOf(session, err);
  if (!journal) return;
  std::optional<JournalChoice> choice;
  if (arguments.finish) choice = JournalChoice::kFinish;
  if (arguments.undo) choice = JournalChoice::kUndo;
  if (!choice && InputIsTerminal()) {
    choice = Ask(err);
    if (!choice) throw CliFailure{kExitDevice, kHowToSettle};
  }
  if (!choice) throw CliFailure{kExitDevice, kHowToSettle};
  if (*choice == JournalChoice::kUndo) {
    for (int unit : UnitsUndoSwitchesOff(*journal))
      err << "mirelctl: " << UnitName(unit)
          << " is switched off: what it held before was never known\n";
  }
  session.WriteRecovery(RecoveryRegisters(*journal, *choice), *journal);
  err << "mirelctl: the interrupted write is "
      << (*choice == JournalChoice::kFinish ? "finished" : "undone") << "\n";
}
