#include "link/connection.h"
#include "answers/answers.h"
#include "language/captions.h"
#include "operating/settings.h"

#include <tuple>

namespace vek::answers {
namespace {

// Major, minor, build.
constexpr std::tuple oldestFirmware{2, 0, 7};

} // namespace

void connected(WinHoofd& window, const Payload&) {
    setConnected(window, true);
    window.queueDatagram(Command::Version);
    requestSettings(window);
    window.queueDatagram(Command::Position);
    window.queueDatagram(Command::ExitTableRead, {firstExit});
    window.queueDatagram(Command::Status);
}

void disconnected(WinHoofd& window, const Payload&) {
    setConnected(window, false);
    // In the language shown, whatever caption a flag clicked while this answer was awaited left.
    window.comPBStart().setCaption(languageConnectCaption.in(window.state.Taal));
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
