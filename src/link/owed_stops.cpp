#include "link/owed_stops.h"

namespace vek {
namespace {

std::vector<Datagram> stopsOf(bool buttonJog, bool keyJog) {
    std::vector<Datagram> stops;
    if (buttonJog) {
        stops.push_back(jogStop);
    }
    if (keyJog) {
        stops.push_back(keyJogStop);
    }
    return stops;
}

} // namespace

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

void noteQueued(ProgramState& state, const Datagram& datagram) {
    if (state.averagingRun && isJogStart(datagram)) {
        state.averagingRun->jogged = true;
    }
    if (datagram.command == Command::Disconnect) {
        state.disconnecting = true;
    } else if (datagram == jogStop) {
        state.jogRuns = false;
    } else if (datagram.command == Command::JogOrder && datagram.data.byte<JogSpeed>(1) > JogSpeed::Slow) {
        // A slow jog runs only while its button is held, and the button's release stops it.
        state.jogRuns = true;
    }
}

void noteConnectionOpened(ProgramState& state) {
    state.disconnecting = false;
}

void noteDelivered(ProgramState& state, const Datagram& datagram) {
    if (datagram.command == Command::JogOrder) {
        state.jogDelivered = datagram != jogStop;
    } else if (datagram.command == Command::Position && datagram.data.count() > 0) {
        state.keyJogDelivered = datagram != keyJogStop;
    }
}

std::vector<Datagram> stopsBeforeDisconnect(const ProgramState& state) {
    return stopsOf(state.jogRuns, state.toetsIngedrukt);
}

std::vector<Datagram> owedStops(const ProgramState& state) {
    return stopsOf(state.jogDelivered, state.keyJogDelivered);
}

std::vector<Datagram> stopsBeforeClosing(const ProgramState& state) {
    return stopsOf(state.jogRuns || state.jogDelivered, state.toetsIngedrukt || state.keyJogDelivered);
}

} // namespace vek
