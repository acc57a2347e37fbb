// mirelctl.exe: the system's HID services through hid.dll and setupapi.dll,
// loaded from the system directory as the program loads them.
#include "cli/CliBackend.h"
#include "cli/CliFailure.h"
#include "device/HidBackendWin32.h"
#include "platform/SystemClock.h"

SCliBackend MakeHostCliBackend() {
  auto hid = std::make_unique<HidBackendWin32>();
  if (!hid->Available())
    throw CliFailure{kExitDevice, "the system's HID services could not be loaded"};
  SCliBackend backend;
  backend.clock = std::make_unique<SystemClock>();
  backend.port = std::move(hid);
  return backend;
}

// The program lists virtual mice at system-shaped paths; so does mirelctl.exe.
bool HostNamesVirtualMiceByStateFile() { return false; }
