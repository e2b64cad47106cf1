// What follows when an answer never came, though it was asked for again: the user hears of it once, and
// the step is offered again. A reconnect asks afresh for all that a connection needs.
#include "answers/answers.h"
#include "exits/averaging.h"
#include "exits/change_one.h"
#include "exits/stopping.h"
#include "exits/teach_all.h"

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

struct Step {
    Command request;
    const Translated* said;                        // nothing where the step goes on regardless
    void (*goOn)(WinHoofd&, const Datagram&) = {}; // beyond what the text asks of the user
};

// A table read stops where it stood; "Start wijzigen" waits for the next whole one.
constexpr Step steps[] = {
    {Command::ExitTableRead, &tableUnreadText},
    {Command::PositionSample, &notMeasuredText, endMeasurement},
    {Command::MotorSettings, &settingsUnreadText},
    {Command::DelaySettings, &settingsUnreadText},
    {Command::FactoryReset, nullptr, readBackAnyway},
    {Command::Version, &unansweredText},
    {Command::Status, &unansweredText},
};

} // namespace

void WinHoofd::answersNeverCame(const std::vector<Datagram>& requests) {
    QStringList texts;
    for (const Datagram& request : requests) {
        for (const Step& step : steps) {
            if (step.request != request.command) {
                continue;
            }
            if (step.goOn != nullptr) {
                step.goOn(*this, request);
            }
            if (step.said != nullptr) {
                const QString said = QString::fromUtf8(step.said->in(state.Taal));
                if (!texts.contains(said)) {
                    texts.append(said);
                }
            }
        }
    }
    if (!texts.isEmpty()) {
        showMessage(texts.join('\n'));
    }
}

} // namespace vek
