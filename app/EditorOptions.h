// The script editor's two options kept as the program's registry values
// "With Timing" and "In Insert Mode" (on only for the value 1).
#pragma once

#include "app/ProgramValues.h"
#include "editor/EditorOptionStore.h"

class CEditorOptions : public EditorOptionStore {
 public:
  explicit CEditorOptions(CProgramValues& values) : values_(values) {}

  bool ReadOption(EditorOption option) override { return values_.ReadOption(Name(option)); }
  void StoreOption(EditorOption option, bool on) override { values_.StoreOption(Name(option), on); }

 private:
  static const wchar_t* Name(EditorOption option) {
    return option == EditorOption::WithTiming ? kWithTimingValue : kInsertModeValue;
  }

  CProgramValues& values_;
};
