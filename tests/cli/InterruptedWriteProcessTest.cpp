// mirelctl cut off in the middle of a write, as by a pulled cable: the
// virtual mouse stops answering after N register writes, for N over the
// whole write. The run fails and leaves its journal; the next run refuses
// to go on until it is told to finish or undo the write, and then leaves
// every button, macro and script as it was to become, or as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/RegisterMap.h"
#include "config/UnitPast.h"
#include "config/WriteJournal.h"
#include "tests/cli/CliRig.h"

namespace {

namespace fs = std::filesystem;

struct SProcessResult {
  int exitCode;
  std::string err;
};

// mirelctl on the rig's mouse with nothing on its standard input, so that
// it never waits for an answer; `faults` as MIREL_VIRTUAL_MOUSE_FAULTS.
SProcessResult RunCtl(const CliRig& rig, const std::string& arguments, const std::string& faults = "") {
  const char* program = std::getenv("MIRELCTL");
  if (program == nullptr) return {-1, "MIRELCTL is not set"};
  const std::string environment =
      faults.empty() ? "" : "MIREL_VIRTUAL_MOUSE_FAULTS='" + faults + "' ";
  const std::string command = environment + "'" + program + "' --virtual '" + rig.State() + "' " +
                              arguments + " </dev/null >/dev/null 2>'" + rig.File("err").string() +
                              "'";
  const int status = std::system(command.c_str());
  std::ifstream err(rig.File("err"));
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          std::string(std::istreambuf_iterator<char>(err), {})};
}

std::string Journal(const CliRig& rig) { return rig.State() + ".journal"; }

// The mouse and journal of `from` put into `to`.
void CopyMouse(const CliRig& from, const CliRig& to) {
  fs::copy_file(from.State(), to.State(), fs::copy_options::overwrite_existing);
  std::error_code ignored;
  fs::remove(Journal(to), ignored);
  if (fs::exists(Journal(from))) fs::copy_file(Journal(from), Journal(to));
}

// Every register that counts for what the mouse does, judged by the
// lengths `expected` holds, is as there: command bytes beyond a macro's or
// script's length are never played.
void ExpectPlaysAs(const RegisterImage& now, const RegisterImage& expected) {
  const PastValue lengths = [&expected](int reg) -> std::optional<std::uint8_t> {
    return expected[static_cast<std::size_t>(reg)];
  };
  for (int reg = 0; reg < kRegisterCount; ++reg) {
    if (PlayedInPast(reg, lengths) == false) continue;
    EXPECT_EQ(now[static_cast<std::size_t>(reg)], expected[static_cast<std::size_t>(reg)])
        << "register " << std::hex << reg;
  }
}

struct WriteCase {
  const char* name;
  std::function<void(const CliRig&)> prepare;  // in-process, on the mouse
  std::function<std::string(const CliRig&)> command;
  int stride;  // stop points tried: every stride-th write
};

