// A program started in a job object of its own, so that a test sees every
// process it starts in turn: an uninstaller that hands its work to a copy
// of itself and returns at once is finished only when the whole tree has
// ended, and nothing of the tree outlives the test that started it.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

class CProcessTree {
 public:
  CProcessTree(const std::wstring& exe, const std::wstring& arguments = L"");
  // Ends whatever of the tree still runs.
  ~CProcessTree();
  CProcessTree(const CProcessTree&) = delete;
  CProcessTree& operator=(const CProcessTree&) = delete;

  bool Started() const { return info_.hProcess != nullptr; }
  DWORD Id() const { return info_.dwProcessId; }
  // Waits up to `timeout` for every process of the tree to end; whether they did.
  bool WaitForAllToEnd(std::chrono::milliseconds timeout);
  // The first process's exit code, or STILL_ACTIVE while it runs.
  DWORD ExitCode() const;

 private:
  bool StartInJob(const std::wstring& exe, const std::wstring& arguments);
  int ActiveProcesses() const;

  HANDLE job_ = nullptr;
  PROCESS_INFORMATION info_{};
};
