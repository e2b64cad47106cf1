#pragma once

#include "mainwindow/win_hoofd.h"

namespace vek {

// Queues the stop order, and follows the bridge until it has come to rest.
void stopJog(WinHoofd& window);

// An answer 30: the bridge that is followed to rest is there.
void noteBridgeAt(WinHoofd& window, Position position);

// The stop button of an exit procedure: queues the stop order, ends the polling and hands the jog bar
// back to the user.
void abortMove(WinHoofd& window);

// The four buttons whose jog runs on by itself.
void enableCoarseJog(WinHoofd& window, bool enabled);

// Lights the one lamp over the jog bar that stands for this jog.
void showJog(WinHoofd& window, JogSpeed speed, Direction direction);

} // namespace vek
