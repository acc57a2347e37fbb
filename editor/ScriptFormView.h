// The script-form view port: everything the script editor's logic asks of
// its window. The Win32 form implements it over its skinned controls and
// its frame; tests implement it by recording what they are told.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "macro/CmdListView.h"
#include "macro/MacroFileFormat.h"
#include "macro/SkinLVCmdListEx.h"

class ScriptFormView {
 public:
  virtual ~ScriptFormView() = default;

  // The list-view cells of the command list (control 2024).
  virtual CmdListView& CommandList() = 0;

  virtual void EnableControl(int id, bool enable) = 0;
  // The option buttons 2020 and 2021 show their on or their off picture.
  virtual void ShowOption(int id, bool on) = 0;

  // The drop-down lists 2022 and 2023: their entries, their selected
  // entry, and shown (with the focus) or hidden.
  virtual void SetListItems(int id, const std::vector<std::wstring>& items) = 0;
  virtual void SelectListItem(int id, int index) = 0;
  virtual void ShowList(int id, bool show) = 0;
  // The chosen entry's text drawn on a drop-down button (2018, 2019).
  virtual void SetDropDownText(int id, const std::wstring& text) = 0;

  // The usage bar (2008) and the byte display the frame draws beside it;
  // showing a new text erases the old one first.
  virtual void SetUsageRange(int range) = 0;
  virtual void SetUsagePosition(int position) = 0;
  virtual void ShowByteText(const std::wstring& text) = 0;

  // The recording area (2025) starts or stops recording into `list` with
  // the two options; it is enabled exactly while recording.
  virtual void SetRecording(bool on, CSkinLVCmdListEx& list, bool insertMode,
                            bool withTiming) = 0;
  // Moves the mouse pointer by this many pixels.
  virtual void MovePointerBy(int dx, int dy) = 0;

  // The save-as and open dialogs of a macro or script file, starting in
  // `folder`; the chosen path, or nothing when cancelled.
  virtual std::optional<std::wstring> ChooseFileToSave(MacroFileKind kind,
                                                       const std::wstring& folder) = 0;
  virtual std::optional<std::wstring> ChooseFileToOpen(MacroFileKind kind,
                                                       const std::wstring& folder) = 0;

  // The instruction dialog of the one selected row; true when it ended
  // with OK (and may have changed the row).
  virtual bool EditSelected(CSkinLVCmdListEx& list) = 0;

  // A question with yes and no before the user's work is thrown away;
  // true for yes.
  virtual bool AskYesNo(const std::wstring& question) = 0;

  // Ends the form and its frame with 1 (OK) or 2 (cancel).
  virtual void EndForm(int result) = 0;
};
