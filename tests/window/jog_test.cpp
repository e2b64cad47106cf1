/*
 * Drives the window's jog buttons and arrow keys as a user would and checks the frames that reach
 * the serial line, written as text such as "32[1,1]". Jog bar orders go out as 32 and arrow key
 * orders as 30 with data, while an empty 30[] asks for the bridge's position. An input is
 * simulated, run() lets time pass, and sent() hands out what has gone since it was last asked, so
 * a call whose result is dropped clears the record for the next step. After connectToJog() the
 * test itself gives the controller's answers; after connectController() a simulated controller
 * with its own bridge does.
 */
#include "exits/jog.h"
#include "tests/support/teaching_test.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace vek::test {
namespace {

// GoogleTest builds a new fixture for each test, but the rows of a table inside one test share it.
// Such a test has to undo what a row did, or open a new window.
class Jog : public TeachingTest {
protected:
    Jog() { chooseJogBar(*window, true); }

    // Goes to the window's handle, as a key from the system does, so the window's own event
    // handling takes part. The 220 ms afterwards give the window time to send what the key causes.
    void key(Qt::Key key, bool down, bool autoRepeat = false) {
        QTest::simulateEvent(window->windowHandle(), down, key, {}, {}, autoRepeat);
        run(220ms);
    }

    // With the test as the controller, which so decides when the connection ends.
    void connectToJog() {
        connectByHand();
        chooseJogBar(*window, true);
        // Drops the frames of the connecting itself, so that a test's first expectation sees only
        // its own orders.
        sent();
    }

    // What was sent, without the position requests that follow a bridge to rest after its stop.
    std::string orders() {
        // Frames are padded with a space on both sides, so that " 30[] " matches a whole frame,
        // first or last in the text too. Erasing five of its six characters leaves the closing
        // space as the opening one of the next frame.
        std::string frames = " " + sent() + " ";
        for (std::size_t at; (at = frames.find(" 30[] ")) != std::string::npos;) {
            frames.erase(at, 5);
        }
        // Takes the two padding spaces off: " 32[1,1] " has 9 characters and gives the 7 of
        // "32[1,1]". If only requests were sent, a single space is left, and the min keeps the
        // count at 0 instead of wrapping.
        return frames.substr(1, frames.size() - std::min<std::size_t>(frames.size(), 2));
    }

    // The 220 ms between press and release let the start leave if nothing waits ahead of it in the
    // queue.
    void holdAndLetGo(PushButton& button) {
        press(button);
        run(220ms);
        release(button);
    }
};

// The whole text must match: the order, two or three position requests in the 450 ms, one stop,
// then nothing but requests.
TEST_F(Jog, CoarseButtonsRunOnAndPollUntilStop) {
    connectToJog();
    const std::pair<const char*, const char*> buttons[] = {{"VekPushInstelB", R"(32\[3,2\])"},
                                                           {"VekPushBInstel3", R"(32\[2,2\])"},
                                                           {"VekPushBInstel1", R"(32\[2,1\])"},
                                                           {"VekPushBInstel2", R"(32\[3,1\])"}};
    for (const auto& [name, order] : buttons) {
        click(window->control<PushButton>(name));
        run(450ms);
        click(window->VekPushBInstelStop());
        run(1s);
        // The stop is followed by the requests that follow the bridge to rest.
        EXPECT_THAT(sent(),
                    testing::MatchesRegex(std::string(order) + R"(( 30\[\]){2,3} 32\[0,0\]( 30\[\])*)"));
        // Two equal positions show a bridge at rest. The next button's match begins with its
        // order, so a request left over from this round would fail it.
        bridgeAt(1000);
        bridgeAt(1000);
    }
}

// Each ending takes the button's hold away in another way. The stop must come from that ending,
// and the real release that follows must add nothing.
TEST_F(Jog, AHeldButtonGetsExactlyOneStopHoweverThePressEnds) {
    connectToJog();
    PushButton& button = window->VekPushBInstel();
    QWidget otherWindow;
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"released elsewhere", [&] { release(window->vekTfDoel()); }},
        {"disabled", [&] { chooseJogBar(*window, false); }},
        {"hidden", [&] { reveal(window->Listbox1()); }},
        {"message box", [&] { window->showMessage("stop"); }},
        {"menu", [&] { QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier); }},
        {"other window", [&] { otherWindow.show(); }},
    };
    for (const auto& [what, end] : endings) {
        press(button);
        // A click of the other mouse button during the hold neither ends the jog nor orders a
        // second one.
        QTest::mouseClick(&button, Qt::RightButton);
        EXPECT_EQ(orders(), "32[1,1]") << what;
        end();
        QApplication::processEvents();
        // The first 12 characters are exactly the stop and the first position request: 7 for
        // "32[0,0]", a space and 4 for "30[]".
        EXPECT_EQ(sent().substr(0, 12), "32[0,0] 30[]") << what;

        // The late release comes first, then what the ending did is undone for the next row.
        // Another window would stay open, so that row is the last. Whatever these steps send
        // counts in the check for no orders below.
        release(button);
        dismissMessages();
        window->menuBar()->actions().first()->menu()->close();
        chooseJogBar(*window, true);
        run(1s);
        EXPECT_EQ(orders(), "") << what;
    }
}

