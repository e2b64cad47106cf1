#pragma once

#include "mainwindow/win_hoofd.h"

// Changing one exit: choose it, adjust and save its green side, then its red side, then write both.
namespace vek {

// Takes the mean of a run as the new position of the side being changed, if the run measured a bridge
// that stood inside that side's range; else the side is to be adjusted and saved again.
void takeChangedSide(WinHoofd& window, Position mean, bool standing);

// Offers "Start wijzigen" and Done as far as the procedure has come. It starts only on a whole table,
// from which it takes its range, and while neither teaching nor an upload runs, since a change written
// meanwhile would be half overwritten.
void offerChangeButtons(WinHoofd& window);

// No change runs, and none waits for a read to show it in the table: the page invites the next one, and
// no longer says that the controller is being updated.
void inviteChange(WinHoofd& window);

// Enables the save button of the side being changed while the bridge stands inside that side's range, as
// the angle field shows it, and no measurement runs.
void offerChangedSideSave(WinHoofd& window);

// A connection ended: the side whose measurement it cut off can be saved again.
void offerChangedSideAgain(WinHoofd& window);

// This turn of the run was dropped before it left. The blue Start's turn to the exit is offered again;
// the turn to the red side after the green save, by that save: the bridge still stands on the green side.
void takeBackChangeTurn(WinHoofd& window, const Datagram& turn);

// A turn taken back set off after all: the run goes on as though it had come in time, and the side that
// the turn brings to the exit is the one to adjust. A measurement under way is dropped.
void resumeChangeTurn(WinHoofd& window, const Datagram& turn);

} // namespace vek
