// Helpers for Windows tests that drive the program as a user would: start
// it, find its windows, read and answer its boxes, and keep screenshots.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// A Unix path (as CMake passes it) in the form a Windows program under
// Wine opens: "/a/b" becomes "Z:\a\b"; other paths are returned unchanged.
std::wstring WindowsPathOf(const std::string& path);

// The value of an environment variable set by the test's CTest entry, as a
// Windows path; empty when unset.
std::wstring PathFromEnvironment(const char* name);

// Skips the running test when the build leaves out the edition whose
// Mirel.exe the environment variable `variable` names (MIREL_EXE_ZH_TW, ...).
#define MIREL_SKIP_UNLESS_BUILT(variable)          \
  if (PathFromEnvironment(variable).empty())        \
  GTEST_SKIP() << (variable) << " is not built in this configuration"

// A started process, terminated (if still running) and closed on destruction.
class CTestProcess {
 public:
  CTestProcess(const std::wstring& exe, const std::wstring& arguments = L"");
  ~CTestProcess();
  CTestProcess(const CTestProcess&) = delete;
  CTestProcess& operator=(const CTestProcess&) = delete;

  bool Started() const { return info_.hProcess != nullptr; }
  // Why the process could not be created; 0 when it was.
  DWORD StartError() const { return startError_; }
  DWORD Id() const { return info_.dwProcessId; }
  bool Running() const;
  // Waits for the process to end; returns its exit code, or STILL_ACTIVE.
  DWORD WaitForExit(std::chrono::milliseconds timeout);

 private:
  PROCESS_INFORMATION info_{};
  DWORD startError_ = 0;
};

// Visible top-level windows of a process whose class is `className` (any
// class when null), waiting up to `timeout` for at least one.
std::vector<HWND> WaitForWindows(DWORD processId, const wchar_t* className,
                                 std::chrono::milliseconds timeout);

std::wstring WindowTextOf(HWND window);
// The text of a control of another process (an edit's typed text, which
// GetWindowText does not read across processes).
std::wstring ControlTextOf(HWND control);
std::wstring ClassNameOf(HWND window);
// The visible top-level windows of a process, for a failure message: each
// one's class, title and whether it takes input.
std::wstring DescribeWindows(DWORD processId);

// Saves what the window shows on screen as a 24-bit BMP under the working
// directory's "artifacts" folder; returns false when it could not.
bool SaveWindowScreenshot(HWND window, const std::wstring& fileName);
// The same for a part of the window's client area.
bool SaveClientScreenshot(HWND window, const RECT& part, const std::wstring& fileName);

// The colour on screen at a point of the window's client area.
COLORREF ScreenPixel(HWND window, int x, int y);

// The first visible top-level window of the process that has a visible
// child control `controlId` (a dialog of the program by one of its
// controls), waiting up to `timeout`; null when none appears.
HWND WaitForWindowWithControl(DWORD processId, int controlId, std::chrono::milliseconds timeout);

// Waits up to `timeout` until `condition` holds; returns whether it did.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
