#include "tests/support/ProcessTreeWin32.h"

#include "tests/support/WindowsTestSupportWin32.h"

CProcessTree::CProcessTree(const std::wstring& exe, const std::wstring& arguments)
    : job_(CreateJobObjectW(nullptr, nullptr)) {
  if (job_ == nullptr) return;
  // Closing the job's last handle, even when the test crashes, ends the tree.
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits,
                               sizeof(limits)) ||
      !StartInJob(exe, arguments)) {
    info_ = {};
  }
}

// Started suspended, so that the program cannot start another process
// before it belongs to the job.
bool CProcessTree::StartInJob(const std::wstring& exe, const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + exe + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                      nullptr, nullptr, &startup, &info_)) {
    return false;
  }
  if (!AssignProcessToJobObject(job_, info_.hProcess)) {
    TerminateProcess(info_.hProcess, 99);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
    return false;
  }
  ResumeThread(info_.hThread);
  return true;
}

CProcessTree::~CProcessTree() {
  if (job_ == nullptr) return;
  TerminateJobObject(job_, 99);
  if (Started()) {
    WaitForSingleObject(info_.hProcess, 60000);  // see CTestProcess: ended before the next test
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  CloseHandle(job_);
}

int CProcessTree::ActiveProcesses() const {
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
  if (!QueryInformationJobObject(job_, JobObjectBasicAccountingInformation, &accounting,
                                 sizeof(accounting), nullptr)) {
    return -1;
  }
  return static_cast<int>(accounting.ActiveProcesses);
}

bool CProcessTree::WaitForAllToEnd(std::chrono::milliseconds timeout) {
  if (!Started()) return false;
  return WaitUntil([&] { return ActiveProcesses() == 0; }, timeout);
}

DWORD CProcessTree::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (Started()) GetExitCodeProcess(info_.hProcess, &code);
  return code;
}
