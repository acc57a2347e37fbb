// mirelctl's Linux backend through the kernel: fuse-hidraw serves a hidraw
// node backed by the virtual mouse, a sysfs tree in a scratch folder
// describes it as the mouse's configuration interface, and the built
// mirelctl, pointed there by MIREL_SYSFS_ROOT and MIREL_DEV_ROOT, opens the
// node and runs its HIDIOCSFEATURE / HIDIOCGFEATURE calls on it: list,
// show, set, macro set and get, backup and restore.
//
// The mount needs /dev/fuse and the right to mount (root, as CI runs).
// Where the machine refuses it the test says so and fails, unless
// MIREL_ALLOW_NO_FUSE=1 lets it skip.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "config/RegisterMap.h"
#include "sim/VirtualMirel.h"
#include "tests/cli/ShellCommand.h"
#include "tests/support/ScratchFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// How long the mount may take to appear, and the server to end, on a busy
// machine.
constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(20);

std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// sysfs as the kernel lays it out for the mouse's second USB interface:
// the hidraw class entry links to the HID device, whose uevent holds the
// ids and the interface; two levels up, the USB device's release number.
void MakeSysfs(const fs::path& sys) {
  const fs::path usb = sys / "devices/pci0000:00/0000:00:14.0/usb1/1-1";
  const fs::path hid = usb / "1-1:1.1/0003:3E71:0A24.0001";
  WriteText(hid / "uevent",
            "DRIVER=hid-generic\nHID_ID=0003:00003E71:00000A24\n"
            "HID_NAME=Orvo Mirel Gaming Mouse\nHID_PHYS=usb-0000:00:14.0-1/input1\n");
  WriteText(usb / "bcdDevice", "0704\n");
  WriteText(usb / "manufacturer", "Orvo\n");
  fs::create_directories(sys / "class/hidraw/hidraw0");
  fs::create_directory_symlink(hid, sys / "class/hidraw/hidraw0/device");
}


class KernelPath : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* server = std::getenv("FUSE_HIDRAW");
    ASSERT_NE(server, nullptr) << "FUSE_HIDRAW is not set";
    MakeSysfs(Sys());
    fs::create_directories(Dev());
    const std::string state = State();
    const std::string mountPoint = Dev().string();
    const std::string log = folder_.Path() / "server.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char* arguments[] = {const_cast<char*>(server), const_cast<char*>(state.c_str()),
                         const_cast<char*>(mountPoint.c_str()), nullptr};
    const int spawned = posix_spawn(&server_, server, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0) << "cannot start " << server;
    if (!WaitForMount()) Refused(Text(log));
  }

  void TearDown() override {
    if (server_ <= 0) return;
    if (!mounted_ || std::system(("fusermount3 -u '" + Dev().string() + "'").c_str()) != 0)
      kill(server_, SIGTERM);
    if (!WaitForServer()) {
      ADD_FAILURE() << "fuse-hidraw did not end after the unmount";
      kill(server_, SIGKILL);
      waitpid(server_, nullptr, 0);
    }
  }

  fs::path Sys() const { return folder_.Path() / "sys"; }
  fs::path Dev() const { return folder_.Path() / "dev"; }
  std::string State() const { return (folder_.Path() / "mouse.state").string(); }
  std::string File(const std::string& name) const { return (folder_.Path() / name).string(); }

  // The built mirelctl on the served node, as a user's shell runs it.
  SShellResult Mirelctl(const std::string& arguments) const {
    // Its write journal goes to the test's folder: one left in the user's
    // by an earlier run would make mirelctl stop and ask about it.
    return RunShellCommand("env -u MIREL_VIRTUAL_MOUSE XDG_STATE_HOME='" + folder_.Path().string() +
                           "' MIREL_SYSFS_ROOT='" + Sys().string() +
                           "' MIREL_DEV_ROOT='" + Dev().string() + "' '" +
                           std::getenv("MIRELCTL") + "' " + arguments + " 2>&1");
  }

  RegisterImage Registers() const {
    VirtualMirel mouse(0x0704);
    if (const auto failure = mouse.LoadState(State())) ADD_FAILURE() << *failure;
    return mouse.Registers();
  }

 private:
  bool ServerEnded() {
    if (waitpid(server_, nullptr, WNOHANG) != server_) return false;
    server_ = 0;
    return true;
  }

  bool WaitForMount() {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    struct stat node{};
    while (std::chrono::steady_clock::now() < limit) {
      if (stat((Dev() / "hidraw0").c_str(), &node) == 0) return mounted_ = true;
      if (ServerEnded()) return false;
      std::this_thread::sleep_for(kPoll);
    }
    return false;
  }

  bool WaitForServer() {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < limit) {
      if (ServerEnded()) return true;
      std::this_thread::sleep_for(kPoll);
    }
    return false;
  }

  void Refused(const std::string& why) {
    const char* allow = std::getenv("MIREL_ALLOW_NO_FUSE");
    const std::string message = "this machine refuses the FUSE mount of the hidraw node: " + why;
    if (allow != nullptr && std::string(allow) == "1") GTEST_SKIP() << message;
    FAIL() << message << " (MIREL_ALLOW_NO_FUSE=1 lets the test skip)";
  }

  ScratchFolder folder_{"kernel-path-"};
  pid_t server_ = 0;
  bool mounted_ = false;
};

TEST_F(KernelPath, ListShowAndSetThroughTheNode) {
  const SShellResult list = Mirelctl("list");
  ASSERT_EQ(list.exitCode, 0) << list.out;
  EXPECT_EQ(list.out, (Dev() / "hidraw0").string() +
                          "  3E71:0A24  version 0704  Orvo Mirel Gaming Mouse\n");

  const SShellResult set = Mirelctl("set button 1 5 play-pause");
  ASSERT_EQ(set.exitCode, 0) << set.out;
  EXPECT_EQ(Registers()[FunctionCodeRegister(1, 4)], 3);
  EXPECT_EQ(Registers()[ParameterRegister(1, 4, 0)], 0xCD);

  const SShellResult show = Mirelctl("--json show 1");
  ASSERT_EQ(show.exitCode, 0) << show.out;
  EXPECT_NE(show.out.find(R"({"button":5,"function":"play-pause")"), std::string::npos)
      << show.out;
}

TEST_F(KernelPath, MacroAndBackupRoundTripThroughTheNode) {
  const std::string backup = File("before.backup");
  ASSERT_EQ(Mirelctl("backup '" + backup + "'").exitCode, 0);
  const RegisterImage before = Registers();

  WriteText(File("m.txt"), "press [A]\ndelay 24ms\nrelease [A]\n");
  ASSERT_EQ(Mirelctl("set button 2 3 macro").exitCode, 0);
  const SShellResult set = Mirelctl("macro set 2 3 text '" + File("m.txt") + "'");
  ASSERT_EQ(set.exitCode, 0) << set.out;
  const SShellResult get = Mirelctl("macro get 2 3");
  ASSERT_EQ(get.exitCode, 0) << get.out;
  EXPECT_EQ(get.out, "press [A]\ndelay 24ms\nrelease [A]\n");
  EXPECT_NE(Registers(), before);

  const SShellResult restore = Mirelctl("restore '" + backup + "'");
  ASSERT_EQ(restore.exitCode, 0) << restore.out;
  EXPECT_EQ(Registers(), before);
}

}  // namespace
