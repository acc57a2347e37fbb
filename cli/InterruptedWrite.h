// mirelctl's side of a write to the mouse that was cut off: where its
// journal is kept, and settling it before a command goes on with a mouse
// that may hold half-written buttons, macros or scripts.
//
// The journal of a virtual mouse lies beside its state file; that of a real
// mouse in the user's state folder ($XDG_STATE_HOME/mirel, or
// ~/.local/state/mirel; %LOCALAPPDATA%\Mirel on Windows).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "cli/MouseSession.h"

// The journal file for this run's mouse; empty when no folder can hold it
// (the writes then go unjournalled).
std::optional<std::string> JournalPathOf(const SCliArguments& arguments);

// With a journal of the opened mouse: finishes it (--finish), undoes it
// (--undo) or, on a terminal, asks which; otherwise throws CliFailure
// (device) saying how to settle it. A journal of another mouse is left
// alone; one naming registers no write changes, or that this mouse does
// not have, is set aside as <journal>.refused, unwritten. `err` gets what
// was done, and which units an undo had to switch off.
void SettleInterruptedWrite(CMouseSession& session, const SCliArguments& arguments,
                            std::ostream& err);
