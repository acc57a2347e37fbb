// mirelctl on Linux: the hidraw nodes, with the backend's reason for a
// failed open or transfer.
//
// MIREL_SYSFS_ROOT and MIREL_DEV_ROOT move where the nodes are looked for
// (/sys and /dev by default): a test serves a node of its own through FUSE
// with a sysfs tree that describes it, and mirelctl runs its real ioctl
// calls on it.
#include <cstdlib>

#include "cli/CliBackend.h"
#include "device/HidBackendLinux.h"
#include "device/HidrawIoLinux.h"
#include "platform/SystemClock.h"

namespace {

std::filesystem::path RootOf(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? value : fallback;
}

}  // namespace

SCliBackend MakeHostCliBackend() {
  static HidrawIoLinux io;
  auto hidraw = std::make_unique<HidBackendLinux>(io, RootOf("MIREL_SYSFS_ROOT", "/sys"),
                                                  RootOf("MIREL_DEV_ROOT", "/dev"));
  const HidBackendLinux* reasons = hidraw.get();
  SCliBackend backend;
  backend.clock = std::make_unique<SystemClock>();
  backend.port = std::move(hidraw);
  backend.explain = [reasons] { return reasons->LastError(); };
  return backend;
}

// hidraw paths are /dev/hidrawN: a Windows-shaped path would mislead.
bool HostNamesVirtualMiceByStateFile() { return true; }
