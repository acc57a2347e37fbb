// Reading and writing the files mirelctl is given. A failure throws
// CliFailure (bad file) naming the file. A written file replaces the old
// one only once it is complete, so a failed write leaves nothing half
// written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The whole file; refused when it is larger than `limit` bytes.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::size_t limit);
// False when there is no such file; other failures throw.
bool FileExists(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Nothing to do when there is no such file.
void RemoveFile(const std::string& path);
