#include "exits/factory_reset.h"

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

} // namespace

void offerFactoryReset(WinHoofd& window) {
    TextField& code = window.tfFabrieksInstellingenVerificatie();
    const bool armed =
        code.text() == confirmationCode && chosenMode(window) != ResetMode::None && window.state.KWPopen;
    window.PbFabrieksInstelling().setEnabled(armed);
    code.setBackColor(armed ? colour::ready : colour::white);
}

void forgetResetCode(WinHoofd& window) {
    window.tfFabrieksInstellingenVerificatie().showText({});
    offerFactoryReset(window);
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
    const ResetMode mode = chosenMode(*this);
    if (mode != ResetMode::None) {
        queueDatagram(Command::FactoryReset, {mode});
    }
    CboxFabriekMotor().setValue(false);
    CboxFabriekAfritten().setValue(false);
    forgetResetCode(*this);
    showCodePrompt(*this, false);
}

} // namespace vek
