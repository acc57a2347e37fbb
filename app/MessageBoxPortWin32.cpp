#include "app/MessageBoxPortWin32.h"

#include "app/ShowMessageWin32.h"

// The editor calls from its own windows: the active one owns the box.
void CMessageBoxPort::ShowMessage(int number, const std::wstring& suffix) {
  ::ShowMessage(GetActiveWindow(), number, suffix.c_str());
}
