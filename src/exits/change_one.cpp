#include "exits/change_one.h"

#include "exits/averaging.h"
#include "exits/jog.h"
#include "exits/ranges.h"
#include "exits/stopping.h"
#include "exits/table_read.h"
#include "exits/teach_all.h"
#include "exits/upload.h"
#include "link/awaited.h"
#include "link/bridge_motion.h"
#include "link/owed_stops.h"
#include "platform/number_text.h"

namespace vek {
namespace {

constexpr QRgb insideColour = qRgb(0, 128, 0);
constexpr QRgb outsideColour = qRgb(255, 0, 0);

constexpr Translated updatingText{"De Vek wordt aangepast.", "VEk is being updated.", "VEk wird angepasst."};

void showInstruction(WinHoofd& window, Message message) {
    window.showChangeInstruction({{message}});
}

// Shows the range of this exit number and lets the user jog, slowly only.
void beginAdjusting(WinHoofd& window, int exitNumber, Message instruction) {
    window.state.adjustedNeighbours = neighboursOf(window.state.afrit, exitNumber);
    const JogRange range = rangeBetween(window.state.adjustedNeighbours);
    window.state.wijzigAfritMinimum = range.minimum;
    window.state.wijzigAfritMaximum = range.maximum;
    window.tfWijzigAfritMinimum().showText(numberText(toDegrees(range.minimum)));
    window.tfWijzigAfritMaximum().showText(numberText(toDegrees(range.maximum)));
    window.PbAfritGereed().setEnabled(false);
    window.offerJogBar();
    enableCoarseJog(window, false);
    showInstruction(window, instruction);
}

void adjustGreenSide(WinHoofd& window) {
    window.state.wijzigenAfritZijde = ChangeSide::Green;
    window.state.adjustingSide = true;
    beginAdjusting(window, window.state.wijzigenAfritNummer, Message::ChangeGreenSide);
}

// The bridge stands between the neighbours of the side being changed, as the angle field shows it.
bool shownInside(const WinHoofd& window) {
    return insideRange(window.state.adjustedNeighbours, leadingNumber(window.tfWijzigAfritMinimum().text()),
                       leadingNumber(window.tfWijzigAfritHuidig().text()),
                       leadingNumber(window.tfWijzigAfritMaximum().text()));
}

void startSaving(WinHoofd& window) {
    ProgramState& state = window.state;
    window.askFor(startAveraging(state, Procedure::ChangeOne));
    state.measuredNeighbours = state.adjustedNeighbours;
    state.bothSidesMeasured = false;
    offerChangedSideSave(window);
    offerChangeButtons(window);
}

// The read-out shows where the bridge stood, the bracket says whether that lies inside, and the side can
// be adjusted and saved again.
void refuseSide(WinHoofd& window, Position mean) {
    ProgramState& state = window.state;
    if (state.wijzigenAfritZijde == ChangeSide::Green) {
        adjustGreenSide(window);
    } else {
        state.adjustingSide = true;
        showInstruction(window, Message::ChangeRedSide);
    }
    window.tfWijzigAfritHuidig().showText(numberText(toDegrees(mean)));
    // The field may have shown that angle already, and so announce no change.
    offerChangedSideSave(window);
    window.queueDatagram(Command::Position);
}

// Leaves no button that could still act on the exit, and reads the table as the controller has it now.
void endProcedure(WinHoofd& window) {
    ProgramState& state = window.state;
    endAveraging(state, Procedure::ChangeOne);
    endWaitsOf(state, Procedure::ChangeOne);
    state.wijzigenAfritFlag = false;
    state.changeTurn.reset();
    state.adjustingSide = false;
    state.bothSidesMeasured = false;
    state.procedureJogRange.reset();
    chooseJogBar(window, false);
    enableCoarseJog(window, true);
    offerChangedSideSave(window);
    window.PopMenuWijzigen().clear();
    window.PbAfritWijzigAnnuleren().setEnabled(false);
    window.PbAfritWijzigNoodstop().setEnabled(false);
    readExitTable(window);
    if (state.changeWrite) {
        state.changeWrite->readBack = true;
    }
    offerTeachStart(window);
}

} // namespace

void takeChangedSide(WinHoofd& window, Position mean, bool standing) {
    ProgramState& state = window.state;
    if (!standing || !liesInside(state.measuredNeighbours, mean)) {
        refuseSide(window, mean);
        return;
    }
    if (state.wijzigenAfritZijde == ChangeSide::Green) {
        state.wijzigAfritNieuwGroen = mean;
        window.tfWijzigAfritNieuwGroen().showText(numberText(mean));
        state.changeTurn =
            Datagram{Command::TurnOrder, {Direction::Right, redSideOf(state.wijzigenAfritNummer)}};
        window.sendOrder(*state.changeTurn, Procedure::ChangeOne);
        state.wijzigenAfritZijde = ChangeSide::Red;
        state.adjustingSide = true;
        // The controller gets no range for the red side.
        state.procedureJogRange.reset();
    } else {
        state.bothSidesMeasured = true;
        offerChangeButtons(window);
    }
    // After the green run this only stands in: Done waits for the red run.
    state.wijzigAfritNieuwRood = mean;
    window.tfWijzigAfritNieuwRood().showText(numberText(mean));
}

void offerChangeButtons(WinHoofd& window) {
    const ProgramState& state = window.state;
    const bool free = takesOrders(state) && !uploading(state) && !teaching(state);
    window.pbStartWijzigen().setEnabled(free && !state.wijzigenAfritFlag && exitTableWhole(state) &&
                                        !state.changeWrite);
    window.PbAfritWijzigGereed().setEnabled(free && state.wijzigenAfritFlag && state.bothSidesMeasured);
}

void inviteChange(WinHoofd& window) {
    if (!window.state.wijzigenAfritFlag) {
        showInstruction(window, Message::ChangeIntro);
    }
}

void offerChangedSideSave(WinHoofd& window) {
    const ProgramState& state = window.state;
    const bool measuring = state.averagingRun && state.averagingRun->owner == Procedure::ChangeOne;
    const bool possible = state.wijzigenAfritFlag && state.adjustingSide && takesOrders(state) &&
                          !measuring && bridgeStands(state) && shownInside(window);
    const ChangeSide side = state.wijzigenAfritZijde;
    window.PbAfritWijzigBewarenGroen().setEnabled(possible && side == ChangeSide::Green);
    window.PbAfritWijzigBewarenRood().setEnabled(possible && side == ChangeSide::Red);
}

void offerChangedSideAgain(WinHoofd& window) {
    if (window.state.wijzigenAfritZijde == ChangeSide::Green) {
        adjustGreenSide(window);
    } else {
        window.state.adjustingSide = true;
    }
    // The range is checked again at the next position, which is asked for until it comes.
    window.tfWijzigAfritHuidig().showText({});
    askChangedSidePosition(window);
}

void askChangedSidePosition(WinHoofd& window) {
    const ProgramState& state = window.state;
    if (state.wijzigenAfritFlag && state.adjustingSide && takesOrders(state)) {
        window.askFor({Command::Position});
    }
}

void takeBackChangeTurn(WinHoofd& window, const Datagram& turn) {
    ProgramState& state = window.state;
    if (!state.wijzigenAfritFlag || state.changeTurn != turn) {
        return;
    }
    if (turn.data.byte(2) == redSideOf(state.wijzigenAfritNummer)) {
        state.wijzigenAfritZijde = ChangeSide::Green;
        offerChangedSideAgain(window);
        state.procedureJogRange = JogRange{state.wijzigAfritMinimum, state.wijzigAfritMaximum};
    } else {
        window.PbAfritWijzigStart().setEnabled(true);
    }
}

void resumeChangeTurn(WinHoofd& window, const Datagram& turn) {
    ProgramState& state = window.state;
    if (!state.wijzigenAfritFlag || state.changeTurn != turn) {
        return;
    }
    endAveraging(state, Procedure::ChangeOne);
    if (turn.data.byte(2) == redSideOf(state.wijzigenAfritNummer)) {
        state.wijzigenAfritZijde = ChangeSide::Red;
        state.adjustingSide = true;
        state.procedureJogRange.reset();
        beginAdjusting(window, redSideOf(state.wijzigenAfritNummer), Message::ChangeRedSide);
    } else {
        // A green save pressed meanwhile has put the red side's range up: the green side comes first.
        window.PbAfritWijzigStart().setEnabled(false);
        adjustGreenSide(window);
    }
    // The range is checked again at the next position, which the polling of the turn brings.
    window.tfWijzigAfritHuidig().showText({});
    offerChangedSideSave(window);
}

void WinHoofd::LblWijzigAfrit_Open(Label&) {
    showInstruction(*this, Message::ChangeIntro);
}

void WinHoofd::pbStartWijzigen_Action(PushButton& button) {
    button.setEnabled(false);
    PopMenuWijzigen().setEnabled(true);
    TfWijzigenAfritten().setEnabled(true);
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (state.afrit[slot].taught()) {
            PopMenuWijzigen().addRow(numberText(slot));
        }
    }
    state.wijzigenAfritFlag = true;
    offerTeachStart(*this);
    showInstruction(*this, Message::ChangeChoose);
    PbAfritWijzigAnnuleren().setEnabled(true);
}

