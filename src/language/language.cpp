/*
 * Opening the window selects Dutch, and a mouse press on one of three canvases selects Dutch,
 * English or German. Each handler stores its choice in the program state and then renews captions
 * and instructions from it.
 */
#include "language/captions.h"
#include "language/messages.h"
#include "link/connection.h"

namespace vek {
namespace {

void chooseLanguage(WinHoofd& window, Language language) {
    // Stored first, because the call below takes no argument and reads it back from the state.
    window.state.Taal = language;
    WinHoofd::Taalondersteuning();
}

} // namespace

void WinHoofd::Taalondersteuning() {
    WinHoofd& window = winHoofd();
    ProgramState& state = window.state;
    fillMessageTexts(state.Tekst);
    applyCaptions(window, state.Taal);
    // Comes after applyCaptions, which would otherwise leave the connect caption on an open
    // connection's button.
    if (state.KWPopen && !state.disconnecting) {
        window.comPBStart().setCaption(disconnectCaption.in(state.Taal));
    }
    // Whatever step a procedure has come to, its instruction now speaks the new language.
    window.showInstructions();
}

void WinHoofd::Event_Open() {
    chooseLanguage(*this, Language::Dutch);
}

void WinHoofd::CanvasNederlands_Open(Canvas&) {
    chooseLanguage(*this, Language::Dutch);
}

bool WinHoofd::CanvasNederlands_MouseDown(Canvas&, int, int) {
    chooseLanguage(*this, Language::Dutch);
    return false;
}

bool WinHoofd::CanvasEngels_MouseDown(Canvas&, int, int) {
    chooseLanguage(*this, Language::English);
    return false;
}

bool WinHoofd::CanvasDuits_MouseDown(Canvas&, int, int) {
    chooseLanguage(*this, Language::German);
    return false;
}

} // namespace vek
