#pragma once

#include "mainwindow/program_state.h"

#include <optional>

namespace vek {

// Appends to the outgoing queue, and returns what was lost if it was full: the newcomer, unless that
// is a stop order, for which another datagram makes room.
std::optional<Datagram> enqueue(ProgramState& state, const Datagram& datagram);

// Takes the head off the queue; nothing when it is empty.
std::optional<Datagram> dequeue(ProgramState& state);

// Takes every datagram with this command out of the queue, and keeps the others in their order.
void dropQueued(ProgramState& state, Command command);

} // namespace vek