void WinHoofd::PopMenuWijzigen_Change(PopupMenu& menu) {
    const bool chosen = menu.hasSelection();
    TfWijzigenAfritten().showText(chosen ? numberText(redSideOf(leadingInteger(menu.currentText())))
                                         : QString());
    PbAfritWijzigStart().setEnabled(chosen);
}

void WinHoofd::PbAfritWijzigStart_Action(BevelButton& button) {
    // The turn to the exit must not meet a jog that runs on, and its measurements must meet none.
    stopJogBeforeMove(*this);
    button.setEnabled(false);
    PopMenuWijzigen().setEnabled(false);
    PbAfritWijzigNoodstop().setEnabled(true);
    state.wijzigenAfritNummer = leadingInteger(PopMenuWijzigen().currentText());
    // The bridge is the procedure's until its end: the operating panel would turn it away.
    chooseJogBar(*this, true);
    // The range is checked when this text changes, and the bridge may stand where it stood last time.
    tfWijzigAfritHuidig().showText({});
    adjustGreenSide(*this);
    giveJogRange(*this, {state.wijzigAfritMinimum, state.wijzigAfritMaximum}, Procedure::ChangeOne);
    state.changeTurn = Datagram{Command::TurnOrder, {Direction::Right, state.wijzigenAfritNummer}};
    sendOrder(*state.changeTurn, Procedure::ChangeOne);
}

