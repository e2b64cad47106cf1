#include "exits/stopping.h"

#include "exits/change_one.h"
#include "exits/teach_all.h"
#include "link/awaited.h"
#include "link/bridge_motion.h"
#include "link/owed_stops.h"
#include "link/queue.h"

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

constexpr Translated neverSetOffText{"De VEk heeft de brug niet gedraaid.",
                                     "The VEk did not turn the bridge.",
                                     "Der VEk hat die Brücke nicht gedreht."};

// The controller never set the bridge moving: the user hears of it, and the step that gave the order is
// offered again, rather than the next side's save on the side that the bridge never left. The controller
// may still hold delays longer than those known, so it is told to stop, and the bridge is watched until
// the longest delays are over.
void tellNeverSetOff(WinHoofd& window, const Ended& ended, const std::optional<Datagram>& turn,
                     const std::optional<Position>& moveTarget) {
    window.showMessage(neverSetOffText.in(window.state.Taal));
    std::optional<Datagram> order;
    std::optional<ExitEntry> takenBackGreen;
    if (ended.move && moveTarget) {
        takenBackGreen = takeBackTeachMove(window);
        order = Datagram{Command::TurnToPosition, {ValueTriple::of(*moveTarget)}};
    } else if (turn) {
        takeBackChangeTurn(window, *turn);
        order = turn;
    }
    if (order) {
        giveUpMotion(window.state, *order, takenBackGreen);
    }
    window.queueDatagram(Command::StopOrder);
}

// A turn or move given up on set off after all: its step goes on.
void followLateMotion(WinHoofd& window, const GivenUpMotion& late) {
    if (late.order.command == Command::TurnToPosition) {
        resumeTeachMove(window, late.takenBackGreen);
    } else {
        resumeChangeTurn(window, late.order);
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
    const Ended ended = noteReport(window.state, answer, window.services().clock.now());
    if (ended.setOffLate) {
        followLateMotion(window, *ended.setOffLate);
    }
    followEnded(window, ended);
}

void takePosition(WinHoofd& window, Position position) {
    const std::optional<Datagram> turn = window.state.bridge.turnOrder;
    const std::optional<Position> moveTarget = window.state.bridge.moveTarget;
    const Ended ended = noteBridgeAt(window.state, position, window.services().clock.now());
    if (ended.neverSetOff) {
        tellNeverSetOff(window, ended, turn, moveTarget);
    }
    if (ended.setOffLate) {
        followLateMotion(window, *ended.setOffLate);
    }
    if (ended.any()) {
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
    awaitKeyRelease();
    if (std::exchange(state.toetsIngedrukt, false)) {
        releaseKeyJog(*this);
    }
    takeBackUndoneMotions(*this);
    showBridgeMotion();
}

void WinHoofd::awaitKeyRelease() {
    state.keyReleaseAwaited = arrowKeys().leftHeld() || arrowKeys().rightHeld();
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

// Nobody is left after a disconnect or a close to follow the bridge and find out a stop that the line
// lost. What waits to leave but the stops would reach a controller that is about to hang up, or none; a
// jog that runs is stopped as its own Stop would, and every stop owed goes twice in all.
void WinHoofd::stopAllBeforeLineEnds() {
    endOrdersBeforeStop();
    dropQueued(state, [](const Datagram& datagram) { return !isStopOrder(datagram); });
    if (state.bridge.jog) {
        endJog(*this);
    }
    queueAll(*this, stopCopiesBeforeLineEnds(state));
    state.bridge.settling.reset();
    showPolling();
}

// A stop that the last connection left owed goes out as soon as there is a line again.
void WinHoofd::sendOwedStops() {
    queueAll(*this, stopsOwed(state));
}

} // namespace vek
