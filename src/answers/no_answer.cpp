// What follows when an answer never came, though it was asked for again: the user hears of it once, and
// the step is offered again. A reconnect asks afresh for all that a connection needs.
#include "answers/answers.h"
#include "exits/averaging.h"
#include "exits/change_one.h"
#include "exits/stopping.h"
#include "exits/teach_all.h"
#include "exits/upload.h"
#include "link/owed_stops.h"

#include <algorithm>

namespace vek {
namespace {

constexpr Translated tableUnreadText{
    "De afrittabel kon niet uit de VEk worden gelezen. Verbind opnieuw om haar te lezen.",
    "The exit table could not be read from the VEk. Connect again to read it.",
    "Die Tabelle der Gleisabgänge konnte nicht aus dem VEk gelesen werden. Verbinden Sie neu, um sie zu "
    "lesen."};
constexpr Translated notMeasuredText{
    "De positie kon niet worden gemeten. Druk opnieuw op [Bewaren].",
    "The position could not be measured. Press [Save] again.",
    "Die Position konnte nicht gemessen werden. Drücken Sie erneut [Speichern]."};
constexpr Translated settingsUnreadText{
    "De instellingen konden niet uit de VEk worden gelezen. Druk op [Lees instellingen].",
    "The settings could not be read from the VEk. Press [Read values].",
    "Die Einstellungen konnten nicht aus dem VEk gelesen werden. Drücken Sie [Werte Lesen]."};
constexpr Translated unansweredText{"De VEk geeft geen antwoord.", "The VEk does not answer.",
                                    "Der VEk antwortet nicht."};

// A measurement that never finished: the side can be saved again.
void endMeasurement(WinHoofd& window, const Datagram&) {
    if (const std::optional<AveragingRun> run = std::exchange(window.state.averagingRun, std::nullopt)) {
        if (run->owner == Procedure::ChangeOne) {
            offerChangedSideAgain(window);
        }
    }
    showBridgeMotion(window);
}

// Whether the reset was done can't be told, so what it would have reset is read again.
void readBackAnyway(WinHoofd& window, const Datagram& request) {
    answers::readBackReset(window, request.data.byte<ResetMode>(1).value_or(ResetMode::None));
}

void offerUploadAgain(WinHoofd& window, const Datagram&) {
    offerRestOfUpload(window);
}

struct Step {
    Command request;
    const Translated* said = nullptr;              // a text of its own,
    std::optional<Message> told = {};              // or one of the message table
    void (*goOn)(WinHoofd&, const Datagram&) = {}; // beyond what the text asks of the user
};

void askPositionAgain(WinHoofd& window, const Datagram&) {
    askChangedSidePosition(window);
}

// A table read stops where it stood; "Start wijzigen" waits for the next whole one.
constexpr Step steps[] = {
    {Command::ExitTableRead, &tableUnreadText},
    {Command::PositionSample, &notMeasuredText, {}, endMeasurement},
    {Command::MotorSettings, &settingsUnreadText},
    {Command::DelaySettings, &settingsUnreadText},
    {Command::FactoryReset, nullptr, Message::ResetUnconfirmed, readBackAnyway},
    {Command::ExitTableWrite, nullptr, Message::UploadIncomplete, offerUploadAgain},
    {Command::Version, &unansweredText},
    {Command::Status, &unansweredText},
    {Command::Position, &unansweredText, {}, askPositionAgain},
};

std::string textOf(const WinHoofd& window, const Step& step) {
    return step.told ? window.messageText(*step.told).toStdString() : step.said->in(window.state.Taal);
}

QString joined(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        texts.append(QString::fromStdString(line));
    }
    return texts.join('\n');
}

} // namespace

// However many waits give up while the controller is silent, and on whichever ticks, the user is told once:
// one box names what never came, and what is given up on later joins it while it is open.
void WinHoofd::answersNeverCame(const std::vector<Datagram>& requests) {
    Silence& silence = state.silence ? *state.silence : state.silence.emplace();
    bool more = false;
    for (const Datagram& request : requests) {
        for (const Step& step : steps) {
            if (step.request != request.command) {
                continue;
            }
            if (step.goOn != nullptr) {
                step.goOn(*this, request);
            }
            if (const std::string said = textOf(*this, step);
                std::ranges::find(silence.said, said) == silence.said.end()) {
                silence.said.push_back(said);
                more = true;
            }
        }
    }
    if (!more) {
        return;
    }
    // Once the user has closed the box, what it would have named is left unsaid: the line is as silent
    // as the box said. Number 0 is no box's, for a box left out as one too many of its text.
    if (silence.message) {
        amendMessage(*silence.message, joined(silence.said));
    } else {
        silence.message = showMessage(joined(silence.said)).value_or(0);
    }
}

void answers::silenceOver(WinHoofd& window) {
    window.state.silence.reset();
}

} // namespace vek
