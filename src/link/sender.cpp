#include "link/log.h"
#include "link/owed_stops.h"
#include "link/queue.h"
#include "mainwindow/colours.h"

namespace vek {
namespace {

// The controller gets at most one frame in this many ticks of the sender.
constexpr int ticksPerFrame = 2;

// Counts this tick, and says whether the pause after the last frame still runs.
bool pausing(ProgramState& state) {
    if (state.outDatagramFlag && ++state.outDatagramTeller >= ticksPerFrame) {
        state.outDatagramFlag = false;
    }
    return state.outDatagramFlag;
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
    const auto datagram = pausing(state) ? std::nullopt : dequeue(state);
    if (!datagram) {
        return;
    }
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
