#include "operating/settings.h"
#include "answers/answers.h"
#include "exits/table_read.h"
#include "link/awaited.h"

namespace vek::answers {

void motorSettings(WinHoofd& window, const Payload& data) {
    if (showSettings(window, {Command::MotorSettings, data})) {
        endWait(window.state, {Command::MotorSettings});
    }
}

void delaySettings(WinHoofd& window, const Payload& data) {
    if (showSettings(window, {Command::DelaySettings, data})) {
        endWait(window.state, {Command::DelaySettings});
    }
    window.state.bufferFlag = false;
}

void readBackReset(WinHoofd& window, ResetMode mode) {
    if (resetsSettings(mode)) {
        // What the sliders show is no longer what the controller has.
        window.forgetSettings();
        requestSettings(window);
    }
    if (resetsExits(mode)) {
        window.queueDatagram(Command::Position);
        readExitTable(window);
    }
}

// Reads back what was reset, once for the reset that was asked for.
void factoryReset(WinHoofd& window, const Payload& data) {
    if (endWait(window.state, {Command::FactoryReset, data})) {
        readBackReset(window, data.byte<ResetMode>(1).value_or(ResetMode::None));
    }
}

} // namespace vek::answers
