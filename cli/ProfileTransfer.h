// A profile carried between the mouse and a profile file (".POF") with its
// attachment (".ATT") beside it, through the same file code as the
// program's, so files move freely between the two.
#pragma once

#include <string>
#include <vector>

#include "cli/MouseSession.h"
#include "config/ProfileFile.h"

// The ".ATT" beside a ".POF" path: its last four characters replaced, as
// the program finds it; empty when the path does not end in ".POF" (in
// any case).
std::string AttachmentPathOf(const std::string& profileFile);
// The path with ".POF" appended unless it already ends in it.
std::string WithProfileExtension(const std::string& path);

// Reads what the file of `profile` needs from the mouse and writes the
// file and an attachment naming no name or picture (the profile's name
// and picture live with the program).
void ExportProfile(CMouseSession& session, int profile, const std::string& path);
// What a profile file sets in `profile`, in the order it is written, and
// the name its attachment (when there is one) gives it.
struct SProfileImport {
  std::vector<RegisterValue> stores;
  std::string name;
};

// Reads the file and its attachment and checks them against the mouse;
// writes nothing.
SProfileImport PlanImport(CMouseSession& session, const std::string& path, int profile);
// Writes what the plan sets.
void ImportProfile(CMouseSession& session, const SProfileImport& plan);
