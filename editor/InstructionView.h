// What an instruction dialog's logic asks of its window: the texts of its
// edit fields, the entries and selection of its lists, and which controls
// show. Controls are named by their ids in the dialog's template. The
// Win32 dialog implements it over its controls; tests keep the values.
#pragma once

#include <string>
#include <vector>

class InstructionView {
 public:
  static constexpr int kNoSelection = -1;

  virtual ~InstructionView() = default;

  virtual void SetText(int id, const std::wstring& text) = 0;
  virtual std::wstring Text(int id) const = 0;
  // The most characters the user can type into an edit field.
  virtual void LimitText(int id, int characters) = 0;

  virtual void SetItems(int id, const std::vector<std::wstring>& items) = 0;
  virtual void Select(int id, int index) = 0;
  // The selected entry's index, or kNoSelection.
  virtual int Selection(int id) const = 0;

  virtual void Show(int id, bool shown) = 0;
  virtual void Focus(int id) = 0;
};
