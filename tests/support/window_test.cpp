/*
 * Drives the main window against a fake serial port, a manual clock and a simulated controller.
 * The clock moves in run(), which also takes the controller along and then hands over what the
 * program wrote. settle(), sent() and the connecting helpers wait through runUntil(), so they can
 * use up test time as well. answer() puts a frame on the port directly, without time passing. What
 * the program writes gathers in sent_ until sent() or takeSent() empties it.
 */
#include "tests/support/window_test.h"

#include "app/app.h"

#include <QMessageBox>

namespace vek::test {
namespace {

constexpr Milliseconds step = 10ms;

} // namespace

WindowTest::WindowTest() {
    serial.clock = &clock;
    openWindow(services());
}

WindowTest::~WindowTest() {
    // The window goes first, while std::cerr still feeds errors_, so that what its closing prints
    // is caught too. The old buffer must be back before errors_ is destroyed, or later output
    // would go to a dead one.
    window.reset();
    std::cerr.rdbuf(standardError_);
    EXPECT_EQ(errors_.str(), "") << "an error escaped a handler";
}

Services WindowTest::services() {
    const auto keyDown = [this](quint32 code) -> std::optional<bool> {
        return keysDown ? std::optional(keysDown->contains(code)) : std::nullopt;
    };
    return {clock, serial, [this] { ++beeps; }, App::resourcesFolder(), keyDown};
}

void WindowTest::openWindow(const Services& services) {
    window.reset();
    window = App::openMainWindow(services);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

// The clock moves first, so that a timer that falls due can write, and delivery comes last, so
// that this writing reaches the controller in the same step. The last clock step is cut to fit: 25
// ms is 10, 10 and 5.
void WindowTest::run(Milliseconds time) {
    for (; time > 0ms; time -= step) {
        clock.advance(std::min(time, step));
        controller.advance(step);
        deliverWritten();
    }
}

void WindowTest::deliverWritten() {
    // Emptied as it is taken, so that no byte is recorded or delivered twice. The record is kept
    // without a controller attached too, for tests that answer by hand.
    const Bytes written = std::exchange(serial.written, {});
    sent_.insert(sent_.end(), written.begin(), written.end());
    if (controllerAttached && serial.isOpen()) {
        controller.receive(written);
        serial.deliver(controller.line.takeOutput());
    }
}

// The condition is tested before the first step, so one that holds already costs no time.
// ASSERT_LT leaves only this function: after a timeout the caller goes on.
void WindowTest::runUntil(const std::function<bool()>& condition) {
    for (Milliseconds waited{}; !condition(); waited += step) {
        ASSERT_LT(waited, 2min) << "waited in vain";
        run(step);
    }
}

void WindowTest::settle() {
    Milliseconds quiet{};
    runUntil([&] {
        // Each check adds 10 ms, or starts again from zero while frames are queued or the bridge
        // moves. The 61st quiet check in a row ends the wait.
        quiet = state().outBufferTeller > 0 || controller.bridge.moving() ? 0ms : quiet + step;
        return quiet > 600ms;
    });
}

void WindowTest::connectController() {
    controllerAttached = true;
    runUntil([&] { return window->comPBStart().isEnabled(); });
    click(window->comPBStart());
    settle();
    sent();
}

void WindowTest::connectOnly() {
    runUntil([&] { return window->comPBStart().isEnabled(); });
    click(window->comPBStart());
    answer(1);
    sent();
}

void WindowTest::connectByHand() {
    connectOnly();
    // What a connection asks, from what the simulated controller holds.
    const auto bytesOf = [](const Payload& data) {
        return std::vector<int>(data.bytes().begin(), data.bytes().end());
    };
    answer(20, {2, 0, 9});
    answer(51, bytesOf(controller.memory.motorSettings));
    answer(52, bytesOf(controller.memory.delaySettings));
    bridgeAt(controller.bridge.position());
    answerExitTable();
    answer(3, {0, 1});
    sent();
}

void WindowTest::answer(int command, const std::vector<int>& data) {
    serial.deliver(frameOf(command, data));
}

void WindowTest::answerExitTable(const ExitTable& table) {
    for (int number = firstExit; number <= lastExit; ++number) {
        const ExitEntry entry = table[number];
        const ValueTriple position = ValueTriple::of(entry.position);
        answer(31, {number, position.high, position.flag, position.low, static_cast<int>(entry.state)});
    }
}

void WindowTest::answerSamples(Position position) {
    for (int number = 1; number <= 10; ++number) {
        // Splits a position into numbers that each fit seven bits: 9900 becomes 38, 1 and 44,
        // since 38 * 256 + 128 + 44 = 9900.
        answer(35, {number, position / 256, position / 128 % 2, position % 128});
    }
}

void WindowTest::bridgeAt(Position position) {
    answer(30, {position / 256, position / 128 % 2, position % 128});
}

void WindowTest::bridgeStandsAt(Position position) {
    // Seven readings with six waits between them, 1.2 s in all. At position 0 the noise of -1
    // would fall below zero, hence the full turn added then.
    for (bool first = true; const int noise : {0, 1, 0, -1, 1, 0, 1}) {
        if (!std::exchange(first, false)) {
            run(200ms);
        }
        bridgeAt(wrapPosition(position + noise + (position + noise < 0 ? fullTurn : 0)));
    }
}

std::string WindowTest::sent() {
    // With the queue empty already, no time passes, and the result is just what earlier steps
    // collected.
    runUntil([&] { return state().outBufferTeller == 0; });
    return describeFrames(takeSent());
}

QPoint WindowTest::centreOf(const QWidget& control) const {
    return control.mapTo(window.get(), control.rect().center());
}

void WindowTest::reveal(QWidget& control) {
    // The search doesn't stop at a match, so a control whose page lies inside a page of the other
    // panel gets both shown.
    for (TabPanel* panel : {&window->TabPanel1(), &window->TabPanel2()}) {
        for (int index = 0; index < panel->tabBar().count(); ++index) {
            if (panel->page(index).isAncestorOf(&control)) {
                panel->tabBar().setCurrentIndex(index);
            }
        }
    }
}

void WindowTest::press(QWidget& control) {
    reveal(control);
    EXPECT_TRUE(control.isEnabled() && control.isVisible())
        << qPrintable(control.objectName()) << " is unusable";
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, centreOf(control));
}

void WindowTest::release(QWidget& control) {
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, centreOf(control));
}

