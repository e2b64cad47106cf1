#include "operating/settings.h"
#include "answers/answers.h"
#include "exits/table_read.h"
#include "link/awaited.h"
#include "protocol/settings.h"

namespace vek::answers {

void motorSettings(WinHoofd& window, const Payload& data) {
    if (showSettings(window, {Command::MotorSettings, data})) {
        endWait(window.state, {Command::MotorSettings});
        window.state.rampDegrees = data.byte(motorByte::rampLength);
    }
}

void delaySettings(WinHoofd& window, const Payload& data) {
    if (showSettings(window, {Command::DelaySettings, data})) {
        endWait(window.state, {Command::DelaySettings});
        window.state.delaysBeforeTurn = delaysBeforeTurn(data);
        window.state.delaysWritten.reset();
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
        // The reset wrote every entry, over whatever a change still had to write.
        supersedeChange(window.state);
        window.queueDatagram(Command::Position);
        readExitTable(window);
    }
}

// The controller has reset what the answer names, whether or not a wait still expects it: it may come
// after its wait gave up, or from the controller's own keys.
void factoryReset(WinHoofd& window, const Payload& data) {
    endWait(window.state, {Command::FactoryReset, data});
    readBackReset(window, data.byte<ResetMode>(1).value_or(ResetMode::None));
}

} // namespace vek::answers
