#include "mainwindow/colours.h"
#include "mainwindow/win_hoofd.h"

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

} // namespace

void WinHoofd::CboxFabriekMotor_Action(CheckBox& box) {
    if (box.isChecked()) {
        showCodePrompt(*this, true);
    }
}

void WinHoofd::CboxFabriekAfritten_Action(CheckBox& box) {
    CboxFabriekMotor_Action(box);
}

void WinHoofd::tfFabrieksInstellingenVerificatie_SelChange(TextField& code) {
    if (code.text() == confirmationCode) {
        PbFabrieksInstelling().setEnabled(true);
        code.setBackColor(colour::ready);
    }
}

void WinHoofd::PbFabrieksInstelling_Action(BevelButton& button) {
    const ResetMode mode = resetModeFor(CboxFabriekMotor().isChecked(), CboxFabriekAfritten().isChecked());
    if (mode != ResetMode::None) {
        queueDatagram(Command::FactoryReset, {mode});
    }
    // The code goes first: any stir in a field that still holds it would arm the button again.
    tfFabrieksInstellingenVerificatie().showText({});
    tfFabrieksInstellingenVerificatie().setBackColor(colour::white);
    button.setEnabled(false);
    CboxFabriekMotor().setValue(false);
    CboxFabriekAfritten().setValue(false);
    showCodePrompt(*this, false);
}

} // namespace vek