void WindowTest::click(QWidget& control) {
    press(control);
    release(control);
}

std::string WindowTest::enabledAmong(std::initializer_list<std::pair<const char*, char>> controls,
                                     const QWidget* within) const {
    std::string letters;
    for (const auto& [name, letter] : controls) {
        const auto& control = window->control<QWidget>(name);
        // isEnabled() is false as soon as an ancestor is disabled; isEnabledTo() looks from the
        // control up to `within`, but not at `within` itself.
        if (within != nullptr ? control.isEnabledTo(within) : control.isEnabled()) {
            letters += letter;
        }
    }
    return letters;
}

QStringList WindowTest::dismissMessages() {
    QStringList texts;
    // Closing one box may bring up the next, so the active one is asked for anew each time.
    // Another kind of modal widget ends the loop and stays open.
    while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts.append(box->text());
        box->button(QMessageBox::Ok)->click();
    }
    if (!texts.isEmpty()) {
        // Off screen there is no window manager to hand the focus back.
        window->activateWindow();
        QApplication::processEvents();
        // processEvents() leaves deferred deletions alone, so they are carried out here.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return texts;
}

QStringList WindowTest::rowsOf(Listbox& list) {
    list.showNewRows();
    QStringList rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        rows.append(list.model()->index(row, 0).data().toString());
    }
    return rows;
}

} // namespace vek::test
