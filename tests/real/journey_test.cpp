// The real window on an X server, worked with xdotool, and Qt's serial port on a pseudo-terminal.
#include "app/app.h"
#include "platform/qt_serial_driver.h"
#include "simulator/simulated_port.h"
#include "tests/support/printing.h"
#include "tests/support/sliders.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

// Ends the test if the condition hasn't come true after half a minute.
#define AWAIT(condition) await([&] { return (condition); }, #condition)

namespace vek::test {
namespace {

// Runs the event loop while it waits, so the window and its timers keep working. It throws because
// a failed ASSERT would only leave this function, and the test would go on without what it waited
// for.
void await(const std::function<bool()>& condition, const char* text) {
    if (!QTest::qWaitFor(condition, 30'000)) {
        throw std::runtime_error(std::string("waited in vain for ") + text);
    }
}

// Splits at each space, so no single argument may contain one. That xdotool has ended says only
// that the input was sent, not that the window has handled it; callers must await the effect.
void xdotool(const QString& arguments) {
    QProcess process;
    process.start("xdotool", arguments.split(' '));
    ASSERT_TRUE(process.waitForStarted());
    // Waiting by the event loop lets the window handle the input in the meantime.
    AWAIT(process.state() == QProcess::NotRunning);
    ASSERT_EQ(process.exitCode(), 0) << qPrintable(arguments);
}

void pointAt(const QWidget& control, QPoint point) {
    // A hidden or disabled control would ignore the click that usually follows.
    AWAIT(control.isVisible() && control.isEnabled());
    const QPoint onScreen = control.mapToGlobal(point);
    xdotool(QString("mousemove %1 %2").arg(onScreen.x()).arg(onScreen.y()));
}

void click(const QWidget& control) {
    pointAt(control, control.rect().center());
    xdotool("click 1");
}

// Where the pointer last moved over a control, as the control was told.
class MoveWatch : public QObject {
public:
    explicit MoveWatch(QWidget& control) { control.installEventFilter(this); }

    QPoint last;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            last = static_cast<QMouseEvent*>(event)->pos();
        }
        // False passes the event on, so the control still acts on it.
        return false;
    }
};

// Another X client that holds the keyboard, as a window manager does while it switches windows.
class KeyboardGrab {
public:
    KeyboardGrab() {
        // xcb_connect returns a connection object even when it fails, so the error has to be asked
        // for.
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("no X server for a second client");
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_grab_keyboard_cookie_t cookie = xcb_grab_keyboard(connection_, 0, root, XCB_CURRENT_TIME,
                                                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Waiting for the reply means that the grab is in force once the constructor is done. The
        // reply is null on an error, and is the caller's to free.
        xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(connection_, cookie, nullptr);
        const bool grabbed = reply != nullptr && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        if (!grabbed) {
            throw std::runtime_error("could not grab the keyboard");
        }
    }
    // A copy would disconnect the same connection a second time.
    KeyboardGrab(const KeyboardGrab&) = delete;
    KeyboardGrab& operator=(const KeyboardGrab&) = delete;
    ~KeyboardGrab() {
        xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
        // Requests wait in a buffer, so the ungrab is pushed out before the connection goes.
        xcb_flush(connection_);
        xcb_disconnect(connection_);
    }

private:
    xcb_connection_t* connection_ = xcb_connect(nullptr, nullptr);
};

// As a window manager asks a window to close when its close button is pressed.
void askToClose(const QWidget& window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto atom = [&](std::string_view name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    };
    // Zeroed first, so the data words that aren't set below go out as 0.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Waits until the server has taken the event: a connection that ends at once may lose it.
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    std::free(xcb_request_check(connection, sent));
    xcb_disconnect(connection);
}

class Journey : public testing::Test {
protected:
    void connect() {
        // The list of ports fills by itself; a click before that would find no port to open.
        AWAIT(window->comPopmPoort().rows() == port.portNames());
        click(window->comPBStart());
        // An open connection isn't enough: the exits must have been read in full, or the next
        // steps would work with a half-filled table.
        AWAIT(state.KWPopen && state.afrit == controller.memory.exits);
    }

