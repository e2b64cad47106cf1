#pragma once

#include "mainwindow/win_hoofd.h"

namespace vek {

// The direction that the user has chosen on the operating panel.
Direction chosenDirection(const ProgramState& state);

// Lights the lamp of this direction and greys the other.
void showDirection(WinHoofd& window, Direction direction);

// The operating panel gives orders only while they can reach the controller.
void offerOperatingPanel(WinHoofd& window);

// The lamps of a bridge at rest.
void showStopped(WinHoofd& window);

} // namespace vek
