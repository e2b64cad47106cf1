#include "exits/change_one.h"

#include "exits/averaging.h"
#include "exits/jog.h"
#include "exits/ranges.h"
#include "exits/teach_all.h"
#include "exits/upload.h"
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
    window.RectBedienInstelingen().setEnabled(true);
    enableCoarseJog(window, false);
    showInstruction(window, instruction);
}

// Enables the save button of the side being changed, or neither.
void offerSave(WinHoofd& window, bool offered) {
    const bool possible = offered && window.state.adjustingSide;
    const ChangeSide side = window.state.wijzigenAfritZijde;
    window.PbAfritWijzigBewarenGroen().setEnabled(possible && side == ChangeSide::Green);
    window.PbAfritWijzigBewarenRood().setEnabled(possible && side == ChangeSide::Red);
}

void startSaving(WinHoofd& window) {
    window.queueDatagram(startAveraging(window.state, Procedure::ChangeOne));
    offerSave(window, false);
    window.state.bothSidesMeasured = false;
    offerChangeButtons(window);
}

void writeSide(WinHoofd& window, int exitNumber, Position position) {
    window.queueDatagram(Command::ExitEntryChange,
                         {exitNumber, ValueTriple::of(position), ExitState::Taught});
}

// Leaves no button that could still act on the exit, and reads the table as the controller has it now.
void endProcedure(WinHoofd& window) {
    endAveraging(window.state, Procedure::ChangeOne);
    window.state.wijzigenAfritFlag = false;
    window.state.adjustingSide = false;
    window.state.bothSidesMeasured = false;
    // A teach-all run that goes on keeps the panels as it set them.
    if (!teaching(window.state)) {
        window.CboxSchermen().setValue(true);
    }
    enableCoarseJog(window, true);
    offerSave(window, false);
    window.PopMenuWijzigen().clear();
    window.PbAfritWijzigAnnuleren().setEnabled(false);
    window.PbAfritWijzigNoodstop().setEnabled(false);
    offerChangeButtons(window);
    window.queueDatagram(Command::ExitTableRead, {firstExit});
}

} // namespace

void storeChangedSide(WinHoofd& window, Position position) {
    ProgramState& state = window.state;
    if (state.wijzigenAfritZijde == ChangeSide::Green) {
        state.wijzigAfritNieuwGroen = position;
        window.tfWijzigAfritNieuwGroen().showText(numberText(position));
        window.queueDatagram(Command::TurnOrder, {Direction::Right, redSideOf(state.wijzigenAfritNummer)});
        state.wijzigenAfritZijde = ChangeSide::Red;
        state.adjustingSide = true;
    } else {
        state.bothSidesMeasured = true;
        offerChangeButtons(window);
    }
    // After the green run this only stands in: Done waits for the red run.
    state.wijzigAfritNieuwRood = position;
    window.tfWijzigAfritNieuwRood().showText(numberText(position));
}

void offerChangeButtons(WinHoofd& window) {
    const ProgramState& state = window.state;
    const bool free = !uploading(state);
    window.pbStartWijzigen().setEnabled(free && !state.wijzigenAfritFlag);
    window.PbAfritWijzigGereed().setEnabled(free && state.wijzigenAfritFlag && state.bothSidesMeasured);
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
    button.setEnabled(false);
    PopMenuWijzigen().setEnabled(false);
    PbAfritWijzigNoodstop().setEnabled(true);
    state.wijzigenAfritNummer = leadingInteger(PopMenuWijzigen().currentText());
    state.wijzigenAfritZijde = ChangeSide::Green;
    // The range is checked when this text changes, and the bridge may stand where it stood last time.
    tfWijzigAfritHuidig().showText({});
    state.adjustingSide = true;
    beginAdjusting(*this, state.wijzigenAfritNummer, Message::ChangeGreenSide);
    queueDatagram(Command::JogRange,
                  {ValueTriple::of(state.wijzigAfritMinimum), ValueTriple::of(state.wijzigAfritMaximum)});
    queueDatagram(Command::TurnOrder, {Direction::Right, state.wijzigenAfritNummer});
}

void WinHoofd::tfWijzigAfritHuidig_TextChange(TextField& angle) {
    const bool inside =
        insideRange(state.adjustedNeighbours, leadingNumber(tfWijzigAfritMinimum().text()),
                    leadingNumber(angle.text()), leadingNumber(tfWijzigAfritMaximum().text()));
    for (Line* line : {&Line1(), &Line2(), &Line3(), &Line4()}) {
        line->setColor(inside ? insideColour : outsideColour);
    }
    offerSave(*this, inside);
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
    showChangeInstruction({{}, updatingText});
    writeSide(*this, state.wijzigenAfritNummer, state.wijzigAfritNieuwGroen);
    writeSide(*this, redSideOf(state.wijzigenAfritNummer), state.wijzigAfritNieuwRood);
    endProcedure(*this);
}

void WinHoofd::PbAfritWijzigAnnuleren_Action(PushButton&) {
    showInstruction(*this, Message::ChangeIntro);
    setPolling(false);
    endProcedure(*this);
}

void WinHoofd::PbAfritWijzigNoodstop_Action(BevelButton&) {
    abortMove(*this);
}

} // namespace vek
