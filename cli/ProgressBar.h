// The progress bar of long transfers, drawn on standard error only when it
// is a terminal: piped or redirected output stays free of it.
#pragma once

#include <functional>

// A session's progress callback; a callback that does nothing when
// standard error is not a terminal.
std::function<void(int done, int total)> TerminalProgressBar();
