#pragma once

#include "mainwindow/win_hoofd.h"

namespace vek {

constexpr Translated disconnectCaption{"Sluit verbinding", "Disconnect", "Disconnect"};

// Lights the lamp and frees the panels, or closes the port and locks them.
void setConnected(WinHoofd& window, bool connected);

} // namespace vek
