#include "link/queue.h"

#include <algorithm>
#include <span>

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

// A stop goes ahead of whatever waits, but not of a connect request, which it needs, nor of an earlier
// stop, nor of a start that it would otherwise find not yet begun and so leave running behind it.
int placeFor(const ProgramState& state, const Datagram& datagram) {
    if (!isStopOrder(datagram)) {
        return state.outBufferTeller;
    }
    const auto waiting = std::span(state.outData).first(state.outBufferTeller);
    const auto last = std::find_if(waiting.rbegin(), waiting.rend(), [](const Datagram& ahead) {
        const Effect effect = effectOf(ahead);
        return ahead.command == Command::Connect || effect == Effect::Halts || effect == Effect::Moves;
    });
    return static_cast<int>(waiting.rend() - last);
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
    const int place = placeFor(state, datagram);
    std::shift_right(state.outData.begin() + place, state.outData.begin() + state.outBufferTeller + 1, 1);
    state.outData[place] = datagram;
    ++state.outBufferTeller;
    return result;
}

std::optional<Datagram> dequeue(ProgramState& state) {
    if (state.outBufferTeller == 0) {
        return std::nullopt;
    }
    return takeOut(state, 0);
}

std::vector<Datagram> dropQueued(ProgramState& state, const std::function<bool(const Datagram&)>& matches) {
    std::vector<Datagram> dropped;
    for (int place = state.outBufferTeller - 1; place >= 0; --place) {
        if (matches(state.outData[place])) {
            dropped.insert(dropped.begin(), takeOut(state, place));
        }
    }
    return dropped;
}

} // namespace vek
