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

// False for a jog start while a disconnect is under way.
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

} // namespace vek
