#include "link/awaited.h"

#include "link/bridge_motion.h"
#include "link/queue.h"

#include <algorithm>

namespace vek {
namespace {

constexpr int lastSample = 10;

// The answers of a table read and of the samples carry the number that they answer, and that of a reset
// its mode, so that a stray one for another leaves the wait running. Any sample from the last up answers
// the last.
std::optional<int> numberOf(const Datagram& datagram) {
    const std::optional<int> number = datagram.data.byte(1);
    if (datagram.command == Command::PositionSample && number) {
        return std::min(*number, lastSample);
    }
    const bool numbered = datagram.command == Command::ExitTableRead ||
                          datagram.command == Command::FactoryReset ||
                          datagram.command == Command::ExitTableWrite;
    return numbered ? number : std::nullopt;
}

// An order that acts, such as a reset, is never sent again: a second would act again. Its answer is given
// as long as a request's resends take, and then its step hears that it never came.
bool actsOnce(const Datagram& request) {
    return effectOf(request) == Effect::Writes;
}

std::chrono::milliseconds patienceFor(const Datagram& request) {
    return actsOnce(request) ? answerPatience * (mostResends + 1) : answerPatience;
}

bool sameRequest(const Datagram& one, const Datagram& other) {
    return one.command == other.command && numberOf(one) == numberOf(other);
}

// Orders of one kind supersede each other; a change of an entry only one of the same entry.
bool sameKind(const Datagram& one, const Datagram& other) {
    return one.command == other.command &&
           (one.command != Command::ExitEntryChange || one.data.byte(1) == other.data.byte(1));
}

bool movesBridge(const Datagram& datagram) {
    return effectOf(datagram) == Effect::Moves;
}

// An order that goes on the next connection: it sets the controller up for the run under way, writes
// what that run measured, or leaves the controller safe. A motion never does, nor a write of no run's.
bool crossesConnection(const Wait& wait) {
    switch (effectOf(wait.request)) {
    case Effect::SetsUp:
    case Effect::Halts:
        return true;
    case Effect::Writes:
        return wait.owner.has_value();
    default:
        return false;
    }
}

// Takes the kept motion orders out; a run's go to the run, which offers its step again.
void undoKeptMotions(ProgramState& state) {
    std::erase_if(state.waits, [&](const Wait& wait) {
        if (!wait.untilDelivered || !movesBridge(wait.request)) {
            return false;
        }
        if (wait.owner) {
            state.motionsUndone.push_back(wait);
        }
        return true;
    });
}

void replaceWait(ProgramState& state, const Wait& wait, bool (*same)(const Datagram&, const Datagram&)) {
    std::erase_if(state.waits, [&](const Wait& old) {
        return old.untilDelivered == wait.untilDelivered && same(old.request, wait.request);
    });
    state.waits.push_back(wait);
}

} // namespace

void waitForAnswer(ProgramState& state, const Datagram& request) {
    replaceWait(state, {.request = request, .untilDelivered = false, .owner = {}, .sentAt = {}}, sameRequest);
}

void waitForDelivery(ProgramState& state, const Datagram& order, std::optional<Procedure> owner) {
    replaceWait(state, {.request = order, .untilDelivered = true, .owner = owner, .sentAt = {}}, sameKind);
}

bool endWait(ProgramState& state, const Datagram& answer) {
    // A box that said this answer never came may still be open.
    for (Silence& silence : state.silences) {
        for (SilentLine& line : silence.lines) {
            const bool answered = std::erase_if(line.unanswered, [&](const Datagram& request) {
                                      return sameRequest(request, answer);
                                  }) > 0;
            silence.changed |= answered && line.unanswered.empty();
        }
    }
    return std::erase_if(state.waits, [&](const Wait& wait) {
               return !wait.untilDelivered && sameRequest(wait.request, answer);
           }) > 0;
}

void endWaits(ProgramState& state, Command command) {
    std::erase_if(state.waits, [&](const Wait& wait) { return wait.request.command == command; });
}

void noteWaitDelivered(ProgramState& state, const Datagram& datagram, std::chrono::microseconds now) {
    std::erase_if(state.waits,
                  [&](const Wait& wait) { return wait.untilDelivered && wait.request == datagram; });
    for (Wait& wait : state.waits) {
        if (wait.request == datagram) {
            wait.sentAt = now;
        }
    }
}

Overdue takeOverdue(ProgramState& state, std::chrono::microseconds now,
                    const std::function<bool(const Datagram&)>& queued) {
    Overdue due;
    std::erase_if(state.waits, [&](Wait& wait) {
        if (!wait.sentAt) {
            if (!queued(wait.request)) {
                due.askAgain.push_back(wait.request);
            }
            return false;
        }
        // An order's wait ends as it reaches the port, so only a request's has a time of sending.
        if (now - *wait.sentAt < patienceFor(wait.request)) {
            return false;
        }
        if (wait.resends == mostResends || actsOnce(wait.request)) {
            due.givenUp.push_back(wait.request);
            return true;
        }
        ++wait.resends;
        wait.sentAt.reset();
        due.askAgain.push_back(wait.request);
        return false;
    });
    return due;
}

void endMotionsBeforeStop(ProgramState& state) {
    noteOrdersDropped(state, dropQueued(state, movesBridge));
    undoKeptMotions(state);
    if (state.averagingRun) {
        state.averagingRun->stopped = true;
    }
}

// A stop that waits in the queue is owed by the record of the bridge, and goes first on the next
// connection; a copy left here would find the port closed.
void endWaitsOfLine(ProgramState& state) {
    dropQueued(state, [](const Datagram&) { return true; });
    undoKeptMotions(state);
    std::erase_if(state.waits,
                  [](const Wait& wait) { return !wait.untilDelivered || !crossesConnection(wait); });
    for (Wait& wait : state.waits) {
        wait.sentAt.reset();
    }
}

std::vector<Datagram> writesNotSent(const ProgramState& state) {
    std::vector<Datagram> writes;
    for (const Wait& wait : state.waits) {
        // A write is never sent again, so one whose answer is awaited has left.
        const bool left = !wait.untilDelivered && wait.sentAt;
        const bool crosses = wait.untilDelivered && crossesConnection(wait);
        if (effectOf(wait.request) == Effect::Writes && !left && !crosses) {
            writes.push_back(wait.request);
        }
    }
    return writes;
}

std::vector<Datagram> owedOrders(const ProgramState& state) {
    std::vector<Datagram> orders;
    for (const Wait& wait : state.waits) {
        if (wait.untilDelivered) {
            orders.push_back(wait.request);
        }
    }
    return orders;
}

void endWaitsOf(ProgramState& state, Procedure owner) {
    const auto owned = [&](const Wait& wait) { return wait.owner == owner; };
    dropQueued(state, [&](const Datagram& datagram) {
        return std::ranges::any_of(state.waits,
                                   [&](const Wait& wait) { return owned(wait) && wait.request == datagram; });
    });
    std::erase_if(state.waits, owned);
    std::erase_if(state.motionsUndone, owned);
}

} // namespace vek
