#include "exits/stopping.h"

#include "link/owed_stops.h"

namespace vek {
namespace {

// A connection that is ending has nobody left to answer; a window that closes asks nothing more.
void followToRest(WinHoofd& window) {
    if (takesOrders(window.state)) {
        window.pollUntilAtRest();
    } else {
        window.stopPolling();
    }
}

void queueAll(WinHoofd& window, const std::vector<Datagram>& stops) {
    for (const Datagram& stop : stops) {
        window.queueDatagram(stop);
    }
}

void endJog(WinHoofd& window) {
    window.queueDatagram(jogStop);
    window.poll(PollReason::Jog, false);
}

} // namespace

void stopJog(WinHoofd& window) {
    endJog(window);
    followToRest(window);
}

void releaseJog(WinHoofd& window) {
    stopJog(window);
    window.queueDatagram(Command::Position);
}

void releaseKeyJog(WinHoofd& window) {
    window.queueDatagram(keyJogStop);
    followToRest(window);
}

void stopJogOutOfReach(WinHoofd& window) {
    if (window.state.jogRuns) {
        stopJog(window);
    }
}

void stopJogBeforeMove(WinHoofd& window) {
    if (window.state.jogRuns) {
        endJog(window);
    }
}

void stopForCancel(WinHoofd& window) {
    endJog(window);
    window.poll(PollReason::Move, false);
    followToRest(window);
}

void emergencyStopProcedure(WinHoofd& window) {
    endJog(window);
    if (window.state.programMove == ProgramMove::Running) {
        // The controller's word that the move ended hides the button; until then the jog bar is free.
        window.state.programMove = ProgramMove::Halted;
    }
    window.poll(PollReason::Move, false);
    followToRest(window);
    window.offerJogBar();
}

void jogStoppedByRange(WinHoofd& window) {
    window.state.polling.settling.reset();
    window.poll(PollReason::Jog, false);
}

// The jogs that run get their stops ahead of the request to end the connection, and nobody is left to
// follow the bridge after it.
void WinHoofd::stopJogsBeforeDisconnect() {
    queueAll(*this, stopsBeforeDisconnect(state));
    stopPolling();
}

// A stop that never reached the controller goes out as soon as there is a line again.
void WinHoofd::sendOwedStops() {
    queueAll(*this, owedStops(state));
}

void WinHoofd::stopJogsBeforeClosing() {
    queueAll(*this, stopsBeforeClosing(state));
    stopPolling();
}

} // namespace vek
