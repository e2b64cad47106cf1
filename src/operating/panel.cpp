#include "operating/panel.h"

#include "link/owed_stops.h"
#include "mainwindow/colours.h"
#include "platform/number_text.h"

namespace vek {
namespace {

void chooseDirection(WinHoofd& window, Direction direction) {
    window.state.draaiRichting = direction == Direction::Left;
    showDirection(window, direction);
}

// What gives orders on the panel, beside its stops.
template <auto control>
QWidget* orderControl(const WinHoofd& window) {
    return &(window.*control)();
}

constexpr QWidget* (*orderControls[])(const WinHoofd&) = {
    orderControl<&Controls::vekSlDoel>,   orderControl<&Controls::vekPbLinks>,
    orderControl<&Controls::vekPbKeren>,  orderControl<&Controls::vekPbRechts>,
    orderControl<&Controls::vekPbStart>,  orderControl<&Controls::vekSlRelais>,
    orderControl<&Controls::PushButton6>,
};

// The field, not the slider, holds the target: turning around changes only the field.
int target(const WinHoofd& window) {
    return leadingInteger(window.vekTfDoel().text());
}

} // namespace

Direction chosenDirection(const ProgramState& state) {
    return state.draaiRichting ? Direction::Left : Direction::Right;
}

void showDirection(WinHoofd& window, Direction direction) {
    window.vekLedRechts().setColor(direction == Direction::Right ? led::orange : led::grey);
    window.vekLedLinks().setColor(direction == Direction::Left ? led::orange : led::grey);
}

void showStopped(WinHoofd& window) {
    window.vekLedStop().setColor(led::red);
    window.vekLedKeren().setColor(led::grey);
    window.vekLedStart().setColor(led::grey);
}

void WinHoofd::vekSlDoel_ValueChanged(Slider& slider) {
    state.draaiDoel = slider.value();
    vekTfDoel().showText(numberText(slider.value()));
}

void WinHoofd::vekSlDoel_MouseMove(Slider& slider, int, int) {
    vekSlDoel_ValueChanged(slider);
}

void WinHoofd::vekSlDoel_Open(Slider& slider) {
    slider.setValue(firstExit);
    vekSlDoel_ValueChanged(slider);
}

void WinHoofd::vekPbLinks_Action(PushButton&) {
    chooseDirection(*this, Direction::Left);
}

void WinHoofd::vekPbRechts_Action(PushButton&) {
    chooseDirection(*this, Direction::Right);
}

// The turn is followed from its order on, until the controller reports its end.
void WinHoofd::vekPbStart_Action(PushButton&) {
    queueDatagram(Command::TurnOrder, {chosenDirection(state), target(*this)});
    vekLedStart().setColor(led::red);
}

void WinHoofd::vekPbKeren_Action(PushButton&) {
    vekTfDoel().showText(numberText(turnedAround(target(*this))));
    queueDatagram(Command::TurnOrder, {chosenDirection(state), target(*this)});
    vekLedKeren().setColor(led::blue);
}

// Either stop is followed to rest, so that the read-outs show where a coasting bridge stood still.
void WinHoofd::vekPbStop_Action(PushButton&) {
    endOrdersBeforeStop();
    queueDatagram(Command::StopOrder);
    showStopped(*this);
}

void WinHoofd::vekPbNoodstop_Action(PushButton&) {
    const bool stoppedAlready = vekLedNoodstop().color() == led::red;
    endOrdersBeforeStop();
    queueDatagram(Command::StopOrder, {stoppedAlready ? StopKind::EmergencyAgain : StopKind::Emergency});
}

void WinHoofd::vekSlRelais_ValueChanged(Slider& slider) {
    vekTfRelais().showText(numberText(slider.value()));
}

void WinHoofd::vekSlRelais_MouseMove(Slider& slider, int, int) {
    vekSlRelais_ValueChanged(slider);
}

void WinHoofd::vekSlRelais_Open(Slider& slider) {
    slider.setValue(0);
    vekSlRelais_ValueChanged(slider);
}

void WinHoofd::PushButton6_Action(PushButton&) {
    queueDatagram(Command::RelayOrder, {RelayAction::Switch, leadingInteger(vekTfRelais().text())});
}

// Its stops stay usable while the controller is connected: a turn, or a move of an exit procedure, may
// run while the jog bar is offered, or while the disconnect is awaited.
void offerOperatingPanel(WinHoofd& window) {
    window.RectBedienscherm().setEnabled(window.state.KWPopen);
    for (QWidget* (*control)(const WinHoofd&) : orderControls) {
        control(window)->setEnabled(!window.state.jogBarChosen && takesOrders(window.state));
    }
}

// A jog of the jog bar that runs when the bar goes is stopped by the bar's Stop going with it.
void WinHoofd::CboxSchermen_Action(CheckBox&) {
    offerOperatingPanel(*this);
    offerJogBar();
}

void WinHoofd::CboxSchermen_Open(CheckBox& panelSwitch) {
    panelSwitch.setValue(true);
}

} // namespace vek
