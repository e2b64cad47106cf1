#pragma once

#include "mainwindow/win_hoofd.h"

namespace vek {

constexpr Translated disconnectCaption{"Sluit verbinding", "Disconnect", "Disconnect"};

// Lights the lamp and frees the tabs; or closes the port, locks the tabs and offers the port choice again.
void setConnected(WinHoofd& window, bool connected);

// Queues the jog stop and ends the polling: nobody need follow a bridge that the program stops this way.
void haltJog(WinHoofd& window);

// Queues the stop of a coarse jog that the program started and hasn't stopped since, and ends the polling
// that followed it. For whatever takes away the jog bar's own Stop button.
void stopRunningJog(WinHoofd& window);

} // namespace vek
