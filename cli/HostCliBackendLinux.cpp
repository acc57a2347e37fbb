// mirelctl on Linux: the hidraw nodes, with the backend's reason for a
// failed open or transfer.
#include "cli/CliBackend.h"
#include "device/HidBackendLinux.h"
#include "device/HidrawIoLinux.h"
#include "platform/SystemClock.h"

SCliBackend MakeHostCliBackend() {
  static HidrawIoLinux io;
  auto hidraw = std::make_unique<HidBackendLinux>(io);
  const HidBackendLinux* reasons = hidraw.get();
  SCliBackend backend;
  backend.clock = std::make_unique<SystemClock>();
  backend.port = std::move(hidraw);
  backend.explain = [reasons] { return reasons->LastError(); };
  return backend;
}
