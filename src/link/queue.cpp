#include "link/queue.h"

#include <algorithm>

namespace vek {
namespace {

Datagram takeOut(ProgramState& state, int place) {
    const Datagram taken = state.outData[place];
    std::shift_left(state.outData.begin() + place, state.outData.begin() + state.outBufferTeller, 1);
    state.outData[--state.outBufferTeller] = {};
    return taken;
}

// The place in a full queue that can best be spared: the newest that holds no stop order, or, among
// nothing but stop orders, the newest that holds one of several alike.
int sparePlace(const std::array<Datagram, queueCapacity>& queue) {
    auto spare = std::find_if_not(queue.rbegin(), queue.rend(), isStopOrder);
    if (spare == queue.rend()) {
        spare = std::find_if(queue.rbegin(), queue.rend() - 1,
                             [&](const Datagram& stop) { return std::ranges::count(queue, stop) > 1; });
    }
    return static_cast<int>(queue.rend() - spare) - 1;
}

} // namespace

Enqueued enqueue(ProgramState& state, const Datagram& datagram) {
    Enqueued result;
    if (state.outBufferTeller == queueCapacity) {
        if (!isStopOrder(datagram)) {
            return {.taken = false, .lost = datagram};
        }
        result.lost = takeOut(state, sparePlace(state.outData));
    }
    state.outData[state.outBufferTeller++] = datagram;
    return result;
}

std::optional<Datagram> dequeue(ProgramState& state) {
    if (state.outBufferTeller == 0) {
        return std::nullopt;
    }
    return takeOut(state, 0);
}

void dropQueued(ProgramState& state, bool (*matches)(const Datagram&)) {
    for (int place = state.outBufferTeller - 1; place >= 0; --place) {
        if (matches(state.outData[place])) {
            takeOut(state, place);
        }
    }
}

} // namespace vek
