// The script editor's logic: one macro or script at a time in the command
// list, the tick and mode drop-downs, the two recording options, recording
// on or off, the move buttons, the byte display, files, and OK through the
// main form's store step. The window (CSkinScriptForm) shows what this
// logic tells its ScriptFormView and forwards commands and clicks.
//
// [SECTION] opening, commands and recording   ScriptForm.cpp
// [SECTION] drop-down lists, files, bytes     ScriptFormLists.cpp
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "editor/EditorHandOver.h"
#include "editor/EditorOptionStore.h"
#include "editor/ScriptFormView.h"
#include "macro/MessagePort.h"
#include "macro/SkinLVCmdListEx.h"

class CScriptForm {
 public:
  static constexpr int kNoList = -1;
  static constexpr int kTickList = 0;
  static constexpr int kModeList = 1;
  static constexpr int kOk = 1;
  static constexpr int kCancel = 2;

  struct Ports {
    ScriptFormView& view;
    EditorOptionStore& options;
    MessagePort& messages;
  };
  // Reads the two options; they and the list last as long as the form.
  explicit CScriptForm(const Ports& ports);

  // The form's opening for one macro or script: the lists, the tick and
  // mode from the registers, the decoded commands, recording off.
  void Open(const EditorHandOver& handOver);

  // Buttons 2010..2021, OK (kOk) and cancel (kCancel).
  void OnCommand(int id);
  // Selection changes of the tick list (2022) and the mode list (2023).
  void OnTickChosen(int index);
  void OnModeChosen(int index);
  // A click on the command list; `row` is the row hit, -1 beside the rows.
  void OnListClick(int row);
  void OnListDoubleClick();
  // The left button released anywhere on the form.
  void OnLeftButtonUp();
  // The recorder changed the list; not `stillRecording` when it ended the
  // recording by itself (the list is full).
  void OnRecordedChange(bool stillRecording);

  CSkinLVCmdListEx& List() { return *list_; }
  bool Recording() const { return recording_; }
  int OpenList() const { return openList_; }
  int TickIndex() const { return tickIndex_; }
  int DelayUnits() const { return delayUnits_; }
  int ModeIndex() const { return modeIndex_; }
  bool WithTiming() const { return withTiming_; }
  bool InsertMode() const { return insertMode_; }
  bool CanMoveUp() const { return canMoveUp_; }
  bool CanMoveDown() const { return canMoveDown_; }

 private:
  // --- opening, commands and recording ---------------------------------------
  void ReadTickAndMode();
  void DecodeRegisters();
  void SetRecording(bool on);
  void FlipOption(int id, EditorOption option, bool& value);
  void Clear();
  void Delete();
  void MoveUp();
  void MoveDown();
  void MoveFlagsFromHotRow(bool afterDelete);
  void EnableMoveButtons();
  void Ok();
  void Cancel();
  bool Changed() const;

  // --- drop-down lists, files, bytes -------------------------------------------
  void FillLists();
  void ToggleList(int list);
  void CloseList();
  void EnableCovered(int list, bool enable);
  void ShowTick(int index);
  void ShowMode(int index);
  void SaveFile();
  void LoadFile();
  MacroFileKind FileKind() const;
  void RefreshBytes();

  ScriptFormView* view_;
  EditorOptionStore* options_;
  MessagePort* messages_;
  std::unique_ptr<CSkinLVCmdListEx> list_ = std::make_unique<CSkinLVCmdListEx>();
  std::optional<EditorHandOver> handOver_;
  bool withTiming_;
  bool insertMode_;
  int openList_ = kNoList;
  bool recording_ = false;
  bool canMoveUp_ = false;
  bool canMoveDown_ = false;
  int tickIndex_ = 0;
  // What OK stores: the register's own value until the user picks a tick,
  // so a value no preset has is not turned into the first preset's.
  int delayUnits_ = 1;
  int modeIndex_ = 0;
  // What the form opened with: cancel asks before it throws changes away.
  std::vector<std::uint8_t> openedBytes_;
  int openedUnits_ = 1;
  int openedMode_ = 0;
};