void Put(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

const WriteCase kCases[] = {
    {"macro set over a shorter macro",
     [](const CliRig& rig) {
       ASSERT_EQ(rig.Run({"set", "button", "1", "2", "macro"}).exitCode, 0);
       Put(rig.File("old.txt"), "press [A]\nrelease [A]\n");
       ASSERT_EQ(rig.Run({"macro", "set", "1", "2", "text", rig.File("old.txt").string()}).exitCode, 0);
       Put(rig.File("new.txt"),
           "press [LShift]\npress [X]\npress [Y]\npress [Z]\n"
           "release [Z]\nrelease [Y]\nrelease [X]\nrelease [LShift]\n");
     },
     [](const CliRig& rig) { return "macro set 1 2 text '" + rig.File("new.txt").string() + "'"; },
     1},
    {"factory restore of a changed profile",
     [](const CliRig& rig) {
       ASSERT_EQ(rig.Run({"set", "keys", "1", "3", "[LCtrl]", "[C]"}).exitCode, 0);
       ASSERT_EQ(rig.Run({"set", "button", "1", "4", "mute"}).exitCode, 0);
       ASSERT_EQ(rig.Run({"set", "sensitivity", "1", "2", "2000"}).exitCode, 0);
     },
     [](const CliRig&) { return std::string("restore 1"); }, 1},
    {"import over another profile",
     [](const CliRig& rig) {
       ASSERT_EQ(rig.Run({"set", "button", "2", "3", "macro"}).exitCode, 0);
       Put(rig.File("m.txt"), "press [B]\ndelay 24ms\nrelease [B]\n");
       ASSERT_EQ(rig.Run({"macro", "set", "2", "3", "text", rig.File("m.txt").string()}).exitCode, 0);
       ASSERT_EQ(rig.Run({"set", "keys", "2", "1", "[LCtrl]", "[V]"}).exitCode, 0);
       ASSERT_EQ(rig.Run({"export", "2", rig.File("p.POF").string()}).exitCode, 0);
       ASSERT_EQ(rig.Run({"set", "keys", "1", "4", "[RAlt]", "[Q]"}).exitCode, 0);
     },
     [](const CliRig& rig) { return "import '" + rig.File("p.POF").string() + "' 1"; }, 37},
};

class InterruptedWriteProcess : public ::testing::TestWithParam<WriteCase> {};

TEST_P(InterruptedWriteProcess, FinishOrUndoLeavesNoMixedUnit) {
  const WriteCase& c = GetParam();
  CliRig prepared;
  c.prepare(prepared);
  if (HasFatalFailure()) return;
  const RegisterImage before = prepared.Registers();
  CliRig whole;
  CopyMouse(prepared, whole);
  ASSERT_EQ(RunCtl(whole, c.command(prepared)).exitCode, 0) << RunCtl(whole, "show 1").err;
  const RegisterImage after = whole.Registers();
  ASSERT_FALSE(fs::exists(Journal(whole)));

  int stops = 0;
  for (int stop = 0;; stop += c.stride) {
    SCOPED_TRACE("stopped after " + std::to_string(stop) + " writes");
    CliRig stopped;
    CopyMouse(prepared, stopped);
    const SProcessResult cut =
        RunCtl(stopped, c.command(prepared), "stop-after-writes=" + std::to_string(stop));
    if (cut.exitCode == 0) break;
    ++stops;
    ASSERT_EQ(cut.exitCode, 2) << cut.err;
    ASSERT_TRUE(fs::exists(Journal(stopped))) << cut.err;

    const SProcessResult refused = RunCtl(stopped, "show 1");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("cut off"), std::string::npos) << refused.err;

    CliRig finished;
    CopyMouse(stopped, finished);
    const SProcessResult finish = RunCtl(finished, "--finish show 1");
    ASSERT_EQ(finish.exitCode, 0) << finish.err;
    EXPECT_EQ(Differences(finished.Registers(), after), std::vector<int>{});
    EXPECT_FALSE(fs::exists(Journal(finished)));

    CliRig undone;
    CopyMouse(stopped, undone);
    const SProcessResult undo = RunCtl(undone, "--undo show 1");
    ASSERT_EQ(undo.exitCode, 0) << undo.err;
    EXPECT_EQ(undo.err.find("switched off"), std::string::npos) << undo.err;
    ExpectPlaysAs(undone.Registers(), before);
    EXPECT_FALSE(fs::exists(Journal(undone)));
    if (HasFailure()) return;
  }
  EXPECT_GT(stops, 0);
}

// A journal of this mouse that names a register no write changes, beyond
// the map or among the identification registers, is damaged or foreign:
// nothing of it is written, not even its good entries, and it is set
// aside for inspection; the command then goes on.
TEST(InterruptedWriteJournal, OneNamingRegistersNoWriteChangesIsSetAside) {
  const std::pair<const char*, JournalEntry> cases[] = {
      {"beyond the map", {0x1FFF, 0, 1}},
      {"an identification register", {kIdentificationRegister, 0x6D, 0}},
  };
  for (const auto& [name, foreign] : cases) {
    SCOPED_TRACE(name);
    CliRig rig;
    ASSERT_EQ(rig.Run({"show", "1"}).exitCode, 0);
    const RegisterImage before = rig.Registers();
    const WriteJournal journal{{0x3E71, 0x0A24, 0x0704},
                               {{FunctionCodeRegister(1, 1), 2, 1}, foreign}};
    const std::vector<std::uint8_t> bytes = EncodeWriteJournal(journal);
    std::ofstream(Journal(rig), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const SProcessResult run = RunCtl(rig, "--finish show 1");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("set aside"), std::string::npos) << run.err;
    EXPECT_EQ(Differences(rig.Registers(), before), std::vector<int>{});
    EXPECT_FALSE(fs::exists(Journal(rig)));
    EXPECT_TRUE(fs::exists(Journal(rig) + ".refused"));
  }
}

INSTANTIATE_TEST_SUITE_P(Writes, InterruptedWriteProcess, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WriteCase>& test) {
                           std::string name;
                           for (const char* p = test.param.name; *p != 0; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace
