#pragma once

#include "mainwindow/win_hoofd.h"

// Changing one exit: choose it, adjust and save its green side, then its red side, then write both.
namespace vek {

// Takes the mean of a run as the new position of the side being changed.
void storeChangedSide(WinHoofd& window, Position position);

// Offers "Start wijzigen" and Done as far as the procedure has come. An upload of the whole table holds
// both back, since a change written meanwhile would be half overwritten.
void offerChangeButtons(WinHoofd& window);

} // namespace vek
