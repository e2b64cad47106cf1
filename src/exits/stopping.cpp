#include "exits/stopping.h"

#include "exits/change_one.h"
#include "exits/teach_all.h"
#include "link/awaited.h"
#include "link/bridge_motion.h"
#include "link/owed_stops.h"

#include <utility>

namespace vek {
namespace {

// A connection that is ending has nobody left to answer; a window that closes asks nothing more.
void follow(WinHoofd& window) {
    if (takesOrders(window.state)) {
        followToRest(window.state);
    } else {
        window.state.bridge.settling.reset();
    }
    showBridgeMotion(window);
}

void queueAll(WinHoofd& window, const std::vector<Datagram>& stops) {
    for (const Datagram& stop : stops) {
        window.queueDatagram(stop);
    }
}

void endJog(WinHoofd& window) {
    window.queueDatagram(jogStop);
}

// What the controller or the positions ended: the bridge may still coast, unless it was seen standing.
void followEnded(WinHoofd& window, const Ended& ended) {
    if (ended.mayCoast()) {
        follow(window);
    } else {
        showBridgeMotion(window);
    }
}

} // namespace

void showBridgeMotion(WinHoofd& window) {
    if (moveHoldsBridge(window.state)) {
        stopJogBeforeMove(window);
    }
    window.showPolling();
    window.offerJogBar();
    showTeachSteps(window);
    offerChangedSideSave(window);
}

void takeBackUndoneMotions(WinHoofd& window) {
    for (const Wait& undone : std::exchange(window.state.motionsUndone, {})) {
        if (undone.owner == Procedure::TeachAll) {
            takeBackTeachMove(window);
        } else if (undone.owner == Procedure::ChangeOne) {
            takeBackChangeTurn(window, undone.request);
        }
    }
}

void stopJog(WinHoofd& window) {
    endJog(window);
    follow(window);
}

void releaseJog(WinHoofd& window) {
    stopJog(window);
    window.queueDatagram(Command::Position);
}

void releaseKeyJog(WinHoofd& window) {
    window.queueDatagram(keyJogStop);
    follow(window);
}

void stopJogOutOfReach(WinHoofd& window) {
    if (jogRunsOn(window.state)) {
        stopJog(window);
    }
}

void stopJogBeforeMove(WinHoofd& window) {
    if (jogRunsOn(window.state)) {
        endJog(window);
    }
}

void stopForCancel(WinHoofd& window) {
    endJog(window);
    follow(window);
}

void emergencyStopProcedure(WinHoofd& window) {
    window.endOrdersBeforeStop();
    endJog(window);
    // The controller's word that the move ended hides the button; until then the jog bar is free.
    window.state.bridge.moveHalted = window.state.bridge.move;
    follow(window);
}

void takeReport(WinHoofd& window, const Datagram& answer) {
    followEnded(window, noteReport(window.state, answer, window.services().clock.now()));
}

void takePosition(WinHoofd& window, Position position) {
    if (noteBridgeAt(window.state, position).any()) {
        showBridgeMotion(window);
    }
}

void forgetMotionOfLine(WinHoofd& window) {
    noteLineLost(window.state);
    showBridgeMotion(window);
}

void followWhatRanBefore(WinHoofd& window) {
    if (std::exchange(window.state.bridge.movedAtLineLoss, false)) {
        follow(window);
    } else {
        showBridgeMotion(window);
    }
}

void WinHoofd::endOrdersBeforeStop() {
    endMotionsBeforeStop(state);
    if (std::exchange(state.toetsIngedrukt, false)) {
        releaseKeyJog(*this);
    }
    takeBackUndoneMotions(*this);
    showBridgeMotion();
}

void WinHoofd::showBridgeMotion() {
    vek::showBridgeMotion(*this);
}

void WinHoofd::showPolling() {
    const bool wanted = pollingWanted(state) && takesOrders(state);
    const Timer::Mode mode = wanted ? Timer::Mode::Repeating : Timer::Mode::Off;
    // A timer that runs already keeps its beat.
    if (TimerBrug().mode() != mode) {
        TimerBrug().setMode(mode);
    }
}

// The jogs that run get their stops ahead of the request to end the connection, and nobody is left to
// follow the bridge after it to find out a stop that the line lost: each not yet seen to arrive goes twice.
void WinHoofd::stopJogsBeforeDisconnect() {
    queueAll(*this, stopsBeforeDisconnect(state));
    queueAll(*this, unconfirmedStops(state));
    state.bridge.settling.reset();
    showPolling();
}

// A stop that never reached the controller goes out as soon as there is a line again.
void WinHoofd::sendOwedStops() {
    queueAll(*this, owedStops(state));
}

// As before a disconnect, each stop not yet seen to arrive goes twice.
void WinHoofd::stopJogsBeforeClosing() {
    queueAll(*this, stopsBeforeClosing(state));
    queueAll(*this, unconfirmedStops(state));
    state.bridge.settling.reset();
    showPolling();
}

} // namespace vek
