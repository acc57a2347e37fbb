// Starts a window program and reports, in seconds from its start, when its
// first window exists, when a window of it shows, when a "loading" control
// shows and when a "ready" control shows with nothing left to paint. Then
// it prints its process id, waits for a line on standard input and ends
// the program. tools/measure-program.sh drives it; it is not a test.
// Usage: program_probe <exe> <ready-id> [<loading-id>] [-- args]
//   ready-id 0: the program's first visible window itself is "ready".
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

struct SProbe {
  DWORD process = 0;
  int control = 0;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM data) {
  auto* probe = reinterpret_cast<SProbe*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == probe->process) probe->windows.push_back(window);
  return TRUE;
}

std::vector<HWND> WindowsOf(DWORD process) {
  SProbe probe{process};
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&probe));
  return probe.windows;
}

bool Painted(HWND window) { return GetUpdateRect(window, nullptr, FALSE) == FALSE; }

// A visible control `id` on a visible window of the process; with
// `painted`, also nothing left to paint on any of its visible windows.
bool ControlShown(DWORD process, int id, bool painted) {
  bool shown = false;
  for (HWND window : WindowsOf(process)) {
    if (!IsWindowVisible(window)) continue;
    if (painted && !Painted(window)) return false;
    HWND control = id == 0 ? window : GetDlgItem(window, id);
    if (control != nullptr && IsWindowVisible(control) && (!painted || Painted(control)))
      shown = true;
  }
  return shown;
}

bool AnyWindow(DWORD process, bool visible) {
  for (HWND window : WindowsOf(process))
    if (!visible || IsWindowVisible(window)) return true;
  return false;
}

class CStopwatch {
 public:
  CStopwatch() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
  }
  double Seconds() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart - start_.QuadPart) / double(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER frequency_{};
  LARGE_INTEGER start_{};
};

void Report(const char* name, const std::optional<double>& seconds) {
  if (seconds) std::printf("%s %.4f\n", name, *seconds);
  else std::printf("%s none\n", name);
}

struct SArguments {
  std::wstring exe;
  int ready = 0;
  int loading = 0;
  std::wstring commandLine;
};

std::optional<SArguments> ParseArguments(int argc, wchar_t** argv) {
  if (argc < 3) return std::nullopt;
  SArguments args{argv[1], _wtoi(argv[2])};
  int n = 3;
  if (n < argc && std::wcscmp(argv[n], L"--") != 0) args.loading = _wtoi(argv[n++]);
  args.commandLine = L"\"" + args.exe + L"\"";
  if (n < argc && std::wcscmp(argv[n], L"--") == 0) {
    for (++n; n < argc; ++n) args.commandLine += std::wstring(L" ") + argv[n];
  }
  return args;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::optional<SArguments> args = ParseArguments(argc, argv);
  if (!args) {
    std::fprintf(stderr, "usage: program_probe <exe> <ready-id> [<loading-id>] [-- args]\n");
    return 2;
  }
  std::wstring commandLine = args->commandLine;
  STARTUPINFOW startup{sizeof(startup)};
  PROCESS_INFORMATION info{};
  CStopwatch clock;
  if (!CreateProcessW(args->exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &info)) {
    std::fprintf(stderr, "program_probe: cannot start the program (error %lu)\n", GetLastError());
    return 1;
  }
  std::optional<double> window, shown, loading, ready;
  // Polled at about a millisecond; a program that shows nothing in two
  // minutes is reported as never ready.
  while (!ready && clock.Seconds() < 120 && WaitForSingleObject(info.hProcess, 1) == WAIT_TIMEOUT) {
    const DWORD id = info.dwProcessId;
    if (!window && AnyWindow(id, false)) window = clock.Seconds();
    if (!shown && AnyWindow(id, true)) shown = clock.Seconds();
    if (!loading && args->loading != 0 && ControlShown(id, args->loading, false))
      loading = clock.Seconds();
    if (ControlShown(id, args->ready, true)) ready = clock.Seconds();
  }
  Report("window", window);
  Report("shown", shown);
  Report("loading", loading);
  Report("ready", ready);
  std::printf("pid %lu\n", info.dwProcessId);
  std::fflush(stdout);
  char line[64];
  std::fgets(line, sizeof(line), stdin);
  TerminateProcess(info.hProcess, 0);
  WaitForSingleObject(info.hProcess, 10000);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return 0;
}
