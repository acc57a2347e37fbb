// What the main form hands the script editor when it opens it for one
// macro or script, and what the editor's OK gives back to be stored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "macro/RegisterStore.h"

// The delay units of the chosen tick, the mode byte of the chosen mode and
// the encoded command bytes.
struct EditedBytes {
  int delayUnits;
  int modeByte;
  std::vector<std::uint8_t> bytes;
};

// The register cache to read the macro or script from, its byte capacity,
// which one it is, where its registers are, the folder its file dialogs
// start in and its frame's background picture. `store` is the main form's
// store step; it answers 1 when it stored everything.
struct EditorHandOver {
  const RegisterStore* registers;
  int capacity;
  int scriptIndex;  // -1 for a macro
  int macroIndex;   // -1 for a script
  int modeRegister;
  int delayUnitRegister;
  int firstDataRegister;
  int dataLength;
  std::wstring folder;
  int background;
  std::function<int(const EditedBytes&)> store;
};
