#include "exits/upload.h"

#include "exits/change_one.h"
#include "exits/table_computation.h"
#include "exits/table_read.h"
#include "exits/teach_all.h"
#include "link/awaited.h"
#include "link/owed_stops.h"
#include "platform/number_text.h"

namespace vek {
namespace {

constexpr int maxResends = 6;

void sendEntry(WinHoofd& window, int exitNumber) {
    ProgramState& state = window.state;
    const ExitEntry& entry = state.afrit.at(exitNumber);
    window.queueDatagram(Command::ExitTableWrite, {exitNumber, ValueTriple::of(entry.position), entry.state});
    window.ProgressBarAfritten().showValue(exitNumber);
    window.TimerDatagram37().setMode(Timer::Mode::Single);
    state.timerDatagram37Laatste = exitNumber;
    if (std::exchange(state.timerDatagram37Flag, false)) {
        window.Listbox1().setText("Datagram37 niet ontvangen voor afrit:" + numberText(exitNumber));
    } else {
        state.timerDatagram37Teller = 0;
    }
}

void stopUpload(WinHoofd& window) {
    window.state.uploadTeller = 0;
    window.state.uploadPaused = false;
    window.TimerDatagram37().setMode(Timer::Mode::Off);
    offerChangeButtons(window);
}

void finishUpload(WinHoofd& window) {
    stopUpload(window);
    // The entries that went again went in the end.
    window.Listbox1().setText({});
    window.state.InstelFase = TeachPhase::Idle;
    window.state.procedureJogRange.reset();
    window.ProgressBarAfritten().showValue(0);
    window.showTeachInstruction({{Message::ExitsWritten}});
    endWaitsOf(window.state, Procedure::TeachAll);
    window.sendOrder({Command::TeachMode, {TeachMode::Off}});
    readExitTable(window);
}

} // namespace

bool uploading(const ProgramState& state) {
    return state.uploadTeller != 0;
}

bool tableToWrite(const ProgramState& state) {
    return uploading(state) || state.uploadUnfinished;
}

void offerRestOfUpload(WinHoofd& window) {
    if (!uploading(window.state)) {
        return;
    }
    stopUpload(window);
    window.state.uploadUnfinished = true;
    window.showTeachInstruction({{Message::UploadIncomplete}});
    window.PbAfritGereed().show();
    window.PbAfritAnnuleren().show();
    showTeachSteps(window);
}

void writeRestOfTable(WinHoofd& window) {
    window.state.uploadUnfinished = false;
    window.state.timerDatagram37Flag = false;
    window.showTeachInstruction({{Message::WritingExits}});
    hideTeachControls(window);
    WinHoofd::uploadAfritten();
    offerChangeButtons(window);
}

void acknowledgeEntry(WinHoofd& window, int exitNumber) {
    // The next entry, or the end of the upload, could not be sent: the entry goes again once there is a
    // connection, which costs nothing.
    if (!takesOrders(window.state)) {
        pauseUpload(window);
        return;
    }
    if (uploading(window.state) && exitNumber == window.state.timerDatagram37Laatste) {
        window.state.bewaardeAfritTeller = exitNumber;
        WinHoofd::uploadAfritten();
    }
}

void pauseUpload(WinHoofd& window) {
    if (uploading(window.state)) {
        window.TimerDatagram37().setMode(Timer::Mode::Off);
        window.state.uploadPaused = true;
    }
}

void resumeUpload(WinHoofd& window) {
    if (uploading(window.state) && std::exchange(window.state.uploadPaused, false)) {
        window.state.timerDatagram37Flag = false;
        WinHoofd::uploadAfritten();
    }
}

void WinHoofd::berekenAfritten() {
    WinHoofd& window = winHoofd();
    ProgramState& state = window.state;
    const ComputedTable computed = computeExitTable(state.instelAfrit);
    state.afrit = computed.table;
    state.exitsReadInOrder = 0; // the table is no longer what a read brought
    supersedeChange(state);     // the upload writes every entry
    endWaits(state, Command::ExitTableRead);
    window.Listbox1().addRow("Vorig: " + numberText(computed.lastTaughtSlot) +
                             "Gemiddelde: " + numberText(computed.tailStep));
    state.bewaardeAfritTeller = 0;
    uploadAfritten();
}

// Sends the entry after the last one acknowledged, for the first time or again.
void WinHoofd::uploadAfritten() {
    WinHoofd& window = winHoofd();
    ProgramState& state = window.state;
    state.uploadTeller = state.bewaardeAfritTeller + 1;
    if (state.uploadTeller > lastExit) {
        finishUpload(window);
        return;
    }
    sendEntry(window, state.uploadTeller);
    if (state.uploadTeller == firstExit) {
        window.showTeachInstruction({{Message::WritingExits}});
        hideTeachControls(window);
        offerChangeButtons(window);
    }
}

void WinHoofd::TimerDatagram37_Action(Timer&) {
    // A resend that can't reach the controller would only use up a try.
    if (!takesOrders(state)) {
        pauseUpload(*this);
    } else if (state.timerDatagram37Teller < maxResends) {
        ++state.timerDatagram37Teller;
        state.timerDatagram37Flag = true;
        uploadAfritten();
    } else {
        // The controller holds the entries up to the last acknowledged, and the rest as they were. The
        // run stays in teach mode with its table, so that Done can write the rest.
        const int exitNumber = state.timerDatagram37Laatste;
        answersNeverCame({{Command::ExitTableWrite, {exitNumber}}});
    }
}

} // namespace vek
