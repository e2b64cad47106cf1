#include "exits/jog.h"

#include "exits/change_one.h"
#include "exits/stopping.h"
#include "exits/upload.h"
#include "link/bridge_motion.h"
#include "link/owed_stops.h"
#include "mainwindow/colours.h"

namespace vek {
namespace {

struct JogLamp {
    Rectangle& (Controls::*lamp)() const;
    JogSpeed speed;
    Direction direction;
    QRgb lit;
};

constexpr JogLamp jogLamps[] = {
    {&Controls::VekRect00, JogSpeed::Stop, Direction::None, led::red},
    {&Controls::VekRect11, JogSpeed::Slow, Direction::Right, led::yellow},
    {&Controls::VekRect21, JogSpeed::Medium, Direction::Right, led::green},
    {&Controls::VekRect31, JogSpeed::Fast, Direction::Right, qRgb(0, 255, 2)},
    {&Controls::VekRect12, JogSpeed::Slow, Direction::Left, led::yellow},
    {&Controls::VekRect22, JogSpeed::Medium, Direction::Left, led::green},
    {&Controls::VekRect32, JogSpeed::Fast, Direction::Left, led::green},
};

void startJog(WinHoofd& window, JogSpeed speed, Direction direction) {
    window.queueDatagram(Command::JogOrder, {speed, direction});
}

} // namespace

void chooseJogBar(WinHoofd& window, bool jogBar) {
    window.state.jogBarChosen = jogBar;
    showChosenPanel(window);
}

void showChosenPanel(WinHoofd& window) {
    window.CboxSchermen().setValue(!window.state.jogBarChosen);
}

void giveJogRange(WinHoofd& window, JogRange range, Procedure owner) {
    window.state.procedureJogRange = range;
    window.sendOrder({Command::JogRange, {ValueTriple::of(range.minimum), ValueTriple::of(range.maximum)}},
                     owner);
}

void enableCoarseJog(WinHoofd& window, bool enabled) {
    for (PushButton* button : {&window.VekPushInstelB(), &window.VekPushBInstel3(), &window.VekPushBInstel1(),
                               &window.VekPushBInstel2()}) {
        button->setEnabled(enabled);
    }
}

void showJog(WinHoofd& window, JogSpeed speed, Direction direction) {
    for (const JogLamp& row : jogLamps) {
        (window.*row.lamp)().setColor(row.speed == speed && row.direction == direction ? row.lit : led::grey);
    }
}

// One start for each press and one stop for each release. Left wins when both keys are held.
void WinHoofd::TimerToets_Action(Timer&) {
    // A release that went elsewhere would leave the jog running, or, while a release is awaited, leave the
    // keys dead; only then is the system asked which keys it has down.
    if (state.toetsIngedrukt || state.keyReleaseAwaited) {
        arrowKeys().refresh();
    }
    const bool left = arrowKeys().leftHeld();
    const bool held = left || arrowKeys().rightHeld();
    // A key held while no order can go out counts as pressed once its jog can start; one held through a
    // stop or into a new connection, only once it has been let go.
    state.keyReleaseAwaited &= held;
    if (held && !state.toetsIngedrukt && !state.keyReleaseAwaited) {
        state.toetsIngedrukt =
            queueDatagram(Command::Position, {left ? Direction::Left : Direction::Right, KeyJog::Pressed});
    } else if (!held && state.toetsIngedrukt) {
        state.toetsIngedrukt = false;
        releaseKeyJog(*this);
    }
}

void WinHoofd::TimerBrug_Action(Timer&) {
    if (onlySettling(state) && uploading(state) && state.outBufferTeller > 0) {
        return; // following to rest doesn't hold up an entry of the upload
    }
    // Whatever ended the last reason to poll, the timer asks nothing without one.
    const bool heard = notePoll(state, services().clock.now());
    // A mute line ended the polling: a change's side still needs a position to be saved.
    if (!heard) {
        askChangedSidePosition(*this);
    }
    if (!heard || !pollingWanted(state)) {
        showBridgeMotion();
        if (!pollingWanted(state)) {
            return;
        }
    }
    queueDatagram(Command::Position);
}

void WinHoofd::offerJogBar() {
    RectBedienInstelingen().setEnabled(state.jogBarChosen && takesOrders(state) && !moveHoldsBridge(state));
}

void WinHoofd::VekPushBInstelStop_OutOfReach(PushButton&) {
    stopJogOutOfReach(*this);
}

void WinHoofd::PushButton1_Action(PushButton&) {
    queueDatagram(Command::Position);
}

void WinHoofd::VekPushInstelB_Action(PushButton&) {
    startJog(*this, JogSpeed::Fast, Direction::Left);
}

void WinHoofd::VekPushBInstel3_Action(PushButton&) {
    startJog(*this, JogSpeed::Medium, Direction::Left);
}

bool WinHoofd::VekPushBInstel4_MouseDown(PushButton&, int, int) {
    startJog(*this, JogSpeed::Slow, Direction::Left);
    return true;
}

bool WinHoofd::VekPushBInstel4_MouseUp(PushButton&, int, int) {
    releaseJog(*this);
    return false;
}

void WinHoofd::VekPushBInstelStop_Action(PushButton&) {
    endOrdersBeforeStop();
    stopJog(*this);
}

bool WinHoofd::VekPushBInstel_MouseDown(PushButton&, int, int) {
    startJog(*this, JogSpeed::Slow, Direction::Right);
    return true;
}

bool WinHoofd::VekPushBInstel_MouseUp(PushButton&, int, int) {
    releaseJog(*this);
    return false;
}

void WinHoofd::VekPushBInstel1_Action(PushButton&) {
    startJog(*this, JogSpeed::Medium, Direction::Right);
}

void WinHoofd::VekPushBInstel2_Action(PushButton&) {
    startJog(*this, JogSpeed::Fast, Direction::Right);
}

} // namespace vek
