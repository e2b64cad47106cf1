#pragma once

#include "mainwindow/program_state.h"

#include <functional>
#include <optional>
#include <vector>

namespace vek {

struct Enqueued {
    bool taken = true;
    // What a full queue lost: the newcomer if it was not taken, else the datagram that made room for it.
    std::optional<Datagram> lost;

    bool operator==(const Enqueued&) const = default;
};

// Appends to the outgoing queue; a stop order goes ahead of what waits (see placeFor). A full queue takes
// only a stop order, for which the datagram that can best be spared makes room: a question, then an order
// that its wait gives again, a motion, a relay order, and one of several alike. The only connect or
// disconnect request, the only stop of its kind, and a write or a set-up that nothing gives again are
// never dropped.
// The one dropped may equal the newcomer, so only "taken" says whether the newcomer is in.
Enqueued enqueue(ProgramState& state, const Datagram& datagram);

// Takes the head off the queue; nothing when it is empty.
std::optional<Datagram> dequeue(ProgramState& state);

// Takes every datagram that matches out of the queue, and keeps the others in their order. Returns what
// it took, oldest first.
std::vector<Datagram> dropQueued(ProgramState& state, const std::function<bool(const Datagram&)>& matches);

} // namespace vek
