#pragma once

#include "mainwindow/win_hoofd.h"

// Reading the exit table from the controller, an entry at a time. The table is known whole only once a
// read on this connection has brought every entry in order: a change takes its range from it.
namespace vek {

// Starts a read at the first entry.
void readExitTable(WinHoofd& window);

// An entry has come in; true when it is the one that the read waits for.
bool noteExitRead(ProgramState& state, int exitNumber);

bool exitTableWhole(const ProgramState& state);

} // namespace vek
