// The backup of a whole mouse: every register the program knows (both
// sensitivity groups and the level of every profile, the option and
// profile registers, every button block, every macro area and every
// script) with the controller type, as readable text:
//
//   mirel-backup 1
//   controller 0704
//   0007: 01 01 01 01 01 11 12 04 00 00 01 00 00 00 02 00
//   0017: ...
//
// Each data line gives a register address and the values of that register
// and the ones after it (at most 16). The reader refuses the whole file on
// the first fault, so a restore never starts on a damaged one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SBackup {
  std::uint16_t controllerType = 0;
  std::map<int, std::uint8_t> registers;
};

// The registers a backup holds, in address order.
const std::vector<int>& BackupRegisters();

std::string WriteBackupText(const SBackup& backup);
// Empty with the reason ("line N: ...") for a file that is not a whole
// backup: a wrong first line, no controller, a malformed line, a register
// outside BackupRegisters(), one given twice, or one missing.
std::optional<SBackup> ReadBackupText(std::string_view text, std::string& reason);

// What a restore must never write, in a backup ReadBackupText accepted: a
// function code no function has, or a macro or script length beyond its
// area, which would have the mouse play past its commands. Empty when
// there is none.
std::optional<std::string> BackupContentFault(const SBackup& backup);
