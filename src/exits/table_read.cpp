#include "exits/table_read.h"

#include "exits/change_one.h"
#include "exits/upload.h"
#include "link/awaited.h"

namespace vek {
namespace {

// A change that the controller still doesn't show after this many writes is given up.
constexpr int mostChangeWrites = 3;

constexpr Translated changeNotWrittenText{
    "De gewijzigde afrit kon niet in de VEk worden bewaard.",
    "The changed exit could not be saved in the VEk.",
    "Der geänderte Gleisabgang konnte nicht im VEk gespeichert werden."};

void writeEntries(WinHoofd& window, const ChangeWrite& change) {
    for (const auto& [exitNumber, position] :
         {std::pair(change.slot, change.green), std::pair(redSideOf(change.slot), change.red)}) {
        window.queueDatagram(Command::ExitEntryChange,
                             {exitNumber, ValueTriple::of(position), ExitState::Taught});
    }
}

bool shown(const ExitTable& table, const ChangeWrite& change) {
    const ExitEntry green{change.green, ExitState::Taught};
    const ExitEntry red{change.red, ExitState::Taught};
    return table[change.slot] == green && table[redSideOf(change.slot)] == red;
}

} // namespace

void readExitTable(WinHoofd& window) {
    window.state.exitsReadInOrder = 0;
    offerChangeButtons(window);
    // A read under way gives way to this one. While the table is uploaded, the upload's end reads it.
    endWaits(window.state, Command::ExitTableRead);
    if (!uploading(window.state)) {
        window.askFor({Command::ExitTableRead, {firstExit}});
    }
}

bool noteExitRead(ProgramState& state, int exitNumber) {
    if (exitNumber != state.exitsReadInOrder + 1) {
        return false;
    }
    state.exitsReadInOrder = exitNumber;
    return true;
}

bool exitTableWhole(const ProgramState& state) {
    return state.exitsReadInOrder == lastExit;
}

void writeChange(WinHoofd& window, const ChangeWrite& change) {
    window.state.changeWrite = change;
    writeEntries(window, change);
}

void supersedeChange(ProgramState& state) {
    state.changeWrite.reset();
}

void writeChangeAgain(WinHoofd& window) {
    if (std::optional<ChangeWrite>& change = window.state.changeWrite) {
        writeEntries(window, *change);
        change->readBack = true;
    }
}

void noteChangeReadBack(WinHoofd& window) {
    std::optional<ChangeWrite>& change = window.state.changeWrite;
    if (change && change->readBack && exitTableWhole(window.state)) {
        if (shown(window.state.afrit, *change)) {
            change.reset();
        } else if (change->writes < mostChangeWrites) {
            ++change->writes;
            writeEntries(window, *change);
            readExitTable(window);
            return;
        } else {
            change.reset();
            window.showMessage(changeNotWrittenText.in(window.state.Taal));
        }
    }
    offerChangeButtons(window);
}

} // namespace vek
