// What the kernel tells about each hidraw node in sysfs, read without
// opening the node, so a mouse the user may not open is still listed (and
// the error can say why it cannot be used).
//
// For /sys/class/hidraw/hidrawN the link `device` leads to the HID device
// (…/1-1:1.1/0003:3E71:0A24.0001); its `uevent` gives the ids (HID_ID) and
// the name (HID_NAME), its HID_PHYS ends in "/inputK" with the USB
// interface number K. Two levels up is the USB device, whose `bcdDevice`
// holds the release number (the controller version) and `manufacturer`
// the maker's string.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SHidrawNode {
  std::string name;  // "hidraw3"
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  std::uint16_t version = 0;
  std::optional<int> interfaceNumber;  // empty for a node not on USB
  std::optional<std::string> product;
  std::optional<std::string> manufacturer;
};

// Every node under <sysRoot>/class/hidraw whose ids can be read, ordered by
// node number; empty when the folder is missing.
std::vector<SHidrawNode> ReadHidrawNodes(const std::filesystem::path& sysRoot);
// One node by name; empty when it is not there or its ids cannot be read.
std::optional<SHidrawNode> ReadHidrawNode(const std::filesystem::path& sysRoot,
                                          const std::string& name);