TEST_F(Jog, AHeldButtonIsStoppedWhenTheRangeWarningInterruptsIt) {
    connectController();
    chooseJogBar(*window, true);
    // Queued ahead of the press, so that the warning comes up while the button is still down.
    window->queueDatagram(Command::JogRange, {ValueTriple::of(950), ValueTriple::of(2000)});
    press(window->VekPushBInstel4());
    settle();
    // The pattern is anchored at the end: after the stop at least one position request follows,
    // and nothing else.
    EXPECT_THAT(sent(), testing::ContainsRegex(R"(32\[1,2\].* 32\[0,0\] 30\[\]( 30\[\])*$)"));
    EXPECT_EQ(dismissMessages(), QStringList{"Buiten groene gebied, stel opnieuw in!"});
    release(window->VekPushBInstel4());
    EXPECT_EQ(sent(), "");
}

// In a key's order the first number is the direction, 1 for right and 2 for left; in a button's
// order it is the second.
TEST_F(Jog, ArrowKeysSendOneStartAndOneStop) {
    connectToJog();
    key(Qt::Key_Right, true);
    // A release and press marked as auto-repeat are what a key held down produces, so they neither
    // stop the jog nor start it again.
    key(Qt::Key_Right, false, true);
    key(Qt::Key_Right, true, true);
    // With Left down too, letting go of Right neither stops nor turns the jog: 30[1,1] runs on
    // until the last key is up.
    key(Qt::Key_Left, true);
    key(Qt::Key_Right, false);
    EXPECT_EQ(orders(), "30[1,1]");
    key(Qt::Key_Left, false);
    EXPECT_EQ(orders(), "30[0,0]");

    // No time passes between the two presses, unlike with key(), so the window decides with both
    // keys down and sends one order only.
    QTest::keyPress(window->windowHandle(), Qt::Key_Right);
    key(Qt::Key_Left, true);
    EXPECT_EQ(orders(), "30[2,1]") << "left wins";
}

TEST_F(Jog, AHeldKeyIsStoppedWhenItsReleaseWouldGoElsewhere) {
    connectToJog();
    key(Qt::Key_Left, true);
    window->showMessage("stop");
    // The key's auto-repeat goes on under the message box and must not start the jog again.
    key(Qt::Key_Left, true, true);
    EXPECT_EQ(orders(), "30[2,1] 30[0,0]");
    dismissMessages();

    // The first press never got its release, yet a new press that is no auto-repeat starts a jog
    // again.
    key(Qt::Key_Left, true);
    QWidget otherWindow;
    otherWindow.show();
    // The jog ends because the window loses activation, so the test must wait until the other
    // window really has it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
    run(220ms);
    EXPECT_EQ(orders(), "30[2,1] 30[0,0]");
}

