// The HID port, clock and failure explanation a mirelctl run talks
// through: the virtual mice (--virtual STATE, or MIREL_VIRTUAL_MOUSE as for
// the program, with the same MIREL_VIRTUAL_MOUSE_* variables), or the
// system's HID services (hidraw on Linux, hid.dll on Windows).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cli/MouseSession.h"
#include "device/HidPort.h"
#include "platform/Clock.h"

struct SCliBackend {
  std::unique_ptr<Clock> clock;
  std::unique_ptr<HidPort> port;
  CMouseSession::Explain explain;
};

// Throws CliFailure (bad file) when the state file cannot be used: a
// command must not report success on a mouse whose settings are not kept.
SCliBackend MakeCliBackend(const std::optional<std::string>& virtualState);

// The system's HID services; one implementation per platform.
SCliBackend MakeHostCliBackend();
// Whether the virtual mice are listed at "virtual:STATE" paths rather than
// paths shaped like the system's; per platform.
bool HostNamesVirtualMiceByStateFile();
