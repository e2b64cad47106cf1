#pragma once

#include "mainwindow/win_hoofd.h"

// The exit table as the program knows it. `afrit` holds what a read brought, entry by entry; it is known
// whole only once a read on this connection has brought every entry in order, and a change takes its
// range from it. A change's Done leaves its two entries pending (`changeWrite`) until a whole read shows
// them in the controller; what stays pending is what the user chose last, and an upload or a reset of the
// exits, which write every entry, supersede it.
namespace vek {

// The controller's table may have changed under the program: none of it counts as read, and a read under
// way stops. "Start wijzigen" waits for the next whole one.
void doubtExitTable(WinHoofd& window);
// Starts a read at the first entry.
void readExitTable(WinHoofd& window);

// An entry has come in; true when it is the one that the read waits for.
bool noteExitRead(ProgramState& state, int exitNumber);

bool exitTableWhole(const ProgramState& state);

// Writes the two entries of a change and leaves them pending.
void writeChange(WinHoofd& window, const ChangeWrite& change);

// Nothing of an earlier change is to be written any more.
void supersedeChange(ProgramState& state);

// A connection began: the entries of a Done that the last one may have cut off are written again, ahead
// of the read that shows them.
void writeChangeAgain(WinHoofd& window);

// The last entry of a whole read came in on this connection. That read may have shown a pending change,
// or shown that it never arrived: it is then written once more and read back, and a second time given
// up with a message.
void noteChangeReadBack(WinHoofd& window);

} // namespace vek