    // The program turns the bridge after each save; its stop button shows meanwhile.
    void save(const BevelButton& button) {
        click(button);
        // The button has to be seen first. Waiting only for it to be hidden would succeed at once,
        // before the turn had begun.
        AWAIT(window->PbAfritNoodstop().isVisible());
        AWAIT(!window->PbAfritNoodstop().isVisible());
    }

    // Holds something down until the bridge has moved a little, and returns where it comes to rest.
    Position jog(const QString& down, const QString& up) {
        const Position start = controller.bridge.position();
        xdotool(down);
        AWAIT(std::abs(controller.bridge.position() - start) > 20);
        xdotool(up);
        // The bridge runs on after the release, so a position read too early falls short. Both
        // must hold: the bridge stands still, and the program knows where.
        AWAIT(!controller.bridge.moving() && state.wijzigAfritBrug == controller.bridge.position());
        return controller.bridge.position();
    }

    // The order of these members matters: the window uses the clock and the serial driver, and the
    // driver asks the port for its names, so each is made after what it needs and destroyed before
    // it.
    sim::SimulatedPort port;
    sim::Controller& controller = port.controller;
    QtClock clock;
    QtSerialDriver serial{[this] { return port.portNames(); }};
    int beeps = 0;
    std::unique_ptr<WinHoofd> window =
        App::openMainWindow({clock, serial, [this] { ++beeps; }, App::resourcesFolder()});
    const ProgramState& state = window->state;
};

TEST_F(Journey, FromConnectToDisconnect) {
    connect();
    EXPECT_EQ(window->comTfVersie().text(), "2.0 build 9");

    click(window->vekPbKeren());
    AWAIT(window->vekTfHuidig().text() == "25");
    EXPECT_EQ(controller.bridge.position(), controller.memory.exits[25].position);

    click(window->vekSliderPWM());
    // A key goes to the widget with the focus, so End must wait until the click has moved it to
    // the slider.
    AWAIT(window->vekSliderPWM().hasFocus());
    xdotool("key End");
    click(window->vekButtonBewaarInstellingen());
    AWAIT(controller.memory.motorSettings == Payload(20, 80, 15, 0, 15, 50, 5, 20));

    const QTabBar& tabs = window->TabPanel1().tabBar();
    // One tab is only a part of the tab bar, so click(), which aims at the centre of a whole
    // control, won't do.
    pointAt(tabs, tabs.tabRect(1).center());
    xdotool("click 1");
    click(window->pbStartInstellen());
    AWAIT(controller.teachMode);
    const Position green = jog("keydown Left", "keyup Left");
    EXPECT_LT(green, controller.memory.exits[25].position);
    save(window->PbAfritBewarenGroen());
    // The pointer must be on the button beforehand, as jog() here only presses and releases the
    // mouse where it is.
    pointAt(window->VekPushBInstel(), {5, 5});
    const Position red = jog("mousedown 1", "mouseup 1");
    save(window->PbAfritBewarenRood());

    click(window->PbAfritGereed());
    AWAIT(!controller.teachMode);
    // Green is stored as exit 1 and red as exit 25; the count of two shows that no other exit was
    // marked as taught.
    EXPECT_EQ(controller.memory.exits[1], (ExitEntry{green, ExitState::Taught}));
    EXPECT_EQ(controller.memory.exits[25], (ExitEntry{red, ExitState::Taught}));
    EXPECT_EQ(std::ranges::count_if(controller.memory.exits, &ExitEntry::taught), 2);

    // The button that connected now disconnects.
    click(window->comPBStart());
    AWAIT(!state.KWPopen && !serial.isOpen());
    EXPECT_EQ(beeps, 0);
}

TEST_F(Journey, HangUpAndReconnect) {
    EXPECT_FALSE(serial.open("/dev/pts/none", 19200));
    connect();
    EXPECT_EQ(beeps, 0) << "opening, or failing to, is no error of the line";

    controller.line.hangUp();
    AWAIT(QApplication::activeModalWidget() != nullptr && window->comPopmPoort().count() == 0);
    // The cast to a reference throws if some other modal window is open, which fails the test with
    // no null pointer to follow.
    const auto& box = dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget());
    EXPECT_EQ(box.text(), "A serial port error occurred.");
    click(*box.button(QMessageBox::Ok));
    AWAIT(QApplication::activeModalWidget() == nullptr);
    EXPECT_FALSE(state.KWPopen);

