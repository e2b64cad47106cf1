#include "exits/teach_all.h"

#include "exits/averaging.h"
#include "exits/change_one.h"
#include "exits/jog.h"
#include "exits/stopping.h"
#include "exits/table_read.h"
#include "link/owed_stops.h"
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
    const ProgramState& state = window.state;
    window.pbStartInstellen().setEnabled(takesOrders(state) && !state.teachRunUsed &&
                                         !state.wijzigenAfritFlag);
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
        stopJogBeforeMove(window);
        offerGreenSave(window, false);
        offerRedSave(window, false);
        offerDone(window, false);
    } else {
        offerSide(window,
                  window.state.afritInstelZijde == TeachSide::Red ? TeachSide::Green : TeachSide::Red);
    }
    window.state.programMove = moving ? ProgramMove::Running : ProgramMove::None;
    window.offerJogBar();
    window.PbAfritNoodstop().setVisible(moving);
    window.PbAfritNoodstop().setEnabled(moving);
    window.PbAfritAnnuleren().setEnabled(!moving);
    window.poll(PollReason::Move, moving);
}

void endMoveWithoutReport(WinHoofd& window) {
    if (window.state.programMove != ProgramMove::None) {
        showProgramMove(window, false);
    }
}

void giveProcedureSettingsAgain(WinHoofd& window) {
    if (teaching(window.state)) {
        window.queueDatagram(Command::TeachMode, {TeachMode::On});
    }
    if (const std::optional<JogRange> range = window.state.procedureJogRange) {
        giveJogRange(window, *range);
    }
}

void hideTeachControls(WinHoofd& window) {
    for (QWidget* control : stepControls(window)) {
        control->hide();
    }
    window.pbStartInstellen().hide();
    offerGreenSave(window, false);
    offerRedSave(window, false);
    chooseJogBar(window, false);
    window.canvasInStelling().update();
}

void WinHoofd::lblAfritNieuw_Open(Label&) {
    showTeachInstruction({{Message::TeachIntro}});
}

void WinHoofd::pbStartInstellen_Action(PushButton& button) {
    state.InstelFase = TeachPhase::Running;
    state.teachRunUsed = true;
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
    chooseJogBar(*this, true);
    offerChangeButtons(*this);
    canvasInStelling().update();

    queueDatagram(Command::TeachMode, {TeachMode::On});
    giveJogRange(*this, {noLimit, noLimit});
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
    chooseJogBar(*this, false);
    berekenAfritten();
    button.setEnabled(false);
}

void WinHoofd::PbAfritAnnuleren_Action(PushButton& button) {
    endAveraging(state, Procedure::TeachAll);
    state.InstelFase = TeachPhase::Idle;
    state.procedureJogRange.reset();
    // The stop goes first, so that the switch to the operating panel finds no jog left to stop.
    stopForCancel(*this);
    showTeachInstruction({});
    lblAfritNieuw().hide();
    hideTeachControls(*this);
    button.setEnabled(false);

    readExitTable(*this);
    queueDatagram(Command::TeachMode, {TeachMode::Off});
    offerChangeButtons(*this);
}

void WinHoofd::PbAfritNoodstop_Action(BevelButton&) {
    emergencyStopProcedure(*this);
}

} // namespace vek
