// An instruction dialog's controls as values: what the logic put there,
// and what a test types or chooses before OK.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/InstructionView.h"

class FakeInstructionView : public InstructionView {
 public:
  void SetText(int id, const std::wstring& text) override { texts[id] = text; }
  std::wstring Text(int id) const override {
    auto it = texts.find(id);
    return it == texts.end() ? std::wstring() : it->second;
  }
  void LimitText(int id, int characters) override { limits[id] = characters; }
  void SetItems(int id, const std::vector<std::wstring>& entries) override {
    items[id] = entries;
    selections[id] = kNoSelection;
  }
  void Select(int id, int index) override { selections[id] = index; }
  int Selection(int id) const override {
    auto it = selections.find(id);
    return it == selections.end() ? kNoSelection : it->second;
  }
  void Show(int id, bool show) override { shown[id] = show; }
  void Focus(int id) override { focused = id; }

  std::map<int, std::wstring> texts;
  std::map<int, int> limits;
  std::map<int, std::vector<std::wstring>> items;
  std::map<int, int> selections;
  std::map<int, bool> shown;
  int focused = 0;
};
