#include "operating/settings.h"
#include "answers/answers.h"
#include "exits/table_read.h"

namespace vek::answers {

void motorSettings(WinHoofd& window, const Payload& data) {
    showSettings(window, {Command::MotorSettings, data});
}

void delaySettings(WinHoofd& window, const Payload& data) {
    showSettings(window, {Command::DelaySettings, data});
    window.state.bufferFlag = false;
}

// Reads back what was reset.
void factoryReset(WinHoofd& window, const Payload& data) {
    const ResetMode mode = data.byte<ResetMode>(1).value_or(ResetMode::None);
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

} // namespace vek::answers
