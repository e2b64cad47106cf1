#include "link/connection.h"
#include "answers/answers.h"
#include "exits/averaging.h"
#include "exits/change_one.h"
#include "exits/factory_reset.h"
#include "exits/jog.h"
#include "exits/stopping.h"
#include "exits/table_read.h"
#include "exits/teach_all.h"
#include "exits/upload.h"
#include "link/awaited.h"
#include "operating/panel.h"
#include "operating/settings.h"

#include <tuple>

namespace vek::answers {
namespace {

// Major, minor, build.
constexpr std::tuple oldestFirmware{2, 0, 7};

} // namespace

void connected(WinHoofd& window, const Payload&) {
    // The answer to a repeated connect request: the connection is ending all the same.
    if (window.state.disconnecting) {
        return;
    }
    setConnected(window, true);
    // A key that was held before the line came moves nothing until it has been let go.
    window.awaitKeyRelease();
    // Before any jog: a controller that restarted while the cable was out must hear again what the
    // running procedure set on it.
    giveProcedureSettingsAgain(window);
    window.sendOwedOrders();
    writeChangeAgain(window);
    showChosenPanel(window);
    window.forgetSettings();
    offerFactoryReset(window);
    offerTeachStart(window);
    resumeUpload(window);
    window.askFor({Command::Version});
    requestSettings(window);
    window.queueDatagram(Command::Position);
    readExitTable(window);
    window.askFor({Command::Status});
    followWhatRanBefore(window);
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
    endWait(window.state, {Command::Version});
    window.comTfVersie().showText(QString("%1.%2 build %3").arg(*major).arg(*minor).arg(*build));
    if (std::tuple(*major, *minor, *build) < oldestFirmware) {
        window.showMessage(window.messageText(Message::FirmwareTooOld));
    }
}

} // namespace vek::answers

namespace vek {

// What needed the line ends with it: the polling, a measurement, a read of the table, the settings read.
// What the user was doing goes on on the next connection: a procedure where it stood, the upload from the
// entry after the last acknowledged, the writes of a change's Done, and the stops that are owed.
void WinHoofd::connectionEnded() {
    const std::vector<Datagram> notSent = writesNotSent(state);
    setConnected(*this, false);
    showChosenPanel(*this);
    forgetSettings();
    forgetResetCode();
    offerTeachStart(*this);
    pauseUpload(*this);
    state.exitsReadInOrder = 0;
    endWaitsOfLine(state);
    takeBackUndoneMotions(*this);
    answers::silencesOfLineOver(*this);
    if (state.changeWrite) {
        state.changeWrite->readBack = false;
    }
    offerChangeButtons(*this);
    // A measurement that the line cut off can't be finished, and no sample of it may join one after.
    if (const std::optional<AveragingRun> run = std::exchange(state.averagingRun, std::nullopt)) {
        if (run->owner == Procedure::ChangeOne) {
            offerChangedSideAgain(*this);
        }
    }
    // A move whose end the connection took with it: the run goes on as if the controller had said so.
    forgetMotionOfLine(*this);
    sayNotSent(notSent);
}

} // namespace vek
