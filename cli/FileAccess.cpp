#include "cli/FileAccess.h"

#include <filesystem>
#include <fstream>

#include "cli/CliFailure.h"

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::size_t limit) {
  std::ifstream in(fs::path(path), std::ios::binary);
  if (!in) throw CliFailure{kExitBadFile, "cannot open " + path};
  std::vector<std::uint8_t> bytes(limit + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) throw CliFailure{kExitBadFile, "cannot read " + path};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > limit) throw CliFailure{kExitBadFile, path + " is too large"};
  return bytes;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::path(path), error);
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const fs::path target(path);
  fs::path temporary = target;
  temporary += ".mirelctl-new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw CliFailure{kExitBadFile, "cannot write " + path};
    }
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    throw CliFailure{kExitBadFile, "cannot write " + path};
  }
}

void RemoveFile(const std::string& path) {
  std::error_code error;
  fs::remove(fs::path(path), error);
  if (error) throw CliFailure{kExitBadFile, "cannot remove " + path};
}
