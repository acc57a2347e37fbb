// How a mirelctl command fails: the exit code and the one line it prints
// on standard error. Commands throw it; only RunMirelCtl catches it, so it
// never leaves the tool.
#pragma once

#include <string>

enum ExitCode : int {
  kExitSuccess = 0,
  kExitUsage = 1,
  kExitDevice = 2,  // no mouse, or the mouse does not answer
  kExitBadFile = 3,
  kExitFindings = 4,  // macro check found something, or macro set --strict refused
};

struct CliFailure {
  int exitCode;
  std::string message;
};
