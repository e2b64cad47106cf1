#pragma once

#include "mainwindow/win_hoofd.h"

namespace vek {

// Asks the controller for its motor and delay settings.
void requestSettings(WinHoofd& window);

// Moves the sliders for which this motor or delay answer carries a byte.
void showSettings(WinHoofd& window, const Datagram& answer);

} // namespace vek