TEST_F(Jog, ArrowKeysWalkThroughAnOpenMenuAndStartNoJog) {
    connectToJog();
    const auto openMenu = [] { return QApplication::activePopupWidget(); };
    QMenu& file = *window->menuBar()->actions().at(0)->menu();
    QMenu& edit = *window->menuBar()->actions().at(1)->menu();
    QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(openMenu(), &file);
    key(Qt::Key_Right, true);
    EXPECT_EQ(openMenu(), &edit);
    key(Qt::Key_Right, false);
    key(Qt::Key_Left, true);
    EXPECT_EQ(openMenu(), &file);
    key(Qt::Key_Left, false);
    // Pressed in the open menu and let go after it has closed: neither half may reach the jog.
    key(Qt::Key_Right, true);
    // The first Escape closes the menu, the second takes the keyboard from the menu bar.
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    }
    ASSERT_EQ(openMenu(), nullptr);
    key(Qt::Key_Right, false);
    EXPECT_EQ(orders(), "");
    key(Qt::Key_Right, true);
    key(Qt::Key_Right, false);
    EXPECT_EQ(orders(), "30[1,1] 30[0,0]") << "once the menus have let go";

    // The other way round: a jog that runs when a menu opens still gets its stop from the release,
    // although the menu is open then.
    key(Qt::Key_Left, true);
    file.popup(window->mapToGlobal(QPoint()));
    ASSERT_EQ(openMenu(), &file);
    key(Qt::Key_Left, false);
    EXPECT_EQ(orders(), "30[2,1] 30[0,0]") << "held before the menu opened";
    file.close();
}

// Another program that grabs the keyboard for a moment, a window manager switching windows, takes the
// release, and the window may never learn of it.
TEST_F(Jog, AKeyThatTheSystemHasUpIsStoppedWithoutItsRelease) {
    connectToJog();
    constexpr quint32 leftArrow = 113;
    const auto send = [&](QEvent::Type type) {
        // The scan code goes in with the event, because keysDown names the keys by it; the
        // simulated events of key() carry none.
        QKeyEvent event(type, Qt::Key_Left, {}, leftArrow, 0, 0);
        QApplication::sendEvent(window->windowHandle(), &event);
        run(220ms);
    };
    const struct {
        const char* what;
        // An empty set means that the system has no key down, which ends the jog. No value means
        // that it can't be asked, which must not be taken for a key that is up.
        std::optional<std::set<quint32>> down;
        const char* frames;
    } cases[] = {
        {"still down", std::set{leftArrow}, "30[2,1]"},
        {"up", std::set<quint32>{}, "30[2,1] 30[0,0]"},
        {"nobody to ask", std::nullopt, "30[2,1]"},
    };
    for (const auto& [what, down, frames] : cases) {
        // The row before may have left the set empty, and the press must begin with a key that the
        // system has down.
        keysDown = std::set{leftArrow};
        send(QEvent::KeyPress);
        keysDown = down;
        run(500ms);
        EXPECT_EQ(orders(), frames) << what;
        // Ends the jogs that ran on, and sent() then drops their stops before the next row.
        send(QEvent::KeyRelease);
        sent();
    }
}

// A key held through a stop starts nothing until it is let go, and a release that the window never saw
// must not leave the keys dead: the system is asked, as it is while a key jogs.
TEST_F(Jog, AKeyLetGoUnseenAfterAStopWorksAgain) {
    connectToJog();
    constexpr quint32 leftArrow = 113;
    const auto press = [&] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Left, {}, leftArrow, 0, 0);
        QApplication::sendEvent(window->windowHandle(), &event);
    };
    keysDown = std::set{leftArrow};
    press();
    run(220ms);
    click(window->vekPbNoodstop());
    run(220ms);
    // The emergency stop also ends the key's jog, whose own stop goes ahead of the 8[1].
    EXPECT_EQ(orders(), "30[2,1] 30[0,0] 8[1]");
    // For these 220 ms the system has the key up, which is the window's only sign that it was let
    // go. Without them the next press would still belong to the old hold.
    keysDown = std::set<quint32>{};
    run(220ms);
    keysDown = std::set{leftArrow};
    press();
    run(1s);
    EXPECT_EQ(orders(), "30[2,1]") << "the key works again without one more release";
}

