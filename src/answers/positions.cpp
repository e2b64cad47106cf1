#include "answers/answers.h"
#include "exits/change_one.h"
#include "exits/stopping.h"
#include "exits/table_read.h"
#include "exits/upload.h"
#include "link/awaited.h"
#include "platform/number_text.h"

#include <utility>

namespace vek::answers {

void bridgePosition(WinHoofd& window, const Payload& data) {
    const auto position = data.triple(1);
    if (!position) {
        return;
    }
    ProgramState& state = window.state;
    endWait(state, {Command::Position});
    state.wijzigAfritBrug = position->value();
    state.brugGraden = toDegrees(state.wijzigAfritBrug);
    window.canvasInStelling().update();

    const QString degrees = numberText(state.brugGraden);
    window.tfBrugStand().showText(degrees);
    window.tfBrugStandHi().showText(numberText(position->high));
    window.tfBrugStandLo().showText(numberText(position->lowByte()));
    window.tfBrugStandWo().showText(numberText(state.wijzigAfritBrug));
    if (state.wijzigenAfritFlag) {
        window.tfWijzigAfritHuidig().showText(degrees);
    }
    takePosition(window, state.wijzigAfritBrug);
}

void sensorPosition(WinHoofd& window, const Payload& data) {
    if (const auto position = data.triple(1)) {
        window.tfBrugStandWoSensor().showText(numberText(position->value()));
    }
}

// Each entry asks for the next, up to the last.
void exitTableEntry(WinHoofd& window, const Payload& data) {
    const auto number = data.byte(1);
    const auto position = data.triple(2);
    const auto exitState = data.byte(5);
    ExitTable& table = window.state.afrit;
    if (!number || !position || !exitState || *number >= std::ssize(table)) {
        return;
    }
    window.Listbox2().addRow(QString("%1=%2=%3").arg(*number).arg(position->value()).arg(*exitState));
    // During an upload the table holds what is to be written, and the controller's entry is the old one.
    // An entry that no read waits for, a late copy among them, is as doubtful. Either is listed, but
    // neither stored nor followed by the next.
    if (tableToWrite(window.state) || !endWait(window.state, {Command::ExitTableRead, data})) {
        return;
    }
    table[*number] = {position->value(), static_cast<ExitState>(*exitState)};
    window.ProgressBarAfritten().showValue(*number == lastExit ? 0 : *number);
    window.canvasInStelling().update();
    if (noteExitRead(window.state, *number) && *number == lastExit) {
        noteChangeReadBack(window);
    }
    if (*number < lastExit) {
        window.askFor({Command::ExitTableRead, {*number + 1}});
    }
}

} // namespace vek::answers
