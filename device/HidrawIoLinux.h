// The hidraw system calls of the running system: open(2), close(2), the
// feature-report ioctls of <linux/hidraw.h> and read(2).
#pragma once

#include "device/HidrawIo.h"

class HidrawIoLinux final : public HidrawIo {
 public:
  int Open(const std::string& node, int& error) override;
  void Close(int fd) override;
  long SetFeature(int fd, const std::uint8_t* report, std::size_t length, int& error) override;
  long GetFeature(int fd, std::uint8_t* report, std::size_t length, int& error) override;
  long Read(int fd, std::uint8_t* buffer, std::size_t capacity, int& error) override;
};
