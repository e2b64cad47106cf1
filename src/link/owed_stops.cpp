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

bool mayQueue(const ProgramState& state, const Datagram& datagram) {
    return !(isJogStart(datagram) && state.disconnecting);
}

void noteQueued(ProgramState& state, const Datagram& datagram) {
    if (datagram.command == Command::Disconnect) {
        state.disconnecting = true;
    } else if (datagram == jogStop) {
        state.jogRuns = false;
        ++state.jogStopsUnanswered;
    } else if (datagram.command == Command::JogOrder) {
        state.jogRuns = true;
    }
}

void noteJogStopped(ProgramState& state) {
    // The controller answers each stop; only a report beyond those ends the jog that runs now.
    if (state.jogStopsUnanswered > 0) {
        --state.jogStopsUnanswered;
    } else {
        state.jogRuns = false;
    }
}

void noteConnectionOpened(ProgramState& state) {
    state.disconnecting = false;
    state.jogStopsUnanswered = 0;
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

} // namespace vek
