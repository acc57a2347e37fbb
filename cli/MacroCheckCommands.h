// mirelctl's look at a macro before the mouse plays it: `macro check`
// prints what the checker finds, `macro play` the timeline the player
// yields, and `macro set` warns of the findings before it writes. The
// input state (--lock, --held) is what the lock-key and button conditions
// of a script see.
#pragma once

#include <ostream>
#include <string>

#include "cli/Arguments.h"
#include "cli/MacroTransfer.h"

// A macro or script read from a file in one of the forms, for a check or
// a play without the mouse: a file of the program's format says whether
// it is a macro or a script; the text and bytes forms count as the largest
// script, at the first tick preset.
SMacroContents ReadMacroToPlay(MacroForm form, const std::string& path);

// Throws CliFailure (findings) when the checker finds anything.
void PrintMacroCheck(const SMacroContents& contents, const SCliArguments& arguments,
                     std::ostream& out);
void PrintMacroPlay(const SMacroContents& contents, const SCliArguments& arguments,
                    std::ostream& out);
// The findings as warnings on `err`; with --strict, throws CliFailure
// (findings) instead of letting the write go on.
void WarnOfMacroFindings(const SMacroContents& contents, const SCliArguments& arguments,
                         std::ostream& err);