// A start that still waits in the queue when its own stop joins it would move the bridge for nobody. A jog
// that runs already still gets that stop.
TEST_F(Jog, AStartAndItsStopThatWaitTogetherMoveNothing) {
    // Holds the key long enough for its start to be ordered, but not for the queue ahead of it to
    // empty.
    const auto holdRight = [&] {
        QTest::simulateEvent(window->windowHandle(), true, Qt::Key_Right, {}, {}, false);
        run(250ms);
        QTest::simulateEvent(window->windowHandle(), false, Qt::Key_Right, {}, {}, false);
    };
    const auto holdSlowRight = [&] { holdAndLetGo(window->VekPushBInstel()); };
    const auto fastRight = [&] {
        click(window->VekPushBInstel1());
        run(500ms);
    };
    const struct {
        const char* what;
        std::function<void()> before, act;
        const char* start;
        // False where a jog already runs: the bridge moves before the test begins, so its position
        // proves nothing.
        bool fromRest;
    } cases[] = {
        {"an arrow key", [] {}, holdRight, "30[1,1]", true},
        {"\">\" held", [] {}, holdSlowRight, "32[1,1]", true},
        {"\">>\" and Stop", [] {},
         [&] { window->VekPushBInstel1().click(), window->VekPushBInstelStop().click(); }, "32[2,1]", true},
        {"\">\" held while \">>\" runs", fastRight, holdSlowRight, "32[1,1]", false},
    };
    for (const auto& [what, before, act, start, fromRest] : cases) {
        SCOPED_TRACE(what);
        openWindow(services());
        controller = {};
        connectController();
        chooseJogBar(*window, true);
        before();
        // Clears the order of the jog that already runs, so that only frames from the queue
        // onwards are searched.
        sent();
        const Position from = controller.bridge.position();
        // Nine relay orders go ahead, so the start still waits in the queue when its stop joins it
        // 220 or 250 ms later.
        for (int relayClick = 0; relayClick < 9; ++relayClick) {
            window->queueDatagram(Command::RelayOrder, {RelayAction::Switch, 0});
        }
        act();
        settle();
        const std::string frames = sent();
        EXPECT_EQ(frames.find(start), std::string::npos) << frames;
        if (fromRest) {
            EXPECT_EQ(controller.bridge.position(), from);
        }
        // Holds for the last row as well: the start is dropped, but its stop still goes out and
        // ends the ">>" that runs.
        EXPECT_FALSE(controller.jog().has_value()) << frames;
        EXPECT_FALSE(controller.bridge.moving());
    }
}

// The press comes as Left and the release as the digit 4, as happens when Num Lock changes in
// between. Only the scan code, the same in both, ties the release to the held key.
TEST_F(Jog, AKeypadArrowThatComesUpAsADigitIsReleased) {
    connectToJog();
    constexpr quint32 scanCode = 83;
    for (const auto& [type, key] :
         {std::pair(QEvent::KeyPress, Qt::Key_Left), {QEvent::KeyRelease, Qt::Key_4}}) {
        QKeyEvent event(type, key, Qt::KeypadModifier, scanCode, 0, 0);
        QApplication::sendEvent(window->windowHandle(), &event);
        run(220ms);
    }
    EXPECT_EQ(sent(), "30[2,1] 30[0,0]");
}

TEST_F(Jog, DisconnectingStopsAKeyJogFirst) {
    connectController();
    key(Qt::Key_Left, true);
    click(window->comPBStart());
    // Runs until the port is closed, so that the exact match also shows that nothing followed the
    // disconnect request.
    runUntil([&] { return !serial.isOpen(); });
    // Nobody follows the bridge after the request, so the stop goes twice.
    EXPECT_EQ(sent(), "30[2,1] 30[0,0] 30[0,0] 2[]");
}

