#pragma once

#include "mainwindow/win_hoofd.h"

// A reset can't be undone, so RESET is armed only while its confirmation stands whole: the code in its
// field, something ticked to reset, and a connection to send it on.
namespace vek {

// Arms or disarms RESET as things stand now; the field turns green while it is armed.
void offerFactoryReset(WinHoofd& window);

} // namespace vek
