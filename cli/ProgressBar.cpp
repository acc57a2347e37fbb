#include "cli/ProgressBar.h"

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool StandardErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

constexpr int kWidth = 40;

void Draw(int done, int total) {
  if (total <= 0) return;
  const int filled = done * kWidth / total;
  std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<std::size_t>(filled), '#').c_str(),
               std::string(static_cast<std::size_t>(kWidth - filled), ' ').c_str(), done, total);
  if (done == total) std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

std::function<void(int, int)> TerminalProgressBar() {
  if (!StandardErrorIsTerminal()) return [](int, int) {};
  return Draw;
}