void WinHoofd::tfWijzigAfritHuidig_TextChange(TextField&) {
    const bool inside = shownInside(*this);
    for (Line* line : {&Line1(), &Line2(), &Line3(), &Line4()}) {
        line->setColor(inside ? insideColour : outsideColour);
    }
    offerChangedSideSave(*this);
}

// The red side's range is shown and checked here only; the controller doesn't get it.
void WinHoofd::PbAfritWijzigBewarenGroen_Action(BevelButton&) {
    startSaving(*this);
    // From here the range is the red side's: should this run stall, no green side may be saved in it.
    state.adjustingSide = false;
    beginAdjusting(*this, redSideOf(state.wijzigenAfritNummer), Message::ChangeRedSide);
}

void WinHoofd::PbAfritWijzigBewarenRood_Action(BevelButton&) {
    startSaving(*this);
    PbAfritWijzigNoodstop().setEnabled(false);
    showInstruction(*this, Message::ChangeFinish);
}

void WinHoofd::PbAfritWijzigGereed_Action(PushButton&) {
    endOrdersBeforeStop();
    showChangeInstruction({{}, updatingText});
    writeChange(*this, {.slot = state.wijzigenAfritNummer,
                        .green = state.wijzigAfritNieuwGroen,
                        .red = state.wijzigAfritNieuwRood});
    endProcedure(*this);
}

void WinHoofd::PbAfritWijzigAnnuleren_Action(PushButton&) {
    // A turn that has left runs on to its exit; one that waits to leave goes no more.
    endOrdersBeforeStop();
    showInstruction(*this, Message::ChangeIntro);
    endProcedure(*this);
}

void WinHoofd::PbAfritWijzigNoodstop_Action(BevelButton&) {
    emergencyStopProcedure(*this);
}

} // namespace vek