// A jog that still runs gets two stops before the 2[]. One that its own Stop has ended gets one
// more, the first having gone out before the disconnect. With a button and a key at once, each
// kind gets its own pair.
TEST_F(Jog, DisconnectingStopsAButtonJogThatRunsFirst) {
    const struct {
        const char* what;
        std::function<void()> jog;
        const char* beforeDisconnect;
    } cases[] = {
        {"<<<", [&] { click(window->VekPushInstelB()); }, "32[0,0] 32[0,0] 2[]"},
        {">> after <<", [&] { click(window->VekPushBInstel3()), click(window->VekPushBInstel1()); },
         "32[0,0] 32[0,0] 2[]"},
        {">>> and a key", [&] { click(window->VekPushBInstel2()), key(Qt::Key_Right, true); },
         "30[0,0] 32[0,0] 30[0,0] 32[0,0] 2[]"},
        // A stop that nothing has shown to have arrived goes again, since nobody follows the bridge after it.
        {"stopped by Stop", [&] { click(window->VekPushBInstel1()), click(window->VekPushBInstelStop()); },
         "32[0,0] 2[]"},
        // An answer 32 [0, 0] doesn't say which jog it speaks of, so none of these ends the one that runs.
        {"reported stopped by the controller",
         [&] {
             click(window->VekPushBInstel1()), answer(32, {0, 0});
         },
         "32[0,0] 32[0,0] 2[]"},
        {">>> after Stop, whose answer comes late",
         [&] {
             click(window->VekPushBInstel1()), click(window->VekPushBInstelStop());
             // The answer to the first jog's Stop comes only after ">>>" has been ordered. Taken
             // for the end of the new jog, it would let the disconnect leave a bridge that still
             // turns.
             click(window->VekPushBInstel2()), answer(32, {0, 0});
         },
         "32[0,0] 32[0,0] 2[]"},
        {">>> after Stop, the controller's own report first",
         [&] {
             click(window->VekPushBInstel1()), click(window->VekPushBInstelStop()), answer(32, {0, 0});
             run(50ms);
             click(window->VekPushBInstel2()), answer(32, {0, 0});
         },
         "32[0,0] 32[0,0] 2[]"},
        {">>> again after a Stop answered twice",
         [&] {
             click(window->VekPushBInstel2()), click(window->VekPushBInstelStop()), answer(32, {0, 0});
             run(800ms);
             // The second copy of the answer comes before the new jog this time, and must not be
             // kept and set against it.
             answer(32, {0, 0}), click(window->VekPushBInstel2());
         },
         "32[0,0] 32[0,0] 2[]"},
        {"< let go", [&] { holdAndLetGo(window->VekPushBInstel4()); }, "32[0,0] 2[]"},
    };
    for (const auto& [what, jog, beforeDisconnect] : cases) {
        // The stops that one case leaves owed would go first on the next one's connection.
        openWindow(services());
        connectToJog();
        jog();
        sent();
        click(window->comPBStart());
        const std::string frames = sent();
        // Cuts the text right behind the disconnect request. If that is missing, npos + 3 wraps to
        // 2, and the two characters left match no row.
        EXPECT_EQ(frames.substr(0, frames.find("2[]") + 3), beforeDisconnect) << what;
        // Leaves out the row with a held key, whose text begins with 30[0,0].
        if (std::string_view(beforeDisconnect).starts_with("32[0,0]")) {
            EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << what;
        }
        answer(2);
        // Lets go of the key that one row holds, so that it isn't down on the next connection.
        key(Qt::Key_Right, false);
        sent();
    }
}

// Its Stop goes with the jog bar, so whatever takes the bar away stops a jog that runs on by itself.
TEST_F(Jog, TakingTheJogBarAwayStopsACoarseJogFirst) {
    const struct {
        const char* what;
        std::function<void()> before, takeAway;
        const char* after;
    } cases[] = {
        {"Done of the teach-all run", [&] { teachOneExit(), answer(36, {0}); },
         [&] { click(window->PbAfritGereed()); }, R"(^32\[0,0\] 37\[1,)"},
        {"Cancel of a change run", [&] { answerExitTable(), sent(), click(window->pbStartWijzigen()); },
         [&] { click(window->PbAfritWijzigAnnuleren()); }, R"(^32\[0,0\] 31\[1\]( 30\[\])*$)"},
    };
    for (const auto& [what, before, takeAway, after] : cases) {
        openWindow(services());
        connectToJog();
        before();
        click(window->VekPushBInstel2());
        EXPECT_THAT(sent(), testing::HasSubstr("32[3,1]")) << what;
        takeAway();
        // isEnabledTo() counts a lock on the button or on a parent below the window, but not the
        // state of the window itself.
        EXPECT_FALSE(window->VekPushBInstelStop().isEnabledTo(window.get())) << what;
        EXPECT_THAT(sent(), testing::ContainsRegex(after)) << what;
        // The bridge is seen standing, so that the stop needn't go again before the disconnect.
        bridgeStandsAt(3000);
        sent();
        click(window->comPBStart());
        // Without the standing bridge, a stop would go once more ahead of the 2[], as in the test
        // before.
        EXPECT_THAT(sent(), testing::StartsWith("2[]")) << what << ": nothing is owed any more";
    }
}

