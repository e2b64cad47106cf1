#include "exits/factory_reset.h"

#include "exits/table_read.h"
#include "exits/teach_all.h"
#include "link/owed_stops.h"
#include "mainwindow/colours.h"

namespace vek {
namespace {

// No secret: the prompt quotes it. Typing it only guards against a slip of the mouse.
constexpr const char* confirmationCode = "739";

ResetMode resetModeFor(bool settings, bool exits) {
    if (settings) {
        return exits ? ResetMode::Both : ResetMode::Settings;
    }
    return exits ? ResetMode::Exits : ResetMode::None;
}

void showCodePrompt(WinHoofd& window, bool shown) {
    window.lblFabrieksInstellingVerificatie().setVisible(shown);
    window.tfFabrieksInstellingenVerificatie().setVisible(shown);
}

ResetMode chosenMode(const WinHoofd& window) {
    return resetModeFor(window.CboxFabriekMotor().isChecked(), window.CboxFabriekAfritten().isChecked());
}

bool armed(const WinHoofd& window) {
    const ProgramState& state = window.state;
    return window.tfFabrieksInstellingenVerificatie().text() == confirmationCode &&
           chosenMode(window) != ResetMode::None && takesOrders(state) && !teaching(state) &&
           !state.wijzigenAfritFlag;
}

} // namespace

void offerFactoryReset(WinHoofd& window) {
    const bool ready = armed(window);
    window.PbFabrieksInstelling().setEnabled(ready);
    window.tfFabrieksInstellingenVerificatie().setBackColor(ready ? colour::ready : colour::white);
}

void WinHoofd::forgetResetCode() {
    tfFabrieksInstellingenVerificatie().showText({});
    offerFactoryReset(*this);
}

void WinHoofd::CboxFabriekMotor_Action(CheckBox& box) {
    if (box.isChecked()) {
        showCodePrompt(*this, true);
    }
    offerFactoryReset(*this);
}

void WinHoofd::CboxFabriekAfritten_Action(CheckBox& box) {
    CboxFabriekMotor_Action(box);
}

void WinHoofd::tfFabrieksInstellingenVerificatie_SelChange(TextField&) {
    offerFactoryReset(*this);
}

void WinHoofd::PbFabrieksInstelling_Action(BevelButton&) {
    // The confirmation must stand at the moment of the press, whatever armed the button before.
    if (!armed(*this)) {
        offerFactoryReset(*this);
        return;
    }
    const ResetMode mode = chosenMode(*this);
    // Sent once, since a second would reset again; the answer, or the end of its wait, reads back.
    askFor({Command::FactoryReset, {mode}});
    // From here the sliders and the table show what the controller no longer has.
    if (resetsSettings(mode)) {
        forgetSettings();
    }
    if (resetsExits(mode)) {
        supersedeChange(state);
        doubtExitTable(*this);
    }
    CboxFabriekMotor().setValue(false);
    CboxFabriekAfritten().setValue(false);
    forgetResetCode();
    showCodePrompt(*this, false);
}

} // namespace vek
