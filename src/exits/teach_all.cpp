#include "exits/teach_all.h"

#include "exits/averaging.h"
#include "exits/jog.h"
#include "link/connection.h"
#include "mainwindow/colours.h"
#include "platform/number_text.h"

namespace vek {
namespace {

constexpr QRgb idleSaveColour = qRgb(230, 230, 230);
constexpr QRgb redSaveColour = qRgb(255, 100, 100);
constexpr QRgb exitNumberColour = qRgb(11, 83, 69);

constexpr Translated updatingText{"De VEk wordt aangepast.", "VEk is being updated .", "VEk wird angepasst."};

std::array<QWidget*, 8> stepControls(const WinHoofd& window) {
    return {&window.LblAfrit(),       &window.TfAfritInstel(),      &window.PbAfritBewarenGroen(),
            &window.CBoxAfritGroen(), &window.PbAfritBewarenRood(), &window.CBoxAfritRood(),
            &window.PbAfritGereed(),  &window.PbAfritAnnuleren()};
}

// The exit being taught has its green side but not yet its red one.
bool halfTaught(const ProgramState& state) {
    return state.instelAfrit.at(state.instellenAfritTeller).green.taught();
}

// Answers come late, twice or unasked, so these two ask the state as well: a red side without its
// green one, or Done between the two, would put a position that nobody measured into the table.
void offerRedSave(WinHoofd& window, bool offered) {
    window.PbAfritBewarenRood().setEnabled(offered && teaching(window.state) && halfTaught(window.state));
}

void offerDone(WinHoofd& window, bool offered) {
    const ProgramState& state = window.state;
    window.PbAfritGereed().setEnabled(offered && teaching(state) && state.instellenAfritTeller > 1 &&
                                      !halfTaught(state));
}

// Makes this side's save button the one to press; Done goes with the green one.
void offerSide(WinHoofd& window, TeachSide side) {
    offerGreenSave(window, side == TeachSide::Green);
    offerRedSave(window, side == TeachSide::Red);
    offerDone(window, side == TeachSide::Green);
}

void startSaving(WinHoofd& window, TeachSide side, BevelButton& button) {
    window.queueDatagram(startAveraging(window.state, Procedure::TeachAll));
    window.state.afritInstelZijde = side;
    button.setEnabled(false);
}

} // namespace

bool teaching(const ProgramState& state) {
    return state.InstelFase == TeachPhase::Running;
}

void offerTeachStart(WinHoofd& window) {
    PushButton& start = window.pbStartInstellen();
    start.setEnabled(window.state.KWPopen && !teaching(window.state) && !start.isHidden());
}

void offerSaveAgain(WinHoofd& window) {
    offerSide(window, window.state.afritInstelZijde);
}

void offerGreenSave(WinHoofd& window, bool offered) {
    const ProgramState& state = window.state;
    window.PbAfritBewarenGroen().setEnabled(offered && teaching(state) &&
                                            state.instellenAfritTeller <= slotCount);
}

void moveOnToSide(WinHoofd& window, TeachSide side) {
    window.PbAfritBewarenGroen().setBackColor(side == TeachSide::Green ? colour::ready : idleSaveColour);
    window.PbAfritBewarenRood().setBackColor(side == TeachSide::Red ? redSaveColour : idleSaveColour);
    offerSide(window, side);
}

void showProgramMove(WinHoofd& window, bool moving) {
    if (moving) {
        // The program stops a jog before its own move; this stops one that an unasked answer would hide.
        stopRunningJog(window);
        offerGreenSave(window, false);
        offerRedSave(window, false);
        offerDone(window, false);
    } else {
        offerSide(window,
                  window.state.afritInstelZijde == TeachSide::Red ? TeachSide::Green : TeachSide::Red);
    }
    window.RectBedienInstelingen().setEnabled(!moving);
    window.PbAfritNoodstop().setVisible(moving);
    window.PbAfritNoodstop().setEnabled(moving);
    window.PbAfritAnnuleren().setEnabled(!moving);
    window.setPolling(moving);
}

void endMoveCutOff(WinHoofd& window) {
    if (!window.PbAfritNoodstop().isHidden()) {
        showProgramMove(window, false);
    }
}

void hideTeachControls(WinHoofd& window) {
    for (QWidget* control : stepControls(window)) {
        control->hide();
    }
    window.pbStartInstellen().hide();
    offerGreenSave(window, false);
    offerRedSave(window, false);
    window.CboxSchermen().setValue(true);
    window.canvasInStelling().update();
}

void WinHoofd::lblAfritNieuw_Open(Label&) {
    showTeachInstruction({{Message::TeachIntro}});
}

void WinHoofd::pbStartInstellen_Action(PushButton& button) {
    state.InstelFase = TeachPhase::Running;
    state.instellenAfritTeller = 1;
    state.instelAfrit = {};

    button.setEnabled(false);
    for (QWidget* control : stepControls(*this)) {
        control->show();
    }
    moveOnToSide(*this, TeachSide::Green);
    PbAfritAnnuleren().setEnabled(true);
    TfAfritInstel().setTextColor(exitNumberColour);
    TfAfritInstel().showText(numberText(state.instellenAfritTeller));
    showTeachInstruction({{Message::TeachLimit, Message::TeachGreenSide}});
    CboxSchermen().setValue(false);
    canvasInStelling().update();

    queueDatagram(Command::TeachMode, {TeachMode::On});
    queueDatagram(Command::JogRange, {ValueTriple::of(noLimit), ValueTriple::of(noLimit)});
}

void WinHoofd::PbAfritBewarenGroen_Action(BevelButton& button) {
    startSaving(*this, TeachSide::Green, button);
    PbAfritGereed().setEnabled(false);
}

void WinHoofd::PbAfritBewarenRood_Action(BevelButton& button) {
    startSaving(*this, TeachSide::Red, button);
}

void WinHoofd::PbAfritGereed_Action(PushButton& button) {
    endAveraging(state, Procedure::TeachAll);
    showTeachInstruction({{}, updatingText});
    state.instelAantalAfrittenGereed = leadingInteger(TfAfritInstel().text()) - 1;
    CboxSchermen().setValue(true);
    berekenAfritten();
    button.setEnabled(false);
}

void WinHoofd::PbAfritAnnuleren_Action(PushButton& button) {
    endAveraging(state, Procedure::TeachAll);
    state.InstelFase = TeachPhase::Idle;
    // The stop goes first, so that the switch to the operating panel finds no jog left to stop.
    haltJog(*this);
    showTeachInstruction({});
    lblAfritNieuw().hide();
    hideTeachControls(*this);
    button.setEnabled(false);

    queueDatagram(Command::ExitTableRead, {firstExit});
    queueDatagram(Command::TeachMode, {TeachMode::Off});
}

void WinHoofd::PbAfritNoodstop_Action(BevelButton&) {
    abortMove(*this);
}

} // namespace vek
