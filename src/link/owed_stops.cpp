#include "link/owed_stops.h"

namespace vek {

void noteDelivered(ProgramState& state, const Datagram& datagram) {
    if (datagram.command == Command::JogOrder) {
        state.jogDelivered = datagram != jogStop;
    } else if (datagram.command == Command::Position && datagram.data.count() > 0) {
        state.keyJogDelivered = datagram != keyJogStop;
    }
}

std::vector<Datagram> owedStops(const ProgramState& state) {
    std::vector<Datagram> stops;
    if (state.jogDelivered) {
        stops.push_back(jogStop);
    }
    if (state.keyJogDelivered) {
        stops.push_back(keyJogStop);
    }
    return stops;
}

} // namespace vek
