// The recording area of the script editor (control 2025, window class
// "Mirel-SmartIn-Dialog"): it shows its prompt, is enabled exactly while
// the editor records, and then turns every key, button and wheel message
// it receives into a call on the recorder (CSmartIn), except Escape, which
// stops the recording. Moving the pointer over it gives it the keyboard.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "editor/SmartIn.h"
#include "platform/SystemClock.h"
#include "skin/GdiObject.h"

class CSmartInWin32 final : private SmartInView, private KeyboardState {
 public:
  static constexpr const wchar_t* kClassName = L"Mirel-SmartIn-Dialog";

  CSmartInWin32();
  CSmartInWin32(const CSmartInWin32&) = delete;
  CSmartInWin32& operator=(const CSmartInWin32&) = delete;

  // Registers the window class; templates can then create the area.
  static void Register();
  // Takes over the area `id` of `dialog`, disabled until recording starts.
  void Attach(HWND dialog, int id);
  // Starts recording into `list` with the two options, or stops.
  void SetRecording(bool on, CSkinLVCmdListEx& list, bool withTiming, bool insertMode);
  // Told after every recorded change and when a full list ends recording.
  void SetChangeCallback(std::function<void()> callback);
  bool Recording() const { return recorder_.Recording(); }
  HWND Window() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> OnInput(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HWND window) const;
  void StopByEscape();

  // SmartInView
  void EnableArea(bool enable) override;
  void FocusArea() override;
  void ShowBufferFull() override;
  // KeyboardState
  bool IsDown(int vk) const override;

  HWND window_ = nullptr;
  CFont font_;
  SystemClock clock_;
  CSmartIn recorder_;
};
