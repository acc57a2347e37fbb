// fuse-hidraw: a hidraw node served through FUSE and answered by the
// virtual mouse, so that mirelctl's Linux backend runs its real open and
// ioctl calls through the kernel without a mouse.
//
//   fuse-hidraw STATE MOUNTPOINT
//
// MOUNTPOINT shows one file, hidraw0. The kernel hands its HIDIOCSFEATURE
// and HIDIOCGFEATURE ioctls to this process with the report they carry
// (their size is in the request number, so FUSE copies the buffer both
// ways); the virtual mouse, tied to the state file STATE, takes and gives
// the reports as the mouse's controller does. A refused report fails as
// the kernel fails a stalled USB transfer (EPIPE). The process serves in
// the foreground on one thread until the file system is unmounted.
#define FUSE_USE_VERSION 35
#include <fuse.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "sim/VirtualMirel.h"

namespace {

constexpr std::string_view kNode = "/hidraw0";
constexpr unsigned kSetFeature = _IOC_NR(HIDIOCSFEATURE(0));
constexpr unsigned kGetFeature = _IOC_NR(HIDIOCGFEATURE(0));

VirtualMirel* Mouse() { return static_cast<VirtualMirel*>(fuse_get_context()->private_data); }

int GetAttributes(const char* path, struct stat* attributes, fuse_file_info*) {
  std::memset(attributes, 0, sizeof *attributes);
  if (path == std::string_view("/")) {
    attributes->st_mode = S_IFDIR | 0755;
    attributes->st_nlink = 2;
    return 0;
  }
  if (path != kNode) return -ENOENT;
  attributes->st_mode = S_IFREG | 0666;
  attributes->st_nlink = 1;
  return 0;
}

int ReadFolder(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
               fuse_readdir_flags) {
  if (path != std::string_view("/")) return -ENOENT;
  fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags{});
  fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags{});
  fill(buffer, kNode.data() + 1, nullptr, 0, fuse_fill_dir_flags{});
  return 0;
}

// A node is a device, not data: no page cache, no seeking.
int Open(const char* path, fuse_file_info* file) {
  if (path != kNode) return -ENOENT;
  file->direct_io = 1;
  file->nonseekable = 1;
  return 0;
}

int Control(const char*, unsigned int request, void*, fuse_file_info*, unsigned int, void* data) {
  const std::size_t length = _IOC_SIZE(request);
  auto* report = static_cast<std::uint8_t*>(data);
  if (_IOC_TYPE(request) != 'H' || length == 0) return -ENOTTY;
  if (_IOC_NR(request) == kSetFeature)
    return Mouse()->SetFeature(report, length) ? static_cast<int>(length) : -EPIPE;
  if (_IOC_NR(request) == kGetFeature)
    return Mouse()->GetFeature(report, length) ? static_cast<int>(length) : -EPIPE;
  return -ENOTTY;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuse-hidraw STATE MOUNTPOINT\n");
    return 2;
  }
  VirtualMirel mouse(0x0704);
  mouse.KeepReportLog(false);
  if (const auto failure = mouse.AttachStateFile(argv[1])) {
    std::fprintf(stderr, "fuse-hidraw: %s\n", failure->c_str());
    return 2;
  }
  fuse_operations operations{};
  operations.getattr = GetAttributes;
  operations.readdir = ReadFolder;
  operations.open = Open;
  operations.ioctl = Control;
  char* arguments[] = {argv[0], const_cast<char*>("-f"), const_cast<char*>("-s"), argv[2]};
  return fuse_main(4, arguments, &operations, &mouse);
}
