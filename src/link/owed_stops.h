#pragma once

#include "mainwindow/program_state.h"

#include <vector>

// A connection can end between a jog and its stop. Every jog that runs gets its stop before the
// disconnect request, and none starts after it, since its stop would find the port closed. A stop that
// never reached the port all the same goes out on the next connection.
//
// A coarse jog that the program started runs until the program has queued a stop after it. No answer 32
// ends it here: the answer to a stop, a late or repeated copy of it and the controller's own report that a
// jog ended all read 32 [0, 0], so none of them tells which jog it speaks of. A stop too many does no harm;
// one too few leaves the bridge turning.
namespace vek {

// Whether an order given now can reach the controller: it has confirmed the connection, and neither a
// disconnect nor the closing of the window is under way. The whole window asks this one question.
bool takesOrders(const ProgramState& state);

// Stops may always be queued, and the requests that make and end a connection while no window closes;
// anything else only while the connection takes orders.
bool mayQueue(const ProgramState& state, const Datagram& datagram);

// To be called for each datagram that the queue takes.
void noteQueued(ProgramState& state, const Datagram& datagram);

// A port has been opened for a new connection: jogs may start again.
void noteConnectionOpened(ProgramState& state);

// To be called for each datagram that is written to an open port.
void noteDelivered(ProgramState& state, const Datagram& datagram);

// The stops of the jogs that run, to go ahead of the disconnect request.
std::vector<Datagram> stopsBeforeDisconnect(const ProgramState& state);

// The stops of the jogs that the controller was told to start and never told to end.
std::vector<Datagram> owedStops(const ProgramState& state);

// Both of the above, each stop once: what a window that closes must send.
std::vector<Datagram> stopsBeforeClosing(const ProgramState& state);

} // namespace vek
