// What writing a set of register values into the mouse would change, in
// the words of the settings rather than of registers: each profile's
// button functions, sensitivity and active level, the active profile, and
// each macro and script whose length, tick, mode or command bytes change.
// Registers no setting explains are listed by address, so nothing that
// would be written goes unsaid.
//
// `diff`, `restore FILE --dry-run` and `import --dry-run` print it; they
// never write, so the mouse stays as it was.
#pragma once

#include <string>
#include <vector>

#include "cli/MouseSession.h"
#include "config/ProfileFile.h"

// Reads what the comparison needs that the cache does not hold yet, then
// stores `stores` in the cache (unwritten) and returns one line per change;
// empty when the values are those the mouse holds.
std::vector<std::string> DescribeChanges(CMouseSession& session,
                                         const std::vector<RegisterValue>& stores);
