#pragma once

#include "mainwindow/win_hoofd.h"

namespace vek {

// Asks the controller for its motor and delay settings.
void requestSettings(WinHoofd& window);

// Moves the sliders for which this motor or delay answer carries a byte. Once both answers have set all
// their sliders on this connection, the sliders can be written back. True when the answer carried every
// setting; a short one is asked for again.
bool showSettings(WinHoofd& window, const Datagram& answer);

} // namespace vek
