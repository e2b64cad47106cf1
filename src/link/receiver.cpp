#include "link/frame_assembly.h"
#include "mainwindow/colours.h"
#include "mainwindow/win_hoofd.h"
#include "platform/number_text.h"

namespace vek {

void WinHoofd::comSerial_DataAvailable(Serial& serial) {
    while (const auto byte = serial.readByte()) {
        state.inByte = *byte;
        vekListboxCommunicatie().addRow(numberText(state.inByte));
        comLedIn().setColor(led::red);
        comTimerIn().restart();
        dataGramIn();
        // A busy line holds up the timers, the gap's own among them.
        sendHeldFrame();
    }
}

void WinHoofd::dataGramIn() {
    if (assembleFrame(state)) {
        inVerwerken();
    }
}

void WinHoofd::comTimerIn_Action(Timer&) {
    comLedIn().setColor(led::activityGrey);
}

} // namespace vek
