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

// What a stop in a full queue may take the place of, the least loss first; nothing for what may not be lost.
// A question is asked anew by its wait or the next poll, and an order with a wait of its own goes again
// once there is room. A motion would be ended by the stop anyway, and a relay order is the user's to give
// again; the log names either. Of several alike, one is spared, and so is one equal to the newcomer. The
// only connect or disconnect request, the only stop of its kind, and a write or a set-up that nothing gives
// again are never dropped; every write and set-up of the program has its wait, so a full queue always
// holds something else.
enum class Loss { Question, Resent, Motion, Relay, Copy };

std::optional<Loss> lossOf(const ProgramState& state, const Datagram& queued, const Datagram& newcomer) {
    const auto queue = std::span(state.outData).first(state.outBufferTeller);
    const bool keptByWait =
        std::ranges::any_of(state.waits, [&](const Wait& wait) { return wait.request == queued; });
    const Effect effect = effectOf(queued);
    if (effect == Effect::Asks) {
        return Loss::Question;
    }
    if (keptByWait && effect != Effect::Links && effect != Effect::Halts) {
        return Loss::Resent;
    }
    if (effect == Effect::Moves) {
        return Loss::Motion;
    }
    if (effect == Effect::Switches) {
        return Loss::Relay;
    }
    if (queued == newcomer || std::ranges::count(queue, queued) > 1) {
        return Loss::Copy;
    }
    return std::nullopt;
}

// The place in a full queue that can best be spared: the least loss, and of those the newest.
std::optional<int> sparePlace(const ProgramState& state, const Datagram& newcomer) {
    std::optional<int> spare;
    std::optional<Loss> least;
    for (int place = 0; place < state.outBufferTeller; ++place) {
        const std::optional<Loss> loss = lossOf(state, state.outData[place], newcomer);
        if (loss && (!least || *loss <= *least)) {
            spare = place;
            least = loss;
        }
    }
    return spare;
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
        const std::optional<int> spare = isStopOrder(datagram) ? sparePlace(state, datagram) : std::nullopt;
        if (!spare) {
            return {.taken = false, .lost = datagram};
        }
        result.lost = takeOut(state, *spare);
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
