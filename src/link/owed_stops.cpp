/*
 * Decides from the connection flags in ProgramState which datagrams may enter the queue; queueing
 * a disconnect request sets the disconnecting flag, and opening a port clears it.
 */
#include "link/owed_stops.h"

#include "link/bridge_motion.h"

namespace vek {

bool takesOrders(const ProgramState& state) {
    return state.KWPopen && !state.disconnecting && !state.closing;
}

bool mayQueue(const ProgramState& state, const Datagram& datagram) {
    if (isStopOrder(datagram)) {
        return true;
    }
    const bool connecting = datagram.command == Command::Connect || datagram.command == Command::Disconnect;
    return connecting ? !state.closing : takesOrders(state);
}

bool noteQueued(ProgramState& state, const Datagram& datagram) {
    // Set at queueing, not at sending, so no jog gets in behind the waiting request.
    if (datagram.command == Command::Disconnect) {
        state.disconnecting = true;
    }
    return noteOrderQueued(state, datagram);
}

void noteConnectionOpened(ProgramState& state) {
    state.disconnecting = false;
}

} // namespace vek
