// What list, info and show print: a short text for people, or one JSON
// object per run (--json) for scripts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/MouseSession.h"
#include "cli/ProfileSettings.h"

struct SMouseInfo {
  SMouseEntry mouse;
  std::uint16_t controllerType;
  int registerCount;
  int activeProfile;
};

// `text` as a JSON string, quotes included.
std::string JsonQuoted(const std::string& text);

void PrintMice(std::ostream& out, const std::vector<SMouseEntry>& mice, bool json);
void PrintInfo(std::ostream& out, const SMouseInfo& info, bool json);
void PrintProfiles(std::ostream& out, const std::vector<SProfileSettings>& profiles,
                   int activeProfile, bool json);
