#pragma once

#include "mainwindow/win_hoofd.h"

// Every way in which a jog, a turn or a move ends, by the program's stop or by the controller's word, and
// what follows each. A stop is queued; unless nobody is left to answer, the bridge, which may coast, is
// then followed until it stands, so that the read-outs show where it came to rest. What the bridge does
// is one record (link/bridge_motion.h), which the polling, the save buttons and the jog bar show.
namespace vek {

// Shows what the record of the bridge says: the polling, the save buttons of both procedures and the jog
// bar. Whatever changes the record calls it.
void showBridgeMotion(WinHoofd& window);

// The runs take back the motion orders that a stop or the end of a connection dropped before they left,
// and offer again the steps that gave them.
void takeBackUndoneMotions(WinHoofd& window);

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
// counts as halted, and the jog bar is the user's again.
void emergencyStopProcedure(WinHoofd& window);

// The controller's answers 10, 32, 36 and 41: what they end is followed to rest.
void takeReport(WinHoofd& window, const Datagram& answer);

// An answer 30.
void takePosition(WinHoofd& window, Position position);

// A connection ended.
void forgetMotionOfLine(WinHoofd& window);

// A new connection: a bridge that moved when the last one ended may still run, and is followed until it
// stands, so that the read-outs come to show where it stopped.
void followWhatRanBefore(WinHoofd& window);

} // namespace vek
