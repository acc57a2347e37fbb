// mirelctl: the mouse from the command line. Everything but the process
// entry lives in the cli library, so tests run the same code.
#include <iostream>

#include "cli/Commands.h"

int main(int argc, char** argv) {
  return RunMirelCtl(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
