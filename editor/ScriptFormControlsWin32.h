// Every control object of the script editor's form (template 104), with
// the pictures, colours and fonts the form gives them at each opening.
#pragma once

#include <windows.h>

#include <array>

#include "editor/CmdListViewWin32.h"
#include "editor/SmartInWin32.h"
#include "skin/BitmapProgressBar.h"
#include "skin/ColorListBoxEx.h"
#include "skin/HoverButtonEx2.h"
#include "skin/SkinScrollWnd.h"

struct SScriptFormControls {
  // Buttons 2010..2017 in id order: record .. load.
  static constexpr int kCommandCount = 8;

  // Attaches every control of `form` and gives it its pictures.
  void Build(HWND form);
  // The on or off picture of option button 2020 or 2021.
  void ShowOption(int id, bool on);
  // The drop-down button 2018 or 2019, or null.
  CHoverButtonEx2* DropDown(int id);
  // The list box inside the wrapper of list 2022 or 2023, or null.
  HWND ListBox(int id) const;

  CSmartInWin32 recordingArea;
  std::array<CHoverButtonEx2, kCommandCount> commands;
  CHoverButtonEx2 withTiming;
  CHoverButtonEx2 insertMode;
  CHoverButtonEx2 tickButton;
  CHoverButtonEx2 modeButton;
  CHoverButtonEx2 ok;
  CHoverButtonEx2 cancel;
  CColorListBoxEx tickList;
  CColorListBoxEx modeList;
  CSkinScrollWnd tickBars;
  CSkinScrollWnd modeBars;
  CBitmapProgressBar usage;
  CCmdListViewWin32 commandList;
};
