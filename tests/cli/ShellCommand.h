// A command line run by the shell, as a user types it: what it printed on
// standard output and the exit code the shell sees (-1 when it did not
// exit by itself). The process tests of mirelctl and its manual page run
// their programs through it.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct SShellResult {
  int exitCode;
  std::string out;
};

inline SShellResult RunShellCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  std::string out;
  std::array<char, 4096> chunk{};
  while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
    out.append(chunk.data(), read);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
