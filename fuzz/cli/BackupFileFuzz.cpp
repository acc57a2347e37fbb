// Reads arbitrary text as a mirelctl backup: a refusal always says why,
// and an accepted backup writes back to text that reads to the same
// registers and controller; a fault of its values, too, says what it is.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cli/BackupFile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string reason;
  const auto backup = ReadBackupText(text, reason);
  if (!backup) {
    Check(!reason.empty());
    return 0;
  }
  const auto again = ReadBackupText(WriteBackupText(*backup), reason);
  Check(again && again->controllerType == backup->controllerType &&
        again->registers == backup->registers);
  const auto fault = BackupContentFault(*backup);
  Check(!fault || !fault->empty());
  return 0;
}
