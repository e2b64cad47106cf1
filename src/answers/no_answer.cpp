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

// The same lines once their answers came after all. What the step gave up stays given up: a read or a
// measurement that stopped is not taken up again, and the upload waits for Done.
constexpr Translated tableLateText{
    "De VEk heeft toch nog geantwoord, te laat voor de afrittabel. Verbind opnieuw om haar te lezen.",
    "The VEk answered after all, too late for the exit table. Connect again to read it.",
    "Der VEk hat doch noch geantwortet, zu spät für die Tabelle der Gleisabgänge. Verbinden Sie neu, um sie "
    "zu lesen."};
constexpr Translated measurementLateText{
    "De VEk heeft toch nog geantwoord, te laat voor de meting. Druk opnieuw op [Bewaren].",
    "The VEk answered after all, too late for the measurement. Press [Save] again.",
    "Der VEk hat doch noch geantwortet, zu spät für die Messung. Drücken Sie erneut [Speichern]."};
constexpr Translated settingsLateText{"De instellingen zijn toch nog uit de VEk gelezen.",
                                      "The settings were read from the VEk after all.",
                                      "Die Einstellungen wurden doch noch aus dem VEk gelesen."};
constexpr Translated resetLateText{"De VEk heeft de reset toch nog bevestigd.",
                                   "The VEk confirmed the reset after all.",
                                   "Der VEk hat das Zurücksetzen doch noch bestätigt."};
constexpr Translated uploadLateText{
    "De VEk heeft toch nog geantwoord, maar de afrittabel is niet volledig geschreven. Druk op [Gereed] om "
    "de rest te schrijven, of op [Annuleren].",
    "The VEk answered after all, but the exit table was not written whole. Press [Done] to write the rest, "
    "or [Cancel].",
    "Der VEk hat doch noch geantwortet, aber die Tabelle der Gleisabgänge wurde nicht vollständig "
    "geschrieben. Drücken Sie [Komplett], um den Rest zu schreiben, oder [Annulieren]."};
constexpr Translated answersLateText{"De VEk antwoordt toch nog.", "The VEk answers after all.",
                                     "Der VEk antwortet doch noch."};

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
    const Translated* late = nullptr;              // once every answer of its line has come after all
};

void askPositionAgain(WinHoofd& window, const Datagram&) {
    askChangedSidePosition(window);
}

// A table read stops where it stood; "Start wijzigen" waits for the next whole one.
constexpr Step steps[] = {
    {Command::ExitTableRead, &tableUnreadText, {}, {}, &tableLateText},
    {Command::PositionSample, &notMeasuredText, {}, endMeasurement, &measurementLateText},
    {Command::MotorSettings, &settingsUnreadText, {}, {}, &settingsLateText},
    {Command::DelaySettings, &settingsUnreadText, {}, {}, &settingsLateText},
    {Command::FactoryReset, nullptr, Message::ResetUnconfirmed, readBackAnyway, &resetLateText},
    {Command::ExitTableWrite, nullptr, Message::UploadIncomplete, offerUploadAgain, &uploadLateText},
    {Command::Version, &unansweredText, {}, {}, &answersLateText},
    {Command::Status, &unansweredText, {}, {}, &answersLateText},
    {Command::Position, &unansweredText, {}, askPositionAgain, &answersLateText},
};

std::string textOf(const WinHoofd& window, const Step& step) {
    return step.told ? window.messageText(*step.told).toStdString() : step.said->in(window.state.Taal);
}

// In the window's language as it is now.
QString textOf(const WinHoofd& window, const Silence& silence) {
    QStringList texts;
    for (const SilentLine& line : silence.lines) {
        const Step& step = steps[line.step];
        texts.append(line.unanswered.empty() ? QString(step.late->in(window.state.Taal))
                                             : QString::fromStdString(textOf(window, step)));
    }
    return texts.join('\n');
}

// Gives the box its lines as they stand, unless the user has closed it.
void amend(WinHoofd& window, Silence& silence) {
    silence.changed = false;
    silence.closed =
        silence.closed || !silence.message || !window.amendMessage(*silence.message, textOf(window, silence));
}

} // namespace

// However many waits give up while the controller is silent, and on whichever ticks, the user is told once:
// one box names what never came, and what is given up on later joins it while it is open.
void WinHoofd::answersNeverCame(const std::vector<Datagram>& requests) {
    std::vector<Silence>& silences = state.silences;
    const bool fresh = silences.empty() || silences.back().over;
    Silence& silence = fresh ? silences.emplace_back() : silences.back();
    bool more = false;
    for (const Datagram& request : requests) {
        for (std::size_t index = 0; index < std::size(steps); ++index) {
            const Step& step = steps[index];
            if (step.request != request.command) {
                continue;
            }
            if (step.goOn != nullptr) {
                step.goOn(*this, request);
            }
            const std::string said = textOf(*this, step);
            const auto line = std::ranges::find_if(silence.lines, [&](const SilentLine& line) {
                return textOf(*this, steps[line.step]) == said;
            });
            if (line == silence.lines.end()) {
                silence.lines.push_back({.step = static_cast<int>(index), .unanswered = {request}});
                more = true;
            } else {
                more = more || line->unanswered.empty();
                if (std::ranges::find(line->unanswered, request) == line->unanswered.end()) {
                    line->unanswered.push_back(request);
                }
            }
        }
    }
    if (!more) {
        if (fresh) {
            silences.pop_back(); // nothing to say, so no box
        }
        return;
    }
    // Once the user has closed the box, what it would have named is left unsaid: the line is as silent
    // as the box said.
    if (!fresh) {
        amend(*this, silence);
    } else {
        silence.message = showMessage(textOf(*this, silence));
    }
}

void answers::silenceOver(WinHoofd& window) {
    for (Silence& silence : window.state.silences) {
        if (silence.changed) {
            amend(window, silence);
        }
        // The last chance to see whether the user has closed the box, before it is left to late answers.
        if (!std::exchange(silence.over, true)) {
            amend(window, silence);
        }
    }
    std::erase_if(window.state.silences, [](const Silence& silence) { return silence.closed; });
}

void answers::silencesOfLineOver(WinHoofd& window) {
    window.state.silences.clear();
}

} // namespace vek