// The user aims by the read-outs, and the bridge may coast a little after its stop.
TEST_F(Jog, AfterItsStopTheBridgeIsFollowedUntilItStandsStill) {
    const struct {
        const char* what;
        std::function<void()> start, stop;
    } jogs[] = {
        {"Stop", [&] { click(window->VekPushBInstel1()); }, [&] { click(window->VekPushBInstelStop()); }},
        {"< let go", [&] { press(window->VekPushBInstel4()); }, [&] { release(window->VekPushBInstel4()); }},
        {"an arrow key let go", [&] { key(Qt::Key_Left, true); }, [&] { key(Qt::Key_Left, false); }},
    };
    for (const auto& [what, start, stop] : jogs) {
        connectToJog();
        start();
        run(400ms);
        sent();
        stop();
        sent();
        // The bridge coasts from 1000 to 1049, then wavers by one around 1050. The requests must
        // go on through the wavering and end only after the ninth position, so one repeated or
        // nearly equal reading is not yet standing still.
        for (const int position : {1000, 1040, 1049, 1050, 1051, 1050, 1049, 1051, 1050}) {
            run(200ms);
            EXPECT_THAT(sent(), testing::HasSubstr("30[]")) << what << " at " << position;
            bridgeAt(position);
        }
        EXPECT_EQ(window->tfBrugStandWo().text(), "1050") << what;
        EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << what;
        run(1s);
        EXPECT_EQ(sent(), "") << what;

        // The same jog once more, with no position reported after the stop: the polling must give
        // up by itself.
        start();
        sent();
        stop();
        run(5s);
        const std::string unanswered = sent();
        // Each frame has one '[', so this counts frames. A request every 200 ms for the whole 5 s
        // would make about 25.
        EXPECT_LE(std::ranges::count(unanswered, '['), 18) << what << ": " << unanswered;
        EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << what << ", left without an answer";
        // Ends the connection, because the next round connects again on the same window.
        answer(2);
    }
}

// A jog ordered behind the Stop of the one that runs, then dropped by an emergency stop, never ran.
TEST_F(Jog, AJogDroppedBehindTheStopOfTheOneBeforeLeavesNoneRunning) {
    connectToJog();
    click(window->VekPushBInstel2());
    EXPECT_EQ(sent(), "32[3,1]");
    answer(32, {3, 1});
    click(window->VekPushBInstelStop());
    // This start still waits behind the Stop when the emergency stop drops it, so 32[2,1] is
    // missing from the orders below.
    click(window->VekPushBInstel1());
    window->vekPbNoodstop_Action(window->vekPbNoodstop());
    EXPECT_EQ(orders(), "32[0,0] 8[1]");
    bridgeStandsAt(3000);
    run(1s);
    EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << "the bridge stands, and nothing runs";
}

TEST_F(Jog, AKeyTappedDuringACoarseJogLeavesItsPolling) {
    connectToJog();
    click(window->VekPushBInstel2());
    key(Qt::Key_Left, true);
    key(Qt::Key_Left, false);
    // 25 positions over 5 s, each 200 further on. Following the bridge after the key's stop must
    // not switch off the polling that the button's jog still needs.
    for (Position position = 1000; position < 6000; position += 200) {
        bridgeAt(position);
        run(200ms);
    }
    EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Repeating) << "\">>>\" may still run";
}

TEST_F(Jog, NoJogStartsFromTheDisconnectRequestToTheNextConnection) {
    connectToJog();
    click(window->comPBStart());
    EXPECT_EQ(sent(), "2[]");
    EXPECT_FALSE(window->VekPushBInstel2().isEnabledTo(window.get())) << "the jog bar is locked";
    // Calls the handler directly, past the locked button: the handler itself must refuse the jog
    // too.
    window->VekPushBInstel2_Action(window->VekPushBInstel2());
    key(Qt::Key_Left, true);
    key(Qt::Key_Left, false);
    run(1s);
    EXPECT_EQ(sent(), "") << "a key that could start nothing needs no stop, and nothing polls";

    answer(2);
    key(Qt::Key_Right, true);
    key(Qt::Key_Right, false);
    EXPECT_EQ(sent(), "");
    click(window->comPBStart());
    // Goes down between the connect request and its answer, and stays down while the connection is
    // confirmed.
    key(Qt::Key_Right, true);
    EXPECT_EQ(sent(), "1[]") << "not before the controller has confirmed the connection";
    answer(1);
    run(220ms);
    EXPECT_THAT(sent(), testing::Not(testing::HasSubstr("30[1,1]")))
        << "a key held since before the connection jogs only once it has been let go";
    key(Qt::Key_Right, false);
    run(220ms);
    key(Qt::Key_Right, true);
    run(220ms);
    EXPECT_THAT(sent(), testing::HasSubstr("30[1,1]")) << "pressed again, it jogs";
    key(Qt::Key_Right, false);
    EXPECT_THAT(sent(), testing::HasSubstr("30[0,0]"));
}

