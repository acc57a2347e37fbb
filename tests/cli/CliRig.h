// A virtual mouse in a temporary state file and mirelctl run on it in
// this process, with what it printed and returned.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualMirel.h"
#include "tests/support/ScratchFolder.h"

struct SCliResult {
  int exitCode;
  std::string out;
  std::string err;
};

class CliRig {
 public:
  std::filesystem::path File(const std::string& name) const { return folder_.Path() / name; }
  std::string State() const { return File("mouse.state").string(); }

  // mirelctl --virtual <state> <words...>
  SCliResult Run(std::vector<std::string> words) const {
    words.insert(words.begin(), {"--virtual", State()});
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunMirelCtl(words, out, err);
    return {code, out.str(), err.str()};
  }

  // The mouse's registers as its state file holds them; the factory image
  // before the first run.
  RegisterImage Registers() const {
    VirtualMirel mouse(0x0704);
    if (!std::filesystem::exists(State())) return mouse.Registers();
    if (const auto failure = mouse.LoadState(State())) ADD_FAILURE() << *failure;
    return mouse.Registers();
  }

 private:
  ScratchFolder folder_{"mirelctl-"};
};

// The registers where two images differ.
inline std::vector<int> Differences(const RegisterImage& a, const RegisterImage& b) {
  std::vector<int> differ;
  for (int r = 0; r < kVirtualRegisterCount; ++r) {
    if (a[static_cast<std::size_t>(r)] != b[static_cast<std::size_t>(r)]) differ.push_back(r);
  }
  return differ;
}
