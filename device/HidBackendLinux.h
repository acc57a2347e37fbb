// The HID port over Linux hidraw nodes: enumeration from sysfs, feature
// reports through the hidraw ioctls (report id in byte 0, as the port has
// it), each path opened and closed per exchange like the Win32 backend.
//
// Interface classes: Windows lists the mouse's configuration collections
// under the mouse class as "…&mi_01&col0N" paths, and the device table
// drops col03. hidraw has one node per USB interface carrying all its
// collections, so the mouse class here is "the hidraw nodes of USB
// interface 1"; the device table's collection filter then finds nothing to
// drop. The HID class is every hidraw node.
//
// The port reports failures by return value only; LastError() keeps the
// reason of the last failed open or transfer in words a user can act on
// (missing node, missing permission and the udev rule that grants it,
// short transfer), for a command-line front end to print.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "device/HidPort.h"
#include "device/HidrawIo.h"

// The udev rule file that gives the logged-in user access to the mouse.
inline constexpr const char* kMirelUdevRule = "70-orvo-mirel.rules";

class HidBackendLinux final : public HidPort {
 public:
  static constexpr int kConfigurationInterface = 1;

  // `io` must outlive the backend. `sysRoot` is where sysfs is mounted.
  explicit HidBackendLinux(HidrawIo& io, std::filesystem::path sysRoot = "/sys",
                           std::filesystem::path devRoot = "/dev");

  bool Available() const override { return true; }
  bool Load() override { return true; }
  std::optional<std::vector<std::u16string>> EnumerateInterfaces(HidClass cls,
                                                                 std::size_t maxCount) override;
  HidHandle Open(std::u16string_view path, HidAccess access) override;
  bool Close(HidHandle handle) override;
  std::optional<HidAttributes> GetAttributes(HidHandle handle) override;
  std::optional<std::u16string> GetProductString(HidHandle handle) override;
  std::optional<std::u16string> GetManufacturerString(HidHandle handle) override;
  bool SetFeature(HidHandle handle, const std::uint8_t* report, std::size_t length) override;
  bool GetFeature(HidHandle handle, std::uint8_t* report, std::size_t length) override;
  std::optional<std::size_t> ReadInput(HidHandle handle, std::uint8_t* buffer,
                                       std::size_t capacity) override;
  // hidraw has no window notifications; a command-line run needs none.
  HidNotifyHandle RegisterNotify(HidWindow, HidClass) override { return 0; }
  bool UnregisterNotify(HidNotifyHandle) override { return false; }

  const std::string& LastError() const { return lastError_; }

 private:
  struct OpenNode {
    std::string path;
    std::string name;
    int fd;  // -1 for a query-only handle: sysfs answers those
  };

  const OpenNode* Find(HidHandle handle);
  bool Transferred(const OpenNode& node, long result, int error, std::size_t length,
                   const char* what);

  HidrawIo* io_;
  std::filesystem::path sysRoot_;
  std::filesystem::path devRoot_;
  std::map<HidHandle, OpenNode> handles_;
  HidHandle nextHandle_ = 1;
  std::string lastError_;
};
