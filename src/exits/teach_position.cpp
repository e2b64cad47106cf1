// What follows from one measured side of an exit being taught.
#include "exits/jog.h"
#include "exits/ranges.h"
#include "exits/stopping.h"
#include "exits/teach_all.h"
#include "platform/number_text.h"

namespace vek {
namespace {

QString logRow(int number, const TaughtExit& exit) {
    return QString("%1:%2/%3/%4/%5")
        .arg(number)
        .arg(exit.green.position)
        .arg(static_cast<int>(exit.green.state))
        .arg(exit.red.position)
        .arg(static_cast<int>(exit.red.state));
}

// The program's own move takes the jog bar away until it ends, and with it the Stop of a jog that runs.
// A move that never reached the controller goes on the next connection: the next side is measured only
// where the move has put the bridge.
void turnTo(WinHoofd& window, Position position) {
    stopJogBeforeMove(window);
    window.sendOrder({Command::TurnToPosition, {ValueTriple::of(position)}}, Procedure::TeachAll);
}

void storeGreenSide(WinHoofd& window, Position position) {
    ProgramState& state = window.state;
    if (state.instellenAfritTeller == 1) {
        const JogRange range = firstTeachRange(position);
        state.instelAfrit = {};
        state.instellenWaardeMinimum = range.minimum;
        state.instellenWaardeMaximum = range.maximum;
    }
    state.instelAfrit.at(state.instellenAfritTeller).green = {position, ExitState::Taught};

    moveOnToSide(window, TeachSide::Red);
    window.showTeachInstruction({{Message::TeachRedSide, Message::TeachFinish}});
    turnTo(window, opposite(position));
}

void storeRedSide(WinHoofd& window, Position position) {
    ProgramState& state = window.state;
    const int number = state.instellenAfritTeller++;
    TaughtExit& exit = state.instelAfrit.at(number);
    exit.red = {position, ExitState::Taught};
    state.instellenWaardeMinimum = teachMinimumAfter(exit.green.position);
    if (number == 1) {
        state.instellenWaardeMaximum = teachMaximumBefore(position);
    }

    window.Listbox1().addRow(logRow(number, exit));
    moveOnToSide(window, TeachSide::Green);
    window.showTeachInstruction({{Message::WritingExits}});
    window.TfAfritInstel().showText(numberText(state.instellenAfritTeller));
    giveJogRange(window, {state.instellenWaardeMinimum, wrapLimit(state.instellenWaardeMaximum)},
                 Procedure::TeachAll);
    turnTo(window, startOfNextExit(exit.green.position));
}

} // namespace

void WinHoofd::instellenAfritten(Position position) {
    WinHoofd& window = winHoofd();
    if (window.state.afritInstelZijde == TeachSide::Green) {
        storeGreenSide(window, position);
    } else {
        storeRedSide(window, position);
    }
    window.canvasInStelling().update();
}

} // namespace vek
