#pragma once

#include "mainwindow/win_hoofd.h"

// The rows that datagrams get in the communication log.
namespace vek {

// A description and the frame's bytes, while the log switch is on.
void logSent(WinHoofd& window, const Datagram& datagram);
void logReceived(WinHoofd& window, const Datagram& datagram);

// One row for a datagram that found no room in the queue, whatever the switch says.
void logDropped(WinHoofd& window, const Datagram& datagram);

// One row, while the switch is on, for a datagram that the sender took but that found the port closed.
void logUnsent(WinHoofd& window, const Datagram& datagram);

} // namespace vek
