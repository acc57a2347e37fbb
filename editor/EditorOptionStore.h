// Where the script editor keeps its two options between runs ("With
// Timing" and "In Insert Mode" under the program's registry key).
#pragma once

enum class EditorOption { WithTiming, InsertMode };

class EditorOptionStore {
 public:
  virtual ~EditorOptionStore() = default;
  virtual bool ReadOption(EditorOption option) = 0;
  virtual void StoreOption(EditorOption option, bool on) = 0;
};
