#pragma once

#include "mainwindow/program_state.h"

#include <vector>

// A connection can end between a jog and its stop. The next one then has to deliver the stop.
namespace vek {

// To be called for each datagram that is written to an open port.
void noteDelivered(ProgramState& state, const Datagram& datagram);

// The stops of the jogs that the controller was told to start and never told to end.
std::vector<Datagram> owedStops(const ProgramState& state);

} // namespace vek
