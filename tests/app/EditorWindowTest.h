// The fixture of the window tests that open the real Mirel.exe's editor:
// a virtual mouse whose profile 1 runs a short macro from group 1 and the
// two long scripts from groups 2 and 3, the way to the editor through the
// main form's buttons, and the way back.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "config/RegisterMap.h"
#include "config/ScriptMap.h"
#include "sim/FactoryImage.h"
#include "skin/EditorIds.h"
#include "skin/SkinIds.h"
#include "tests/app/ProgramWindowTest.h"

using Bytes = std::vector<std::uint8_t>;

inline constexpr int kProfile = 1;
inline constexpr int kMacroGroup = 1;  // its macro button is 1062: macro 0 of profile 1
inline constexpr int kMacroButton = 1061 + kMacroGroup;
inline constexpr int kMacroCode = 6;
inline constexpr int kMacroBase = 0x900;
inline constexpr int kFirstScriptButton = 1067;

// 'A' held for six ticks, its release, 'B' pressed and released.
inline const Bytes kMacro = {0x04, 0x01, 0x05, 0x84, 0x05, 0x85};

inline bool Enabled(HWND window, int id) { return IsWindowEnabled(GetDlgItem(window, id)) != FALSE; }

inline int RowCount(HWND editor) {
  return static_cast<int>(SendMessageW(GetDlgItem(editor, IDC_COMMAND_LIST), LVM_GETITEMCOUNT, 0, 0));
}

inline Bytes MacroBytes(const RegisterImage& image) {
  const int length = image[kMacroBase];
  return Bytes(image.begin() + kMacroBase + 3, image.begin() + kMacroBase + 3 + length);
}

class EditorWindowTest : public ProgramWindowTest {
 protected:
  static constexpr auto kLimit = std::chrono::seconds(60);

  // The mouse of every test: profile 1's group 1 runs macro 0, groups 2
  // and 3 run scripts 5 and 6, each 512 bytes long.
  void SetUp() override {
    ProgramWindowTest::SetUp();
    RegisterImage image = FactoryImage(0x0704);
    image[FunctionCodeRegister(kProfile, kMacroGroup)] = kMacroCode;
    image[kMacroBase] = static_cast<std::uint8_t>(kMacro.size());
    image[kMacroBase + 1] = 0x50;
    image[kMacroBase + 2] = 1;
    for (std::size_t i = 0; i < kMacro.size(); ++i) image[kMacroBase + 3 + i] = kMacro[i];
    for (int s : {4, 5}) {
      const ScriptRegisters& script = kScripts[static_cast<std::size_t>(s)];
      image[FunctionCodeRegister(kProfile, s - 2)] = static_cast<std::uint8_t>(kFirstScriptCode + s);
      image[script.lengthLow] = 0x00;
      image[script.lengthHigh] = 0x02;
      image[script.delayUnits] = 1;
      for (int i = 0; i < 512; ++i) image[script.dataStart + i] = 0x04;
    }
    PutMouseState(image);
    before_ = image;
  }

  // Starts an edition on profile 1; the main form.
  HWND StartOnProfile(CTestProcess& program) {
    HWND form = StartOnSettingsPage(program);
    if (form == nullptr) return nullptr;
    frame_ = WaitForWindowWithControl(program.Id(), kFrameMinimise, kLimit);
    Click(form, kFirstTab + kProfile);
    WaitUntil([&] { return IsWindowVisible(GetDlgItem(form, kMacroButton)) != FALSE; }, kLimit);
    return form;
  }

  // The editor's form once the mouse's bytes are read and the editor has
  // opened (the form shows before its opening has switched recording off).
  HWND WaitForEditor(CTestProcess& program) {
    HWND editor = WaitForWindowWithControl(program.Id(), IDC_COMMAND_LIST, kLimit);
    if (editor == nullptr) return nullptr;
    WaitUntil([&] { return !Enabled(editor, IDC_STOP_RECORDING); }, kLimit);
    return editor;
  }

  // Clicks an edit button of the main form; the editor's form.
  HWND OpenEditor(CTestProcess& program, HWND form, int button) {
    Click(form, button);
    return WaitForEditor(program);
  }

  // Starts the Traditional Chinese edition on profile 1 and opens the
  // macro editor; null when either does not show.
  HWND OpenMacroEditor(CTestProcess& program) {
    HWND form = StartOnProfile(program);
    return form == nullptr ? nullptr : OpenEditor(program, form, kMacroButton);
  }

  // The main form is usable again once every box of the edit is gone.
  ::testing::AssertionResult BackOnTheForm() {
    if (WaitUntil([&] { return Enabled(frame_, kFrameMinimise); }, kLimit)) {
      return ::testing::AssertionSuccess();
    }
    DWORD program = 0;
    GetWindowThreadProcessId(frame_, &program);
    return ::testing::AssertionFailure() << "the frame stays disabled; " << DescribeWindows(program);
  }

  void Close(CTestProcess& program) {
    PostMessageW(frame_, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(kLimit), 0u);
  }

  RegisterImage before_{};
  HWND frame_ = nullptr;
};