    controller.memory = sim::Memory::fromFactory();
    controller.line.recover();
    // connect() compares the window's list with the port's names, and two empty lists would match
    // at once, before there is a port to choose.
    AWAIT(!port.portNames().isEmpty());
    connect();
    // Only the hang-up beeped; connecting again added nothing.
    EXPECT_EQ(beeps, 1);
}

TEST_F(Journey, ASliderLetGoOfWhileABoxOpensFollowsThePointerNoMore) {
    connect();
    Slider& slider = window->vekSliderMaximumSnelheid();
    const auto at = [&](int percent) { return QPoint(slider.width() * percent / 100, slider.height() / 2); };
    const int before = slider.value();
    const MoveWatch moves(slider);
    pointAt(slider, handleCentre(slider));
    xdotool("mousedown 1");
    pointAt(slider, at(50));
    // Once the slider has been told of this move, its value can be read as the dragged one.
    AWAIT(moves.last == at(50));
    const int dragged = slider.value();
    EXPECT_NE(dragged, before) << "the handle was not taken";

    // Firmware older than the program knows raises a warning.
    controller.line.send({Command::Version, {1, 9, 50}});
    AWAIT(QApplication::activeModalWidget() != nullptr);
    // The modal box keeps input from the window behind it, so the slider can't count on being told
    // of this release.
    xdotool("mouseup 1");
    auto& box = dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget());
    EXPECT_EQ(box.text(), window->messageText(Message::FirmwareTooOld));
    click(*box.button(QMessageBox::Ok));
    AWAIT(QApplication::activeModalWidget() == nullptr);

    // One point on either side of the middle, so a handle that still followed the pointer would
    // have to change its value.
    for (const int percent : {10, 90}) {
        pointAt(slider, at(percent));
        // Without this wait the check could pass merely because the move hadn't arrived yet.
        AWAIT(moves.last == at(percent));
        EXPECT_EQ(slider.value(), dragged) << "with the pointer at " << percent << " %";
    }
}

TEST_F(Journey, AKeyLetGoOfDuringAShortKeyboardGrabStopsTheBridge) {
    connect();
    const Position start = controller.bridge.position();
    xdotool("keydown Left");
    AWAIT(std::abs(controller.bridge.position() - start) > 20);
    {
        // The program handles no event meanwhile, and so learns of neither the grab nor the release.
        const KeyboardGrab grab;
        // Unlike xdotool() above, execute() blocks without running the event loop. The release
        // goes to the client that holds the grab, so the window isn't sent it.
        ASSERT_EQ(QProcess::execute("xdotool", {"keyup", "Left"}), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    AWAIT(!controller.bridge.moving());
    EXPECT_TRUE(window->isActiveWindow()) << "the grab was meant to be too short to deactivate the window";
}

TEST_F(Journey, QuittingMidJogStopsTheBridgeFirst) {
    connect();
    const QTabBar& tabs = window->TabPanel1().tabBar();
    pointAt(tabs, tabs.tabRect(1).center());
    xdotool("click 1");
    click(window->pbStartInstellen());
    AWAIT(controller.teachMode);
    click(window->VekPushBInstel2());
    AWAIT(controller.jog().has_value());
    xdotool("key ctrl+q");
    AWAIT(!window->isVisible());
    // A hidden window proves nothing about the bridge, so the controller itself is asked whether
    // the jog has ended.
    AWAIT(!controller.jog().has_value());
}

TEST_F(Journey, TheCloseButtonWithAKeyHeldStopsTheBridgeFirst) {
    connect();
    xdotool("keydown Left");
    AWAIT(controller.jog().has_value());
    askToClose(*window);
    AWAIT(!window->isVisible());
    AWAIT(!controller.jog().has_value());
    // The X server would otherwise still hold the key down when the next test starts.
    xdotool("keyup Left");
}

} // namespace
} // namespace vek::test
