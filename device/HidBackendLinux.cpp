#include "device/HidBackendLinux.h"

#include <cerrno>
#include <cstring>

#include "device/HidrawSysfs.h"

namespace {

std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Node paths are ASCII; anything else names no hidraw node.
std::optional<std::string> Narrow(std::u16string_view path) {
  std::string narrow;
  for (char16_t unit : path) {
    if (unit == 0 || unit >= 0x80) return std::nullopt;
    narrow += static_cast<char>(unit);
  }
  return narrow;
}

std::string OpenFailure(const std::string& path, int error) {
  if (error == ENOENT || error == ENODEV || error == ENXIO)
    return "no device at " + path + " (unplugged?)";
  if (error == EACCES || error == EPERM)
    return "no permission to open " + path + ": install the udev rule " + kMirelUdevRule +
           " and plug the mouse in again";
  return "cannot open " + path + ": " + std::strerror(error);
}

}  // namespace

HidBackendLinux::HidBackendLinux(HidrawIo& io, std::filesystem::path sysRoot,
                                 std::filesystem::path devRoot)
    : io_(&io), sysRoot_(std::move(sysRoot)), devRoot_(std::move(devRoot)) {}

std::optional<std::vector<std::u16string>> HidBackendLinux::EnumerateInterfaces(
    HidClass cls, std::size_t maxCount) {
  std::vector<std::u16string> paths;
  for (const SHidrawNode& node : ReadHidrawNodes(sysRoot_)) {
    if (paths.size() == maxCount) break;
    if (cls == HidClass::Mouse && node.interfaceNumber != kConfigurationInterface) continue;
    paths.push_back(Widen((devRoot_ / node.name).string()));
  }
  return paths;
}

HidHandle HidBackendLinux::Open(std::u16string_view path, HidAccess access) {
  const auto narrow = Narrow(path);
  if (!narrow || narrow->empty()) {
    lastError_ = "not a device path";
    return kInvalidHidHandle;
  }
  OpenNode node{*narrow, std::filesystem::path(*narrow).filename().string(), -1};
  if (access == HidAccess::Write) {
    int error = 0;
    node.fd = io_->Open(node.path, error);
    if (node.fd < 0) {
      lastError_ = OpenFailure(node.path, error);
      return kInvalidHidHandle;
    }
  } else if (!ReadHidrawNode(sysRoot_, node.name)) {
    lastError_ = "no device at " + node.path + " (unplugged?)";
    return kInvalidHidHandle;
  }
  const HidHandle handle = nextHandle_++;
  handles_.emplace(handle, std::move(node));
  return handle;
}

bool HidBackendLinux::Close(HidHandle handle) {
  const auto it = handles_.find(handle);
  if (it == handles_.end()) return false;
  if (it->second.fd >= 0) io_->Close(it->second.fd);
  handles_.erase(it);
  return true;
}

const HidBackendLinux::OpenNode* HidBackendLinux::Find(HidHandle handle) {
  const auto it = handles_.find(handle);
  return it == handles_.end() ? nullptr : &it->second;
}

std::optional<HidAttributes> HidBackendLinux::GetAttributes(HidHandle handle) {
  const OpenNode* open = Find(handle);
  if (open == nullptr) return std::nullopt;
  const auto node = ReadHidrawNode(sysRoot_, open->name);
  if (!node) return std::nullopt;
  return HidAttributes{node->vendorId, node->productId, node->version};
}

std::optional<std::u16string> HidBackendLinux::GetProductString(HidHandle handle) {
  const OpenNode* open = Find(handle);
  const auto node = open ? ReadHidrawNode(sysRoot_, open->name) : std::nullopt;
  if (!node || !node->product) return std::nullopt;
  return Widen(node->product->substr(0, kHidStringUnits));
}

std::optional<std::u16string> HidBackendLinux::GetManufacturerString(HidHandle handle) {
  const OpenNode* open = Find(handle);
  const auto node = open ? ReadHidrawNode(sysRoot_, open->name) : std::nullopt;
  if (!node || !node->manufacturer) return std::nullopt;
  return Widen(node->manufacturer->substr(0, kHidStringUnits));
}

// A report the kernel took or gave only in part is a failed exchange: the
// register protocol's bytes are all needed.
bool HidBackendLinux::Transferred(const OpenNode& node, long result, int error, std::size_t length,
                                  const char* what) {
  if (result < 0) {
    lastError_ = std::string(what) + " on " + node.path + " failed: " + std::strerror(error);
    return false;
  }
  if (static_cast<std::size_t>(result) != length) {
    lastError_ = std::string("short transfer: ") + what + " on " + node.path + " moved " +
                 std::to_string(result) + " of " + std::to_string(length) + " bytes";
    return false;
  }
  return true;
}

bool HidBackendLinux::SetFeature(HidHandle handle, const std::uint8_t* report, std::size_t length) {
  const OpenNode* node = Find(handle);
  if (node == nullptr || node->fd < 0) return false;
  int error = 0;
  const long result = io_->SetFeature(node->fd, report, length, error);
  return Transferred(*node, result, error, length, "set feature report");
}

bool HidBackendLinux::GetFeature(HidHandle handle, std::uint8_t* report, std::size_t length) {
  const OpenNode* node = Find(handle);
  if (node == nullptr || node->fd < 0) return false;
  int error = 0;
  const long result = io_->GetFeature(node->fd, report, length, error);
  return Transferred(*node, result, error, length, "get feature report");
}

std::optional<std::size_t> HidBackendLinux::ReadInput(HidHandle handle, std::uint8_t* buffer,
                                                      std::size_t capacity) {
  const OpenNode* node = Find(handle);
  if (node == nullptr || node->fd < 0) return std::nullopt;
  int error = 0;
  const long result = io_->Read(node->fd, buffer, capacity, error);
  if (result < 0) return std::nullopt;
  return static_cast<std::size_t>(result);
}
