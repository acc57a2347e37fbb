#include "device/HidrawIoLinux.h"

#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// The feature ioctls encode the length in 14 bits of the request number.
constexpr std::size_t kLongestFeature = (1u << 14) - 1;

long Result(long value, int& error) {
  error = value < 0 ? errno : 0;
  return value;
}

}  // namespace

int HidrawIoLinux::Open(const std::string& node, int& error) {
  return static_cast<int>(Result(::open(node.c_str(), O_RDWR | O_CLOEXEC), error));
}

void HidrawIoLinux::Close(int fd) { ::close(fd); }

long HidrawIoLinux::SetFeature(int fd, const std::uint8_t* report, std::size_t length, int& error) {
  if (length > kLongestFeature) {
    error = EINVAL;
    return -1;
  }
  std::vector<std::uint8_t> copy(report, report + length);  // the ioctl takes a writable buffer
  return Result(::ioctl(fd, HIDIOCSFEATURE(length), copy.data()), error);
}

long HidrawIoLinux::GetFeature(int fd, std::uint8_t* report, std::size_t length, int& error) {
  if (length > kLongestFeature) {
    error = EINVAL;
    return -1;
  }
  return Result(::ioctl(fd, HIDIOCGFEATURE(length), report), error);
}

long HidrawIoLinux::Read(int fd, std::uint8_t* buffer, std::size_t capacity, int& error) {
  return Result(::read(fd, buffer, capacity), error);
}
