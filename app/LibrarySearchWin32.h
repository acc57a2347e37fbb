// Where the program's libraries come from. The program installs a
// system-wide mouse hook, so code loaded into it matters: a library with a
// system name planted beside the program or in the current folder must
// never be loaded in place of the system's own.
#pragma once

// Limits every later library search (the system's own run-time loads
// included) to the system directory. Called first thing at start;
// MirelHook.dll, beside the program, is loaded by its full path.
void RestrictLibrarySearch();
