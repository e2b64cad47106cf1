/*
 * Shows what a status answer says. Both answers go through status(), which reads byte 1 as the
 * state of the turntable and byte 2 as an exit number, and leaves alone what belongs to an absent
 * byte. plainStatus can also end a wait; turnStatus also passes the report on and keeps the exit
 * as the previous one.
 */
#include "answers/answers.h"
#include "exits/stopping.h"
#include "link/awaited.h"
#include "mainwindow/colours.h"
#include "operating/panel.h"
#include "platform/number_text.h"

namespace vek::answers {
namespace {

void showLamps(WinHoofd& window, TurntableStatus status) {
    switch (status) {
    case TurntableStatus::Stopped:
        showStopped(window);
        showDirection(window, chosenDirection(window.state));
        break;
    case TurntableStatus::TurningRight:
        window.vekLedStop().setColor(led::grey);
        window.vekLedStart().setColor(led::green);
        showDirection(window, Direction::Right);
        break;
    case TurntableStatus::TurningLeft:
        window.vekLedStop().setColor(led::red);
        window.vekLedStart().setColor(led::green);
        showDirection(window, Direction::Left);
        break;
    // Touches its own lamp alone: the stop, start and direction lamps keep what they showed
    // before.
    case TurntableStatus::EmergencyStop:
        window.vekLedNoodstop().setColor(led::red);
        break;
    }
}

} // namespace

void status(WinHoofd& window, const Payload& data) {
    if (const auto reported = data.byte<TurntableStatus>(1)) {
        showLamps(window, *reported);
    }
    if (const auto exitNumber = data.byte(2)) {
        window.state.draaiHuidig = *exitNumber;
        window.vekTfHuidig().showText(numberText(*exitNumber));
    }
}

void plainStatus(WinHoofd& window, const Payload& data) {
    // An answer without the exit number still sets the lamps, but the wait for a status goes on.
    if (data.byte(2)) {
        endWait(window.state, {Command::Status});
    }
    status(window, data);
}

// Comes unasked, and unlike the plain status it tells the record of the bridge and clears an emergency
// stop.
void turnStatus(WinHoofd& window, const Payload& data) {
    const auto reported = data.byte<TurntableStatus>(1);
    if (reported == TurntableStatus::TurningRight || reported == TurntableStatus::TurningLeft) {
        window.vekLedNoodstop().setColor(led::grey);
    }
    takeReport(window, {Command::TurnStatus, data});
    status(window, data);
    if (const auto exitNumber = data.byte(2)) {
        // Set here and not in status(), so a plain status changes draaiHuidig but leaves
        // VorigeAfrit as it was.
        window.state.VorigeAfrit = *exitNumber;
    }
}

} // namespace vek::answers
