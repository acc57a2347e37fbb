// The script form's view in tests: keeps what the logic shows, answers
// the file dialogs and the instruction dialog from a script, and holds
// the command list's cells as a list view would.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorOptionStore.h"
#include "editor/ScriptFormView.h"
#include "macro/MessagePort.h"
#include "macro/RegisterStore.h"
#include "tests/macro/RecordingCmdListView.h"

class TestScriptFormView : public ScriptFormView {
 public:
  struct RecordingCall {
    bool on;
    bool insertMode;
    bool withTiming;
  };

  CmdListView& CommandList() override { return cells; }
  void EnableControl(int id, bool enable) override { enabled[id] = enable; }
  void ShowOption(int id, bool on) override { options[id] = on; }
  void SetListItems(int id, const std::vector<std::wstring>& items) override { lists[id] = items; }
  void SelectListItem(int id, int index) override { listSelection[id] = index; }
  void ShowList(int id, bool show) override { listShown[id] = show; }
  void SetDropDownText(int id, const std::wstring& text) override { dropDownTexts[id] = text; }
  void SetUsageRange(int range) override { usageRange = range; }
  void SetUsagePosition(int position) override { usagePosition = position; }
  void ShowByteText(const std::wstring& text) override { byteTexts.push_back(text); }
  void SetRecording(bool on, CSkinLVCmdListEx&, bool insertMode, bool withTiming) override {
    recordingCalls.push_back({on, insertMode, withTiming});
  }
  void MovePointerBy(int dx, int dy) override { pointerMoves.emplace_back(dx, dy); }
  std::optional<std::wstring> ChooseFileToSave(MacroFileKind kind,
                                               const std::wstring& folder) override {
    return Answer(kind, folder);
  }
  std::optional<std::wstring> ChooseFileToOpen(MacroFileKind kind,
                                               const std::wstring& folder) override {
    return Answer(kind, folder);
  }
  bool EditSelected(CSkinLVCmdListEx& list) override {
    ++editRequests;
    return editInstruction ? editInstruction(list) : false;
  }
  void EndForm(int result) override { ended.push_back(result); }
  // Answers in order; none left: yes.
  bool AskYesNo(const std::wstring& question) override {
    questions.push_back(question);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::vector<std::wstring> questions;
  std::deque<bool> answers;

  bool Enabled(int id) const { return enabled.count(id) != 0 && enabled.at(id); }
  bool ListShown(int id) const { return listShown.count(id) != 0 && listShown.at(id); }

  RecordingCmdListView cells;
  std::map<int, bool> enabled;
  std::map<int, bool> options;
  std::map<int, std::vector<std::wstring>> lists;
  std::map<int, int> listSelection;
  std::map<int, bool> listShown;
  std::map<int, std::wstring> dropDownTexts;
  int usageRange = -1;
  int usagePosition = -1;
  std::vector<std::wstring> byteTexts;
  std::vector<RecordingCall> recordingCalls;
  std::vector<std::pair<int, int>> pointerMoves;
  // File dialogs: the paths chosen, in order; none left: cancelled.
  std::deque<std::wstring> chosenFiles;
  std::vector<std::pair<MacroFileKind, std::wstring>> fileDialogs;
  std::function<bool(CSkinLVCmdListEx&)> editInstruction;
  int editRequests = 0;
  std::vector<int> ended;

 private:
  std::optional<std::wstring> Answer(MacroFileKind kind, const std::wstring& folder) {
    fileDialogs.emplace_back(kind, folder);
    if (chosenFiles.empty()) return std::nullopt;
    std::wstring path = chosenFiles.front();
    chosenFiles.pop_front();
    return path;
  }
};

class MemoryOptionStore : public EditorOptionStore {
 public:
  bool ReadOption(EditorOption option) override { return values[option]; }
  void StoreOption(EditorOption option, bool on) override { values[option] = on; }
  std::map<EditorOption, bool> values;
};

class RecordingMessages : public MessagePort {
 public:
  void ShowMessage(int number, const std::wstring& suffix) override {
    shown.emplace_back(number, suffix);
  }
  std::vector<std::pair<int, std::wstring>> shown;
};

class ArrayRegisters : public RegisterStore {
 public:
  void SetChanged(int index, std::uint8_t value) override { values[index] = value; }
  std::uint8_t Value(int index) const override {
    const auto found = values.find(index);
    return found == values.end() ? 0 : found->second;
  }
  std::map<int, std::uint8_t> values;
};
