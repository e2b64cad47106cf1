#include "link/connection.h"
#include "answers/answers.h"
#include "exits/averaging.h"
#include "exits/factory_reset.h"
#include "exits/teach_all.h"
#include "exits/upload.h"
#include "operating/panel.h"
#include "operating/settings.h"

#include <tuple>

namespace vek::answers {
namespace {

// Major, minor, build.
constexpr std::tuple oldestFirmware{2, 0, 7};

// A teach-all run decides itself which of the two panels can be used, across a pulled cable as well:
// otherwise a reconnect would take its jog bar away, or free the operating panel in the middle of it.
void showPanelsFor(WinHoofd& window, bool connected) {
    if (teaching(window.state)) {
        offerOperatingPanel(window);
    } else {
        window.CboxSchermen().setValue(connected);
    }
}

} // namespace

void connected(WinHoofd& window, const Payload&) {
    setConnected(window, true);
    showPanelsFor(window, true);
    forgetSettings(window);
    offerFactoryReset(window);
    offerTeachStart(window);
    resumeUpload(window);
    window.queueDatagram(Command::Version);
    requestSettings(window);
    window.queueDatagram(Command::Position);
    window.queueDatagram(Command::ExitTableRead, {firstExit});
    window.queueDatagram(Command::Status);
}

void disconnected(WinHoofd& window, const Payload&) {
    window.connectionEnded();
}

void version(WinHoofd& window, const Payload& data) {
    const auto major = data.byte(1);
    const auto minor = data.byte(2);
    const auto build = data.byte(3);
    if (!major || !minor || !build) {
        return;
    }
    window.comTfVersie().showText(QString("%1.%2 build %3").arg(*major).arg(*minor).arg(*build));
    if (std::tuple(*major, *minor, *build) < oldestFirmware) {
        window.showMessage(window.messageText(Message::FirmwareTooOld));
    }
}

} // namespace vek::answers

namespace vek {

// Nothing that was under way on the connection survives it: the next one starts afresh.
void WinHoofd::connectionEnded() {
    setConnected(*this, false);
    answers::showPanelsFor(*this, false);
    // Nobody is left to answer.
    setPolling(false);
    forgetSettings(*this);
    forgetResetCode(*this);
    offerTeachStart(*this);
    pauseUpload(*this);
    if (teaching(state)) {
        endMoveCutOff(*this);
    }
    // A measurement that the line cut off can't be finished, and no sample of it may join one after.
    if (const std::optional<AveragingRun> run = std::exchange(state.averagingRun, std::nullopt)) {
        if (run->owner == Procedure::TeachAll) {
            offerSaveAgain(*this);
        }
    }
}

} // namespace vek
