#include "language/captions.h"
#include "language/messages.h"
#include "link/connection.h"

namespace vek {
namespace {

void chooseLanguage(WinHoofd& window, Language language) {
    window.state.Taal = language;
    WinHoofd::Taalondersteuning();
}

} // namespace

void WinHoofd::Taalondersteuning() {
    WinHoofd& window = winHoofd();
    ProgramState& state = window.state;
    fillMessageTexts(state.Tekst);
    applyCaptions(window, state.Taal);
    if (state.KWPopen) {
        window.comPBStart().setCaption(disconnectCaption.in(state.Taal));
    }
    window.lblAfritNieuw().setCaption(window.messageText(Message::TeachIntro));
    window.LblWijzigAfrit().setCaption(window.messageText(Message::ChangeIntro));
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
