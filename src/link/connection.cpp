#include "link/connection.h"

#include "link/awaited.h"
#include "link/owed_stops.h"
#include "link/queue.h"
#include "mainwindow/colours.h"

#include <QCloseEvent>

namespace vek {
namespace {

constexpr Translated connectCaption{"Verbind", "Connect", "Connect"};
// A few frames with their gaps; a port that takes none of them holds the window up no longer.
constexpr Milliseconds longestClosingWait{500};
constexpr Translated cannotOpenText{"De geselecteerde seriele poort kan niet worden geopend!",
                                    "The selected serial port could not be opened.",
                                    "The selected serial port could not be opened."};

void offerPortChoice(WinHoofd& window, bool offered) {
    window.comPBStart().setCaption((offered ? connectCaption : disconnectCaption).in(window.state.Taal));
    window.comPopmPoort().setEnabled(offered);
    window.comPortListUpdater().setMode(offered ? Timer::Mode::Repeating : Timer::Mode::Off);
}

void alert(WinHoofd& window, const QString& text) {
    window.services().beep();
    window.showMessage(text);
}

void requestConnect(WinHoofd& window) {
    const bool wasOpen = window.comSerial().isOpen();
    if (!window.comSerial().open(window.comPopmPoort().currentText())) {
        alert(window, cannotOpenText.in(window.state.Taal));
        return;
    }
    noteConnectionOpened(window.state);
    if (!wasOpen) {
        // Half a frame of the last connection would swallow the first answer of this one, and a
        // disconnect request of the last connection that has yet to leave would end this one. It goes
        // first, so that the request to connect finds its room.
        window.state.inFase = ReceivePhase::Start;
        dropQueued(window.state,
                   [](const Datagram& datagram) { return datagram.command == Command::Disconnect; });
    }
    window.queueDatagram(Command::Connect);
    offerPortChoice(window, false);
    if (!wasOpen) {
        window.sendOwedStops();
    }
}

// The port stays open until the controller has answered. From now on nothing but a stop is queued, and
// what still waits to leave goes, where it must, on the next connection, so that the request to end this
// one finds its room.
void requestDisconnect(WinHoofd& window) {
    window.stopAllBeforeLineEnds();
    window.queueDatagram(Command::Disconnect);
    offerPortChoice(window, true);
    window.TabPanel1().setEnabled(false);
    window.forgetResetCode();
    window.CboxSchermen().setValue(window.CboxSchermen().isChecked());
}

} // namespace

void setConnected(WinHoofd& window, bool connected) {
    window.state.KWPopen = connected;
    if (connected) {
        // In the language shown, whatever a flag clicked while this answer was awaited left.
        window.comPBStart().setCaption(disconnectCaption.in(window.state.Taal));
    } else {
        window.comSerial().close();
        offerPortChoice(window, true);
    }
    window.comLedKWP().setColor(connected ? led::green : led::red);
    window.TabPanel1().setEnabled(connected);
}

void WinHoofd::comPBStart_Action(PushButton&) {
    if (state.KWPopen) {
        requestDisconnect(*this);
    } else {
        requestConnect(*this);
    }
}

void WinHoofd::comPopmPoort_Change(PopupMenu& ports) {
    comPBStart().setEnabled(ports.hasSelection());
}

void WinHoofd::comPopmPoort_Open(PopupMenu&) {
    // The list is filled by its timer, so that start-up doesn't wait for it.
}

void WinHoofd::comPortListUpdater_Action(Timer&) {
    PopupMenu& ports = comPopmPoort();
    const QStringList names = comSerial().portNames();
    if (names == ports.rows()) {
        return;
    }
    const bool fewer = names.size() < ports.count();
    ports.clear();
    for (const QString& name : names) {
        ports.addRow(name);
    }
    // A port that was just plugged in is most likely the last, and the one that the user wants.
    ports.setCurrentIndex(fewer ? 0 : ports.count() - 1);
}

void WinHoofd::closeEvent(QCloseEvent* event) {
    if (!state.closing && comSerial().isOpen()) {
        state.closing = true;
        // Ends a press that is held with its own stop, before the stops are counted.
        centralWidget()->setEnabled(false);
        stopAllBeforeLineEnds();
        closingDeadline_->start(longestClosingWait);
    }
    if (state.closing && state.outBufferTeller > 0 && !closingWaitOver_) {
        event->ignore();
        return;
    }
    closingDeadline_->stop();
    // The writes that the close dropped are said before the window goes; reading that closes it.
    const std::vector<Datagram> notSent = writesNotSent(state);
    endWaitsOfLine(state);
    if (sayNotSent(notSent, [this] { close(); })) {
        event->ignore();
        return;
    }
    event->accept();
}

void WinHoofd::comSerial_Error(Serial& serial) {
    alert(*this, "A serial port error occurred.");
    if (!serial.isOpen()) {
        // The device is gone, so there is nobody to ask for a disconnect.
        connectionEnded();
    }
}

} // namespace vek