TEST_F(Jog, AStopThatFoundThePortClosedGoesOutOnTheNextConnection) {
    for (const bool byKey : {false, true}) {
        connectController();
        chooseJogBar(*window, true);
        byKey ? key(Qt::Key_Left, true) : press(window->VekPushBInstel());
        sent();
        serial.unplug();
        // Only the button is let go. In the key's round no release comes, and the stop is owed all
        // the same.
        release(window->VekPushBInstel());
        dismissMessages();
        run(1s);
        sent();
        // The controller's bridge still turns, so the stop has not reached it and is left for the
        // next connection.
        EXPECT_TRUE(controller.bridge.moving());

        click(window->comPBStart());
        settle();
        // The stop goes right behind the connect request, ahead of what the program asks next.
        EXPECT_THAT(sent(), testing::StartsWith(byKey ? "1[] 30[0,0] 20[]" : "1[] 32[0,0] 20[]"));
        click(window->comPBStart());
        settle();
    }
}

TEST_F(Jog, ArrowKeysMoveNoControlButACaret) {
    connectToJog();
    // By itself, Qt would use the arrow to move the focus off a button, step a slider or switch a
    // tab. Here the control keeps its focus and the key jogs.
    const auto pressRightOn = [&](QWidget& control) {
        reveal(control);
        control.setFocus();
        key(Qt::Key_Right, true);
        key(Qt::Key_Right, false);
        EXPECT_TRUE(control.hasFocus());
        EXPECT_EQ(orders(), "30[1,1] 30[0,0]");
    };
    pressRightOn(window->vekButtonHaalWaardenOP());
    const int pwm = window->vekSliderPWM().value();
    pressRightOn(window->vekSliderPWM());
    EXPECT_EQ(window->vekSliderPWM().value(), pwm);
    pressRightOn(window->TabPanel1().tabBar());
    EXPECT_EQ(window->TabPanel1().tabBar().currentIndex(), 0);
    // Gives the caret text to move in. A text field is the exception: the key jogs and also moves
    // the caret, from 0 to 1.
    window->tfBrugStandWo().showText("123");
    pressRightOn(window->tfBrugStandWo());
    EXPECT_EQ(window->tfBrugStandWo().cursorPosition(), 1);
}

TEST_F(Jog, OneLampShowsWhatTheControllerReports) {
    connectOnly();
    // The order of the steps matters. A second number other than 1 counts as 2, so {1, 0} lights
    // VekRect12 and {2, 5} VekRect22. An unknown first number, or a 1 without a second, leaves
    // VekRect32 lit from the step before, while a 0 alone is enough for VekRect00.
    const struct {
        std::vector<int> data;
        const char* lamp;
        QRgb colour;
    } steps[] = {{{1, 1}, "VekRect11", led::yellow}, {{1, 0}, "VekRect12", led::yellow},
                 {{2, 1}, "VekRect21", led::green},  {{2, 5}, "VekRect22", led::green},
                 {{0, 2}, "VekRect00", led::red},    {{3, 1}, "VekRect31", qRgb(0, 255, 2)},
                 {{3, 2}, "VekRect32", led::green},  {{4, 1}, "VekRect32", led::green},
                 {{1}, "VekRect32", led::green},     {{0}, "VekRect00", led::red}};
    for (const auto& [data, lit, colour] : steps) {
        answer(32, data);
        // Goes through the lamps by name and wants grey on all but one, so a lamp left on from the
        // step before fails too.
        for (const auto* lamp : window->findChildren<QWidget*>(QRegularExpression("^VekRect"))) {
            EXPECT_EQ(dynamic_cast<const Shape&>(*lamp).color(),
                      lamp->objectName() == lit ? colour : led::grey)
                << lit;
        }
    }
}

} // namespace
} // namespace vek::test
