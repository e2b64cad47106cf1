#pragma once

#include "mainwindow/win_hoofd.h"

namespace vek {

constexpr Translated disconnectCaption{"Sluit verbinding", "Disconnect", "Disconnect"};

// Lights the lamp and frees the tabs; or closes the port, locks the tabs and offers the port choice again.
void setConnected(WinHoofd& window, bool connected);

} // namespace vek
