#include "link/log.h"
#include "link/owed_stops.h"
#include "link/queue.h"
#include "mainwindow/colours.h"

namespace vek {
namespace {

// The controller gets at most one frame in this many ticks of the sender.
constexpr int ticksPerFrame = 2;
// Nor two frames closer than this, which a tick that came late would otherwise allow with the next
// one on time. A little short of two ticks, so that a tick that comes a little early still sends.
constexpr Milliseconds shortestGap{95};

// Counts this tick, and says whether the pause after the last frame still runs.
bool pausing(ProgramState& state, Milliseconds now) {
    if (state.outDatagramFlag && ++state.outDatagramTeller >= ticksPerFrame) {
        state.outDatagramFlag = false;
    }
    return state.outDatagramFlag || (state.lastFrameAt && now - *state.lastFrameAt < shortestGap);
}

} // namespace

bool WinHoofd::queueDatagram(Command command, Payload data) {
    return queueDatagram({command, data});
}

bool WinHoofd::queueDatagram(const Datagram& datagram) {
    if (!admitToQueue(state, datagram)) {
        return false;
    }
    const auto lost = enqueue(state, datagram);
    if (lost) {
        logDropped(*this, *lost);
    }
    return lost != datagram;
}

void WinHoofd::vekTimerOut_Action(Timer&) {
    datagramOut();
}

void WinHoofd::datagramOut() {
    const Milliseconds now = services().clock.now();
    const auto datagram = pausing(state, now) ? std::nullopt : dequeue(state);
    if (!datagram) {
        return;
    }
    state.lastFrameAt = now;
    state.outChecksum = checksum(*datagram);
    comSerial().write(frame(*datagram));
    if (comSerial().isOpen()) {
        noteDelivered(state, *datagram);
    }
    logSent(*this, *datagram);
    state.outDatagramFlag = true;
    state.outDatagramTeller = 0;
    state.bufferFlag = true;
    comLedOut().setColor(led::red);
    comTimerOut().restart();
}

void WinHoofd::comTimerOut_Action(Timer&) {
    comLedOut().setColor(led::activityGrey);
}

} // namespace vek
