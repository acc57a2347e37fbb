// The system calls the hidraw backend makes on a device node, behind a
// seam so its tests run against a fake device without a mouse or root.
//
// Every call returns what the system call does: a descriptor or a byte
// count, or −1 with the error number (errno) in `error`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class HidrawIo {
 public:
  virtual ~HidrawIo() = default;

  // Opens `node` for reading and writing (feature reports need both).
  virtual int Open(const std::string& node, int& error) = 0;
  virtual void Close(int fd) = 0;
  // HIDIOCSFEATURE / HIDIOCGFEATURE: `report` starts with the report id;
  // the answer is the number of bytes transferred, report id included.
  virtual long SetFeature(int fd, const std::uint8_t* report, std::size_t length, int& error) = 0;
  virtual long GetFeature(int fd, std::uint8_t* report, std::size_t length, int& error) = 0;
  // One input report.
  virtual long Read(int fd, std::uint8_t* buffer, std::size_t capacity, int& error) = 0;
};
