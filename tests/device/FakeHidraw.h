// A fake hidraw world for the Linux backend's tests: a sysfs tree in a
// temporary folder laid out as the kernel lays it out (class links into
// the USB device's interface folders), and device nodes behind the ioctl
// seam that answer with a virtual mouse, refuse the open, or move fewer
// bytes than asked.
#pragma once

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "device/HidrawIo.h"
#include "sim/VirtualMirel.h"
#include "tests/support/ScratchFolder.h"

struct SFakeHidrawDevice {
  std::string node;  // "hidraw1"
  std::uint16_t vendorId = 0x3E71;
  std::uint16_t productId = 0x0A24;
  std::uint16_t version = 0x0704;
  int interfaceNumber = 1;
  std::string name = "Orvo Mirel Gaming Mouse";
  int openError = 0;                    // errno the open fails with; 0 opens
  long shortBy = 0;                     // bytes a feature transfer leaves out
  std::shared_ptr<VirtualMirel> mouse;  // null: answers no feature reports
};

class FakeSysfsTree {
 public:
  FakeSysfsTree() { std::filesystem::create_directories(Root() / "class" / "hidraw"); }

  const std::filesystem::path& Root() const { return folder_.Path(); }

  // …/devices/usb1/1-<port>/1-<port>:1.<interface>/0003:VID:PID.<n>/hidraw/hidrawN
  void Add(const SFakeHidrawDevice& d, int port) {
    const auto usb = Root() / "devices" / "usb1" / ("1-" + std::to_string(port));
    const auto hid = usb /
                     ("1-" + std::to_string(port) + ":1." + std::to_string(d.interfaceNumber)) /
                     ("0003:" + Hex(d.vendorId) + ":" + Hex(d.productId) + "." + d.node);
    std::filesystem::create_directories(hid / "hidraw" / d.node);
    Write(usb / "bcdDevice", Hex(d.version) + "\n");
    Write(usb / "manufacturer", "Orvo\n");
    Write(hid / "uevent", "DRIVER=hid-generic\nHID_ID=0003:0000" + Hex(d.vendorId) + ":0000" +
                              Hex(d.productId) + "\nHID_NAME=" + d.name +
                              "\nHID_PHYS=usb-0000:00:14.0-" + std::to_string(port) + "/input" +
                              std::to_string(d.interfaceNumber) + "\n");
    std::filesystem::create_directory_symlink(hid, hid / "hidraw" / d.node / "device");
    std::filesystem::create_directory_symlink(hid / "hidraw" / d.node,
                                              Root() / "class" / "hidraw" / d.node);
  }

 private:
  static std::string Hex(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", unsigned{value});
    return text;
  }
  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  ScratchFolder folder_{"mirel-sysfs-"};
};

class FakeHidrawIo final : public HidrawIo {
 public:
  void Add(const SFakeHidrawDevice& d) { devices_["/dev/" + d.node] = d; }
  int OpenDescriptors() const { return static_cast<int>(open_.size()); }

  int Open(const std::string& node, int& error) override {
    const auto it = devices_.find(node);
    error = it == devices_.end() ? ENOENT : it->second.openError;
    if (error != 0) return -1;
    open_[next_] = &it->second;
    return next_++;
  }
  void Close(int fd) override { open_.erase(fd); }
  long SetFeature(int fd, const std::uint8_t* report, std::size_t length, int& error) override {
    return Transfer(fd, length, error,
                    [&](VirtualMirel& m) { return m.SetFeature(report, length); });
  }
  long GetFeature(int fd, std::uint8_t* report, std::size_t length, int& error) override {
    return Transfer(fd, length, error,
                    [&](VirtualMirel& m) { return m.GetFeature(report, length); });
  }
  long Read(int, std::uint8_t*, std::size_t, int& error) override {
    error = EAGAIN;
    return -1;
  }

 private:
  template <class Exchange>
  long Transfer(int fd, std::size_t length, int& error, Exchange exchange) {
    const auto it = open_.find(fd);
    error = EPIPE;
    if (it == open_.end() || !it->second->mouse || !exchange(*it->second->mouse)) return -1;
    error = 0;
    return static_cast<long>(length) - it->second->shortBy;
  }

  std::map<std::string, SFakeHidrawDevice> devices_;
  std::map<int, SFakeHidrawDevice*> open_;
  int next_ = 3;
};
