#include "exits/teach_all.h"

#include "exits/averaging.h"
#include "exits/change_one.h"
#include "exits/jog.h"
#include "exits/stopping.h"
#include "exits/table_read.h"
#include "exits/upload.h"
#include "link/awaited.h"
#include "link/bridge_motion.h"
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

bool measuring(const ProgramState& state) {
    return state.averagingRun && state.averagingRun->owner == Procedure::TeachAll;
}

void startSaving(WinHoofd& window, TeachSide side) {
    window.askFor(startAveraging(window.state, Procedure::TeachAll));
    window.state.afritInstelZijde = side;
    showTeachSteps(window);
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

// Answers come late, twice or unasked, so every button asks the state: a red side without its green one,
// or Done between the two, would put a position that nobody measured into the table, and a side saved
// while the bridge moves would be refused. While the program turns the bridge, of the run's buttons only
// its emergency stop can be pressed.
void showTeachSteps(WinHoofd& window) {
    const ProgramState& state = window.state;
    const bool moving = state.bridge.move;
    const bool free = teaching(state) && !uploading(state) && !moving && !measuring(state);
    // Once an upload gave up, what was taught is in the table, and only its writing is left to do.
    const bool saving = free && bridgeStands(state) && !state.uploadUnfinished;
    const bool redNext = halfTaught(state);
    window.PbAfritBewarenGroen().setEnabled(saving && !redNext && state.instellenAfritTeller <= slotCount);
    window.PbAfritBewarenRood().setEnabled(saving && redNext);
    window.PbAfritGereed().setEnabled(
        free && (state.uploadUnfinished || (!redNext && state.instellenAfritTeller > 1)));
    window.PbAfritNoodstop().setVisible(moving);
    window.PbAfritNoodstop().setEnabled(moving);
    window.PbAfritAnnuleren().setEnabled(teaching(state) && !uploading(state) && !moving);
}

void moveOnToSide(WinHoofd& window, TeachSide side) {
    window.PbAfritBewarenGroen().setBackColor(side == TeachSide::Green ? colour::ready : idleSaveColour);
    window.PbAfritBewarenRood().setBackColor(side == TeachSide::Red ? redSaveColour : idleSaveColour);
    showTeachSteps(window);
}

void giveProcedureSettingsAgain(WinHoofd& window) {
    if (teaching(window.state)) {
        window.sendOrder({Command::TeachMode, {TeachMode::On}}, Procedure::TeachAll);
    }
    if (const std::optional<JogRange> range = window.state.procedureJogRange) {
        giveJogRange(window, *range, teaching(window.state) ? Procedure::TeachAll : Procedure::ChangeOne);
    }
}

std::optional<ExitEntry> takeBackTeachMove(WinHoofd& window) {
    ProgramState& state = window.state;
    // The half turn never left, so the bridge stands on the green side: that side is measured again, and
    // its save orders the half turn anew. A move to the next exit needs nothing; the bridge is jogged there.
    if (!teaching(state) || !halfTaught(state)) {
        return std::nullopt;
    }
    const ExitEntry green = std::exchange(state.instelAfrit.at(state.instellenAfritTeller).green, {});
    moveOnToSide(window, TeachSide::Green);
    window.showTeachInstruction({{Message::TeachGreenSide}});
    window.canvasInStelling().update();
    return green;
}

void resumeTeachMove(WinHoofd& window, std::optional<ExitEntry> takenBackGreen) {
    ProgramState& state = window.state;
    if (!teaching(state)) {
        return;
    }
    endAveraging(state, Procedure::TeachAll);
    // The half turn puts the red side where the green one was measured: that green side holds again.
    if (takenBackGreen && !halfTaught(state)) {
        state.instelAfrit.at(state.instellenAfritTeller).green = *takenBackGreen;
        moveOnToSide(window, TeachSide::Red);
        window.showTeachInstruction({{Message::TeachRedSide, Message::TeachFinish}});
        window.canvasInStelling().update();
    }
    showTeachSteps(window);
}

void hideTeachControls(WinHoofd& window) {
    for (QWidget* control : stepControls(window)) {
        control->hide();
    }
    window.pbStartInstellen().hide();
    showTeachSteps(window);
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
    TfAfritInstel().setTextColor(exitNumberColour);
    TfAfritInstel().showText(numberText(state.instellenAfritTeller));
    showTeachInstruction({{Message::TeachLimit, Message::TeachGreenSide}});
    chooseJogBar(*this, true);
    offerChangeButtons(*this);
    canvasInStelling().update();

    // The run owns its teach mode: a Cancel before it left drops it, rather than let it follow the 40 [0].
    sendOrder({Command::TeachMode, {TeachMode::On}}, Procedure::TeachAll);
    giveJogRange(*this, {noLimit, noLimit}, Procedure::TeachAll);
}

void WinHoofd::PbAfritBewarenGroen_Action(BevelButton&) {
    startSaving(*this, TeachSide::Green);
}

void WinHoofd::PbAfritBewarenRood_Action(BevelButton&) {
    startSaving(*this, TeachSide::Red);
}

void WinHoofd::PbAfritGereed_Action(PushButton& button) {
    endOrdersBeforeStop();
    if (state.uploadUnfinished) {
        writeRestOfTable(*this);
        return;
    }
    endAveraging(state, Procedure::TeachAll);
    // What the run still had to give the controller would reach it among the upload's entries; but the
    // upload writes in teach mode, so a teach mode that has yet to leave goes ahead of them.
    const Datagram teachModeOn{Command::TeachMode, {TeachMode::On}};
    const bool teachModeOwed = std::ranges::any_of(
        state.waits, [&](const Wait& wait) { return wait.untilDelivered && wait.request == teachModeOn; });
    endWaitsOf(state, Procedure::TeachAll);
    if (teachModeOwed) {
        sendOrder(teachModeOn, Procedure::TeachAll);
    }
    showTeachInstruction({{}, updatingText});
    state.instelAantalAfrittenGereed = leadingInteger(TfAfritInstel().text()) - 1;
    chooseJogBar(*this, false);
    berekenAfritten();
    button.setEnabled(false);
}

void WinHoofd::PbAfritAnnuleren_Action(PushButton& button) {
    endOrdersBeforeStop();
    endAveraging(state, Procedure::TeachAll);
    state.InstelFase = TeachPhase::Idle;
    state.uploadUnfinished = false;
    state.procedureJogRange.reset();
    // The stop goes first, so that the switch to the operating panel finds no jog left to stop.
    stopForCancel(*this);
    showTeachInstruction({});
    lblAfritNieuw().hide();
    hideTeachControls(*this);
    button.setEnabled(false);

    endWaitsOf(state, Procedure::TeachAll);
    readExitTable(*this);
    sendOrder({Command::TeachMode, {TeachMode::Off}});
    offerChangeButtons(*this);
}

void WinHoofd::PbAfritNoodstop_Action(BevelButton&) {
    emergencyStopProcedure(*this);
}

} // namespace vek
