#pragma once

#include "mainwindow/colours.h"
#include "mainwindow/win_hoofd.h"
#include "simulator/controller.h"
#include "tests/support/fake_serial.h"
#include "tests/support/manual_clock.h"
#include "tests/support/printing.h"
#include "tests/support/wire.h"

#include <QTest>
#include <gmock/gmock.h>

#include <iostream>
#include <set>
#include <sstream>

namespace vek::test {

using namespace std::chrono_literals;

// The open main window on a manual clock. The test plays the controller itself with answer(), or leaves
// that to the simulated one after connectController().
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    Services services();
    void openWindow(const Services& services);
    ProgramState& state() { return window->state; }

    void run(Milliseconds time);
    // What the program wrote since the last step reaches the line, and the simulated controller answers,
    // without time passing.
    void deliverWritten();
    // Fails the test after two minutes of the manual clock.
    void runUntil(const std::function<bool()>& condition);
    // Until the queue is empty and the simulated controller has nothing more to do or say.
    void settle();

    // Opens the port and lets the simulated controller fill the window.
    void connectController();
    // Opens the port and answers the connect request and what follows it as the simulated controller
    // would, so that the test goes on playing the controller.
    void connectByHand();
    // The same, but what follows the connect request is left to the test.
    void connectOnly();
    void answer(int command, const std::vector<int>& data = {});
    // A table, the simulated controller's by default, entry by entry as a read brings it.
    void answerExitTable(const ExitTable& table);
    void answerExitTable() { answerExitTable(controller.memory.exits); }
    // Ten samples of one position.
    void answerSamples(Position position);
    // The answer to a request for the position.
    void bridgeAt(Position position);
    // The answers of a bridge that stands here, a count apart as a real one's are, 200 ms apart for as
    // long as the program takes to tell that it stands.
    void bridgeStandsAt(Position position);
    // Lets the queue drain, and returns the frames sent since the last call: "51[] 52[]".
    std::string sent();
    Bytes takeSent() { return std::exchange(sent_, {}); }

    // The mouse acts on the window, so whatever lies on top gets it. The control's page is shown first.
    void click(QWidget& control);
    void press(QWidget& control);
    void release(QWidget& control);
    void reveal(QWidget& control);
    QPoint centreOf(const QWidget& control) const;

    // The letters of those of the named controls that are enabled; with `within`, those that would be once
    // that ancestor is, whatever its own state.
    std::string enabledAmong(std::initializer_list<std::pair<const char*, char>> controls,
                             const QWidget* within = nullptr) const;
    // Closes the message boxes one after another, and returns their texts.
    QStringList dismissMessages();
    static QStringList rowsOf(Listbox& list);

    ManualClock clock;
    FakeSerial serial;
    sim::Controller controller;
    bool controllerAttached = false;
    int beeps = 0;
    // The keys that the system has down, by native code; nothing where it can't tell, as off screen.
    std::optional<std::set<quint32>> keysDown;
    std::unique_ptr<WinHoofd> window;

private:
    Bytes sent_;
    std::ostringstream errors_;
    std::streambuf* standardError_ = std::cerr.rdbuf(errors_.rdbuf());
};

} // namespace vek::test
