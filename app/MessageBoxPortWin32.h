// The message port of the script editor's file errors: standard stop-icon
// boxes with the program's caption, owned by the window in use.
#pragma once

#include "macro/MessagePort.h"

class CMessageBoxPort : public MessagePort {
 public:
  void ShowMessage(int number, const std::wstring& suffix) override;
};
