// mirelctl's commands: parses the arguments, opens the mouse each command
// needs, runs the command and turns every failure into its exit code and
// one line on `err`.
#pragma once

#include <ostream>
#include <string>
#include <vector>

int RunMirelCtl(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
