#include "link/awaited.h"
#include "link/bridge_motion.h"
#include "link/log.h"
#include "link/owed_stops.h"
#include "link/queue.h"
#include "mainwindow/colours.h"

#include <algorithm>
#include <span>

namespace vek {
namespace {

// The controller gets at most one frame in this many ticks of the sender.
constexpr int ticksPerFrame = 2;
// The controller wants this much time between frames, which those ticks take.
constexpr Milliseconds frameGap{100};
// A tick sends only this long after the last frame, since a tick that came late would let the next, on
// time, send sooner. It is a little short of the gap, so that the beat of the ticks still decides.
constexpr Milliseconds shortestGap{95};
// A tick sooner than that holds the frame back for the whole gap if the gap ends within this time, half
// a tick, and else leaves it to the next tick.
constexpr Milliseconds longestHold{25};

// Counts this tick, and says whether the pause after the last frame still runs.
bool pausing(ProgramState& state) {
    if (state.outDatagramFlag && ++state.outDatagramTeller >= ticksPerFrame) {
        state.outDatagramFlag = false;
    }
    return state.outDatagramFlag;
}

Microseconds sinceLastFrame(const ProgramState& state, Microseconds now) {
    return state.lastFrameAt ? now - *state.lastFrameAt : Microseconds::max();
}

bool queued(const ProgramState& state, const Datagram& datagram) {
    const auto queue = std::span(state.outData).first(state.outBufferTeller);
    return std::ranges::find(queue, datagram) != queue.end();
}

// Of the stops that end a jog, the start of the same jog: the jog bar's or the arrow keys'.
bool startsJogStoppedBy(const Datagram& start, const Datagram& stop) {
    return isJogStart(start) && start.command == stop.command;
}

bool startWaits(const ProgramState& state, const Datagram& stop) {
    const auto waiting = std::span(state.outData).first(state.outBufferTeller);
    return std::ranges::any_of(waiting,
                               [&](const Datagram& queued) { return startsJogStoppedBy(queued, stop); });
}

// Whether a stop of this kind would end a jog that runs already: one whose order reached the controller
// and whose stop doesn't wait ahead, one that the controller reported, or one whose stop is owed until the
// bridge is seen standing. A start that never left ends no owed stop.
bool earlierJogNeeds(const ProgramState& state, const Datagram& stop) {
    const BridgeMotion& bridge = state.bridge;
    const bool delivered =
        stop == jogStop ? bridge.jogDelivered || bridge.jogReported : bridge.keyJogDelivered;
    const bool unconfirmed =
        std::ranges::any_of(bridge.owedStops, [&](const OwedStop& owed) { return owed.stop == stop; });
    return (delivered && !queued(state, stop)) || unconfirmed;
}

// A jog's start that has yet to leave, with its own stop behind it, would move the bridge for nobody once
// they go: the starts are dropped, and so is the stop, unless an earlier jog of the kind may need it. True
// when the stop needn't go.
bool dropUnsentJog(ProgramState& state, const Datagram& stop) {
    if ((stop != jogStop && stop != keyJogStop) || !startWaits(state, stop)) {
        return false;
    }
    const bool needed = earlierJogNeeds(state, stop);
    noteOrdersDropped(
        state, dropQueued(state, [&](const Datagram& queued) { return startsJogStoppedBy(queued, stop); }));
    return !needed;
}

constexpr Translated doesNotStopText{"De VEk stopt de brug niet: ze draait nog.",
                                     "The VEk does not stop the bridge: it is still moving.",
                                     "Der VEk hält die Brücke nicht an: sie dreht sich noch."};

} // namespace

bool WinHoofd::queueDatagram(Command command, Payload data) {
    return queueDatagram({command, data});
}

bool WinHoofd::queueDatagram(const Datagram& datagram) {
    if (!mayQueue(state, datagram)) {
        return false;
    }
    if (dropUnsentJog(state, datagram)) {
        showBridgeMotion();
        return true;
    }
    // The answer to the one that waits answers this one too.
    if (isRequest(datagram) && queued(state, datagram)) {
        return true;
    }
    const auto [taken, lost] = enqueue(state, datagram);
    if (lost) {
        logDropped(*this, *lost);
    }
    if (!taken) {
        return false;
    }
    // What a motion that made room would have started never runs.
    if (lost) {
        noteOrdersDropped(state, {*lost});
    }
    if (noteQueued(state, datagram)) {
        showBridgeMotion();
    }
    return true;
}

void WinHoofd::askFor(const Datagram& request) {
    waitForAnswer(state, request);
    queueDatagram(request);
}

void WinHoofd::sendOrder(const Datagram& order, std::optional<Procedure> owner) {
    waitForDelivery(state, order, owner);
    queueDatagram(order);
}

void WinHoofd::sendOwedOrders() {
    for (const Datagram& order : owedOrders(state)) {
        if (!queued(state, order)) {
            queueDatagram(order);
        }
    }
}

// Nothing is asked again while nobody can answer; the next connection reads what it needs afresh.
void WinHoofd::checkWaits() {
    if (!takesOrders(state)) {
        return;
    }
    const StopsDue stops = takeStopsDue(state, services().clock.now());
    for (const Datagram& stop : stops.again) {
        queueDatagram(stop);
    }
    if (stops.gaveUp) {
        showMessage(doesNotStopText.in(state.Taal));
    }
    if (state.waits.empty()) {
        return;
    }
    const Overdue due = takeOverdue(state, services().clock.now(),
                                    [this](const Datagram& datagram) { return queued(state, datagram); });
    for (const Datagram& request : due.askAgain) {
        queueDatagram(request);
    }
    if (!due.givenUp.empty()) {
        answersNeverCame(due.givenUp);
    }
}

void WinHoofd::vekTimerOut_Action(Timer&) {
    checkWaits();
    datagramOut();
}

void WinHoofd::datagramOut() {
    if (pausing(state) || state.outBufferTeller == 0) {
        return;
    }
    const Microseconds since = sinceLastFrame(state, services().clock.now());
    if (since >= shortestGap) {
        sendHead();
    } else if (frameGap - since <= longestHold) {
        state.frameHeldByGap = true;
        frameGapEnd_->start(std::chrono::ceil<Milliseconds>(frameGap - since));
    }
}

// What was held may have been dropped meanwhile, by a stop or the end of the connection.
void WinHoofd::sendHeldFrame() {
    if (state.outBufferTeller == 0) {
        state.frameHeldByGap = false;
        frameGapEnd_->stop();
    } else if (state.frameHeldByGap && sinceLastFrame(state, services().clock.now()) >= frameGap) {
        sendHead();
    }
}

void WinHoofd::sendHead() {
    state.frameHeldByGap = false;
    frameGapEnd_->stop();
    const Datagram datagram = dequeue(state).value();
    state.outChecksum = checksum(datagram);
    comSerial().write(frame(datagram));
    // Timed once the bytes are on the line, so that the gap holds there however long the write took.
    state.lastFrameAt = services().clock.now();
    // What found the port closed reached nobody, and the log doesn't say otherwise.
    if (comSerial().isOpen()) {
        noteOrderDelivered(state, datagram, *state.lastFrameAt);
        noteWaitDelivered(state, datagram, *state.lastFrameAt);
        logSent(*this, datagram);
        // A kept motion order held the saves back until it left.
        if (effectOf(datagram) == Effect::Moves) {
            showBridgeMotion();
        }
    } else {
        logUnsent(*this, datagram);
    }
    state.outDatagramFlag = true;
    state.outDatagramTeller = 0;
    state.bufferFlag = true;
    comLedOut().setColor(led::red);
    comTimerOut().restart();
    if (state.closing && state.outBufferTeller == 0) {
        close();
    }
}

void WinHoofd::comTimerOut_Action(Timer&) {
    comLedOut().setColor(led::activityGrey);
}

} // namespace vek
