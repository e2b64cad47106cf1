#pragma once

#include "mainwindow/win_hoofd.h"

// Writing the exit table to the controller, an entry at a time, each after the last was acknowledged.
namespace vek {

bool uploading(const ProgramState& state);
// The exit table holds what is to be written, rather than what the controller has: from the start of the
// upload until its last entry is acknowledged, or the run is cancelled.
bool tableToWrite(const ProgramState& state);

// The upload gave up on an entry: Done is offered again, to write on from that entry, and so is Cancel.
void offerRestOfUpload(WinHoofd& window);
// Done of an upload that gave up.
void writeRestOfTable(WinHoofd& window);

// Goes on with the upload, if one runs and this is the entry that it waits for.
void acknowledgeEntry(WinHoofd& window, int exitNumber);

// An upload waits while there is no connection to send on, and goes on with the entry after the last
// acknowledged when there is one again: resends into a closed port would only use up its tries.
void pauseUpload(WinHoofd& window);
void resumeUpload(WinHoofd& window);

} // namespace vek
