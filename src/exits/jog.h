#pragma once

#include "mainwindow/win_hoofd.h"

namespace vek {

// The panel switch: the jog bar or the operating panel, whichever the connection lets be used.
void chooseJogBar(WinHoofd& window, bool jogBar);
// Sets the switch as chosen again, for a connection that has ended or begun.
void showChosenPanel(WinHoofd& window);

// An exit procedure's range for jogs, which a controller that restarted must be given again.
void giveJogRange(WinHoofd& window, JogRange range, Procedure owner);

// The four buttons whose jog runs on by itself.
void enableCoarseJog(WinHoofd& window, bool enabled);

// Lights the one lamp over the jog bar that stands for this jog.
void showJog(WinHoofd& window, JogSpeed speed, Direction direction);

} // namespace vek
