#pragma once

#include "mainwindow/program_state.h"

// Whether an order may go out now. A connection can end between a jog and its stop: every jog that runs
// gets its stop before the disconnect request, and none starts after it, since its stop would find the
// port closed. Which stops are owed is the record of the bridge's (link/bridge_motion.h).
namespace vek {

// Whether an order given now can reach the controller: it has confirmed the connection, and neither a
// disconnect nor the closing of the window is under way. The whole window asks this one question.
bool takesOrders(const ProgramState& state);

// Stops may always be queued, and the requests that make and end a connection while no window closes;
// anything else only while the connection takes orders.
bool mayQueue(const ProgramState& state, const Datagram& datagram);

// To be called for each datagram that the queue takes. True when it changes what the bridge does.
bool noteQueued(ProgramState& state, const Datagram& datagram);

// A port has been opened for a new connection: jogs may start again.
void noteConnectionOpened(ProgramState& state);

} // namespace vek
