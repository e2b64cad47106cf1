// What a Disconnect press, a close or the end of the line dropped of the writes before they left. The
// controller never got them, and nothing sends them again: the user hears of it once the connection has
// ended, in a box of its own, with the press to make again.
#include "mainwindow/win_hoofd.h"

#include <algorithm>

namespace vek {
namespace {

struct NotSent {
    Command write;
    Translated said;
};

// A write of the table is no press of its own: the upload and a change's Done write again by themselves.
constexpr NotSent notSent[] = {
    {Command::FactoryReset,
     {"De reset is niet verstuurd; verbind opnieuw en druk opnieuw op RESET.",
      "The reset was not sent; connect again and press RESET again.",
      "Das Zurücksetzen wurde nicht gesendet; verbinden Sie neu und drücken Sie erneut RESET."}},
    {Command::MotorSettings,
     {"De instellingen zijn niet verstuurd; verbind opnieuw en druk opnieuw op [Schrijf instellingen].",
      "The settings were not sent; connect again and press [Write values] again.",
      "Die Einstellungen wurden nicht gesendet; verbinden Sie neu und drücken Sie erneut [Werte "
      "Speichern]."}},
};

// Both settings go with one press.
Command pressOf(Command write) {
    return write == Command::DelaySettings ? Command::MotorSettings : write;
}

} // namespace

bool WinHoofd::sayNotSent(const std::vector<Datagram>& writes, std::function<void()> closed) {
    QStringList lines;
    for (const NotSent& row : notSent) {
        const bool dropped = std::ranges::any_of(
            writes, [&](const Datagram& write) { return pressOf(write.command) == row.write; });
        if (dropped) {
            lines.append(row.said.in(state.Taal));
        }
    }
    if (lines.isEmpty()) {
        return false;
    }
    showMessage(lines.join('\n'), std::move(closed));
    return true;
}

} // namespace vek
