#pragma once

#include "mainwindow/win_hoofd.h"

// Changing one exit: choose it, adjust and save its green side, then its red side, then write both.
namespace vek {

// Takes the mean of a run as the new position of the side being changed.
void storeChangedSide(WinHoofd& window, Position position);

} // namespace vek
