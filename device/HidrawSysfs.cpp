#include "device/HidrawSysfs.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// sysfs attributes are one short line; anything longer is not one.
constexpr std::size_t kLongestAttribute = 4096;

std::optional<std::string> ReadAttribute(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(kLongestAttribute, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) text.pop_back();
  return text;
}

std::optional<std::uint32_t> ParseHex(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<std::string> UeventValue(const std::string& uevent, std::string_view key) {
  std::string_view rest = uevent;
  while (!rest.empty()) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == '=')
      return std::string(line.substr(key.size() + 1));
  }
  return std::nullopt;
}

// HID_ID=0003:00003E71:00000A24: bus, vendor, product.
bool ReadIds(const std::string& uevent, SHidrawNode& node) {
  const auto id = UeventValue(uevent, "HID_ID");
  if (!id) return false;
  const std::string_view text = *id;
  const std::size_t first = text.find(':');
  const std::size_t second = text.find(':', first == std::string_view::npos ? first : first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos) return false;
  const auto vendor = ParseHex(text.substr(first + 1, second - first - 1));
  const auto product = ParseHex(text.substr(second + 1));
  if (!vendor || !product || *vendor > 0xFFFF || *product > 0xFFFF) return false;
  node.vendorId = static_cast<std::uint16_t>(*vendor);
  node.productId = static_cast<std::uint16_t>(*product);
  return true;
}

// HID_PHYS=usb-0000:00:14.0-1/input1
std::optional<int> InterfaceNumber(const std::string& uevent) {
  const auto phys = UeventValue(uevent, "HID_PHYS");
  if (!phys) return std::nullopt;
  const std::size_t at = phys->rfind("/input");
  if (at == std::string::npos) return std::nullopt;
  const std::string_view digits = std::string_view(*phys).substr(at + 6);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

void ReadUsbDevice(const fs::path& hidDevice, SHidrawNode& node) {
  const fs::path usbDevice = hidDevice.parent_path().parent_path();
  if (const auto bcd = ReadAttribute(usbDevice / "bcdDevice")) {
    if (const auto version = ParseHex(*bcd); version && *version <= 0xFFFF)
      node.version = static_cast<std::uint16_t>(*version);
  }
  node.manufacturer = ReadAttribute(usbDevice / "manufacturer");
}

std::optional<long> NodeNumber(const std::string& name) {
  constexpr std::string_view kPrefix = "hidraw";
  if (!name.starts_with(kPrefix)) return std::nullopt;
  long number = 0;
  const char* digits = name.data() + kPrefix.size();
  const auto [end, error] = std::from_chars(digits, name.data() + name.size(), number);
  if (error != std::errc{} || end != name.data() + name.size() || digits == end)
    return std::nullopt;
  return number;
}

}  // namespace

std::optional<SHidrawNode> ReadHidrawNode(const fs::path& sysRoot, const std::string& name) {
  if (!NodeNumber(name)) return std::nullopt;
  std::error_code error;
  const fs::path hidDevice = fs::canonical(sysRoot / "class" / "hidraw" / name / "device", error);
  if (error) return std::nullopt;
  const auto uevent = ReadAttribute(hidDevice / "uevent");
  SHidrawNode node;
  node.name = name;
  if (!uevent || !ReadIds(*uevent, node)) return std::nullopt;
  node.product = UeventValue(*uevent, "HID_NAME");
  node.interfaceNumber = InterfaceNumber(*uevent);
  ReadUsbDevice(hidDevice, node);
  return node;
}

std::vector<SHidrawNode> ReadHidrawNodes(const fs::path& sysRoot) {
  std::vector<std::pair<long, std::string>> names;
  std::error_code error;
  for (fs::directory_iterator it(sysRoot / "class" / "hidraw", error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (const auto number = NodeNumber(name)) names.emplace_back(*number, name);
  }
  std::sort(names.begin(), names.end());
  std::vector<SHidrawNode> nodes;
  for (const auto& [number, name] : names) {
    if (auto node = ReadHidrawNode(sysRoot, name)) nodes.push_back(std::move(*node));
  }
  return nodes;
}
