// The recording area of the script editor (control 2025, window class
// "Mirel-SmartIn-Dialog"): it shows its prompt and is enabled exactly
// while the editor records. Turning its input into commands is the
// recorder's part.
#pragma once

#include <windows.h>

#include "skin/GdiObject.h"

class CSmartIn {
 public:
  static constexpr const wchar_t* kClassName = L"Mirel-SmartIn-Dialog";

  CSmartIn();
  CSmartIn(const CSmartIn&) = delete;
  CSmartIn& operator=(const CSmartIn&) = delete;

  // Registers the window class; templates can then create the area.
  static void Register();
  // Takes over the area `id` of `dialog`, disabled until recording starts.
  void Attach(HWND dialog, int id);
  void SetRecording(bool on);
  bool Recording() const { return recording_; }
  HWND Window() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HWND window) const;

  HWND window_ = nullptr;
  CFont font_;
  bool recording_ = false;
};
