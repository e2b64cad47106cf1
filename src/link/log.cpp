/*
 * Turns datagrams into rows of the communication list box. The command picks a description from a
 * table, and the frame's bytes follow as numbers with spaces between them. A sent or received
 * datagram gives two such rows, a dropped or unsent one a single row. The rows depend on
 * state.debug, except those for dropped datagrams; the check box handler sets that flag and
 * colours the lamp with it. The last handlers only empty list boxes.
 */
#include "link/log.h"

#include "mainwindow/colours.h"
#include "platform/number_text.h"

namespace vek {
namespace {

// English has no texts of its own here, and what is received is always described in Dutch.
struct Description {
    const char* sent;
    const char* sentInGerman;
    const char* received;
};

// Stands before the table because the turn order borrows its received text there, and serves every
// command that has no entry.
constexpr Description plain{"Datagram uit:", "Datagramm Ausgabe:", "Datagram in:"};

constexpr std::pair<Command, Description> descriptions[] = {
    {Command::Connect,
     {"Datagram uit:  Commando: start KWP", "Datagramm Ausgabe:  Befehl: start KWP",
      "Datagram in:  Commando: start KWP"}},
    {Command::Disconnect,
     {"Datagram uit:  Commando: sluit KWP", "Datagramm Ausgabe:  Befehl: beenden KWP",
      "Datagram in:  Commando: sluit KWP"}},
    {Command::Status,
     {"Datagram uit:  Commando: opvragen positie en status",
      "Datagramm Ausgabe:  Befehl: Abrufen von Position und Status",
      "Datagram in:  Commando: opvragen positie en status"}},
    {Command::TurnOrder,
     {"Datagram uit:  Commando: Geef draaiopdracht", "Datagramm Ausgabe:  Befehl: Drehen.", plain.received}},
    {Command::Version,
     {"Datagram uit:  versie nummer van KWP ", "Datagramm Ausgabe:  Befehl: Abrufen version KWP ",
      "Datagram in:  versie nummer van KWP "}},
    {Command::Position,
     {"Datagram uit:  draaien bij instellen afrit ", "Datagramm Ausgabe: Befehl: drehen bei set Ausfahrt",
      "Datagram in:  draaien bij instellen afrit "}},
    {Command::ExitTableRead,
     {"Datagram uit:  instelprocedure Vek ", "Datagramm Ausgabe: Befehl: instelprocedure Vek ",
      "Datagram in:  instelprocedure Vek "}},
    {Command::JogOrder,
     {"Datagram uit:  instelprocedure (hier ligt een spoor) ",
      "Datagramm Ausgabe:  Befehl: instelprocedure (hier ligt een spoor) ",
      "Datagram in:  instelprocedure (hier ligt een spoor) "}},
    {Command::SensorPosition,
     {"Datagram uit:  vraag ingestelde sporen op.", "Datagramm Ausgabe:  Befehl: vraag ingestelde sporen op.",
      "Datagram in:  vraag ingestelde sporen op."}},
    {Command::MotorSettings,
     {"Datagram uit:  Instelllingen motor (draaien) ",
      "Datagramm Ausgabe:  Befehl: Instelllingen motor (draaien) ",
      "Datagram in:  Instelllingen motor (draaien) "}},
    {Command::DelaySettings,
     {"Datagram uit:  Instellinengen vertraging ", "Datagramm Ausgabe:  Befehl: Instellinengen vertraging ",
      "Datagram in:  Instellinengen vertraging "}},
};

const Description& descriptionOf(Command command) {
    // Bound by reference on purpose: the function returns a reference into the table, and a copy
    // made by the loop would be gone by then.
    for (const auto& [described, description] : descriptions) {
        if (described == command) {
            return description;
        }
    }
    return plain;
}

// Uses the same frame() that sendHead writes to the port. For a received datagram the bytes are
// therefore built anew from its command and data, not kept from the line.
QString byteRow(const Datagram& datagram) {
    QStringList numbers;
    for (const Byte byte : frame(datagram)) {
        numbers.append(numberText(byte));
    }
    return numbers.join(' ');
}

void describe(WinHoofd& window, const char* description, const Datagram& datagram) {
    if (window.state.debug) {
        window.vekListboxCommunicatie().addRow(description);
        window.vekListboxCommunicatie().addRow(byteRow(datagram));
    }
}

} // namespace

// The language is looked up at each call, so rows already in the list keep theirs after a change.
void logSent(WinHoofd& window, const Datagram& datagram) {
    const Description& description = descriptionOf(datagram.command);
    describe(window, window.state.Taal == Language::German ? description.sentInGerman : description.sent,
             datagram);
}

void logReceived(WinHoofd& window, const Datagram& datagram) {
    describe(window, descriptionOf(datagram.command).received, datagram);
}

// The datagram is either the newcomer that enqueue refused or an older one that made room for a
// stop.
void logDropped(WinHoofd& window, const Datagram& datagram) {
    window.vekListboxCommunicatie().addRow("Queue full, datagram dropped: " + byteRow(datagram));
}

void logUnsent(WinHoofd& window, const Datagram& datagram) {
    if (window.state.debug) {
        window.vekListboxCommunicatie().addRow("Port closed, datagram not sent: " + byteRow(datagram));
    }
}

void WinHoofd::vekCheckBoxCommunicatieScherm_Action(CheckBox& box) {
    state.debug = box.isChecked();
    RectDebug().setColor(state.debug ? led::green : led::red);
}

// Leaves state.debug and the lamp to the check box's own handler, so that box, flag and lamp stay
// in step.
bool WinHoofd::RectDebug_MouseDown(RoundRectangle&, int, int) {
    vekCheckBoxCommunicatieScherm().setValue(!state.debug);
    return false;
}

void WinHoofd::vekListboxCommunicatie_Open(Listbox&) {
    // The log starts empty.
}

// This also removes the single bytes that comSerial_DataAvailable adds, whatever the switch says.
void WinHoofd::vekPbCommunicatieScherm1_Action(PushButton&) {
    vekListboxCommunicatie().deleteAllRows();
}

void WinHoofd::vekPbCommunicatieScherm_Action(PushButton&) {
    Listbox1().deleteAllRows();
}

void WinHoofd::vekPbCommunicatieScherm2_Action(PushButton&) {
    Listbox2().deleteAllRows();
}

} // namespace vek
