#pragma once

#include "mainwindow/win_hoofd.h"

// Every way in which the program ends a jog or a move, and what follows each. A stop is queued; unless
// nobody is left to answer, the bridge, which may coast, is then followed until it stands, so that the
// read-outs show where it came to rest. Which stops never reached the controller, and so are owed, is
// the link's bookkeeping (link/owed_stops.h).
namespace vek {

// The jog bar's Stop.
void stopJog(WinHoofd& window);

// "<" or ">" let go of: one position request at once, before the polling has its first tick.
void releaseJog(WinHoofd& window);

// An arrow key let go of.
void releaseKeyJog(WinHoofd& window);

// Whatever takes the jog bar's Stop out of reach, a page or the panel switch among them, first stops a
// coarse jog that runs, since nothing else on screen could.
void stopJogOutOfReach(WinHoofd& window);

// The program's own move takes the jog bar away until it ends; the move's polling follows the bridge.
void stopJogBeforeMove(WinHoofd& window);

// The Cancel of teaching all exits always sends the stop, whatever runs.
void stopForCancel(WinHoofd& window);

// The emergency stop of either exit procedure: the bridge stops where it is, a move of the program
// counts as ended, and the jog bar is the user's again.
void emergencyStopProcedure(WinHoofd& window);

// The controller's answer 41: a jog ran out of its range and the controller stopped it. Its polling ends,
// and other reasons keep theirs.
void jogStoppedByRange(WinHoofd& window);

} // namespace vek
