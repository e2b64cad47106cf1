#include "exits/table_read.h"

#include "exits/change_one.h"
#include "exits/upload.h"
#include "link/awaited.h"

namespace vek {
namespace {

// Done writes a change's two entries once, and once more if the read that follows doesn't show them;
// should the next read not show them either, the change is given up and the user told.
constexpr int changeWritesAtMost = 2;

constexpr Translated changeNotWrittenText{
    "De gewijzigde afrit kon niet in de VEk worden bewaard.",
    "The changed exit could not be saved in the VEk.",
    "Der geänderte Gleisabgang konnte nicht im VEk gespeichert werden."};

void writeEntries(WinHoofd& window, const ChangeWrite& change) {
    for (const auto& [exitNumber, position] :
         {std::pair(change.slot, change.green), std::pair(redSideOf(change.slot), change.red)}) {
        // Kept until the port takes it, so that a full queue loses no write; the end of the connection
        // drops it, and the next one writes both again.
        window.sendOrder(
            {Command::ExitEntryChange, {exitNumber, ValueTriple::of(position), ExitState::Taught}});
    }
}

bool shown(const ExitTable& table, const ChangeWrite& change) {
    const ExitEntry green{change.green, ExitState::Taught};
    const ExitEntry red{change.red, ExitState::Taught};
    return table[change.slot] == green && table[redSideOf(change.slot)] == red;
}

} // namespace

void doubtExitTable(WinHoofd& window) {
    window.state.exitsReadInOrder = 0;
    offerChangeButtons(window);
    endWaits(window.state, Command::ExitTableRead);
}

void readExitTable(WinHoofd& window) {
    // A read under way gives way to this one. While the table holds what is to be written, the end of the
    // upload reads it.
    doubtExitTable(window);
    if (!tableToWrite(window.state)) {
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
        } else if (change->writes < changeWritesAtMost) {
            ++change->writes;
            writeEntries(window, *change);
            readExitTable(window);
            return;
        } else {
            change.reset();
            window.showMessage(changeNotWrittenText.in(window.state.Taal));
        }
    }
    if (!change) {
        inviteChange(window);
    }
    offerChangeButtons(window);
}

} // namespace vek
