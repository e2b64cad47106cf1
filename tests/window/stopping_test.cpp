/*
 * Tests what happens when a moving bridge is cut short by a button, an arrow key, a change of tab,
 * a closing window or a disconnect. The first tests run against a simulated controller whose
 * bridge moves by itself. The later ones let the test give the controller's answers through
 * answer() and bridgeAt(), so that it decides when an answer comes or that none does. Outgoing
 * frames are read as text, and sent() hands over what left since it was last asked, so a bare call
 * to it clears the record before the step under test. Loops over cases open a new window for each
 * case, so that no timer, queue or teach run carries over.
 */
#include "tests/support/teaching_test.h"

#include <QRegularExpression>

namespace vek::test {
namespace {

// The simulated controller, whose bridge brakes along its ramp after each stop.
class Stopping : public TeachingTest {
protected:
    // The window is connected before a test body starts. A test that calls openWindow() gets a
    // new, unconnected window and has to connect again before it can move the bridge.
    Stopping() { connectController(); }

    bool jogs() const { return controller.jog().has_value(); }

    // The read-outs show where the bridge came to rest, as near as the controller's readings come.
    bool shownAtRest() {
        // Positions lie on a circle, so the distance to the right can be nearly a full turn when
        // the shown value is just past the true one. Taking the smaller of both ways round makes 5
        // units either way count as 5, not as fullTurn - 5.
        const int off = sim::distanceRight(controller.bridge.position(), state().wijzigAfritBrug);
        return !controller.bridge.moving() && std::min(off, fullTurn - off) <= controller.noise;
    }

    // Needs a teach run in progress, which gives the jog bar its use. A failed ASSERT_TRUE leaves
    // just this helper and not the test that called it, so a test that depends on the jog may
    // check jogs() again itself.
    void startFastJog() {
        click(window->VekPushBInstel2());
        run(500ms);
        ASSERT_TRUE(jogs());
    }
};

// Counts the requests for a position, which have empty brackets, and passes over "30[0,0]", the
// stop of an arrow key. The start or blank before the number keeps a longer number that ends in 30
// out: "30[] 30[0,0] 30[]" gives 2.
int positionRequests(const std::string& frames) {
    return static_cast<int>(QString::fromStdString(frames).count(QRegularExpression(R"((^| )30\[\])")));
}

TEST_F(Stopping, QuittingSendsTheStopsThatAreOwedFirst) {
    const struct {
        const char* what;
        std::function<void()> jog;
        const char* stop;
    } cases[] = {
        {"\">>>\" of a teach run", [&] { start(), startFastJog(); }, "32[0,0]"},
        {"an arrow key held",
         [&] {
             // A press without its release, sent to the window and not to a widget, leaves the key
             // held, so the jog is still running when the window is asked to close.
             QTest::simulateEvent(window->windowHandle(), true, Qt::Key_Left, {}, {}, false);
             run(500ms);
         },
         "30[0,0]"},
    };
    for (const auto& [what, jog, stop] : cases) {
        openWindow(services());
        connectController();
        jog();
        ASSERT_TRUE(jogs()) << what;
        window->close();
        // close() returns while the window still stands, because the stop is yet to be sent. Time
        // has to pass in runUntil() before the frame can leave and the window can go.
        EXPECT_TRUE(window->isVisible()) << what << ": the stop has yet to leave";
        runUntil([&] { return !window->isVisible(); });
        EXPECT_THAT(sent(), testing::EndsWith(stop)) << what;
        // The stop was the last frame out, but the controller still has to receive it and act on
        // it after the window has gone, hence the extra second.
        run(1s);
        EXPECT_FALSE(jogs()) << what;
    }
}

TEST_F(Stopping, AClosingWindowWaitsOnlyForItsStops) {
    start();
    startFastJog();
    // These clicks pile up requests beside the stop. The limit of 200 ms below then tells a close
    // that waits for its stop from one that would send the whole pile first.
    for (int request = 0; request < 20; ++request) {
        window->PushButton1().click();
    }
    const Microseconds closedAt = clock.now();
    window->close();
    runUntil([&] { return !window->isVisible(); });
    EXPECT_LE(clock.now() - closedAt, 200ms) << "what waited beside the stop is not sent";

    // The counterpart: a new window that was not connected and has no jog running has no stop to
    // send, so it is gone when close() returns, with no time passed.
    openWindow(services());
    window->close();
    EXPECT_FALSE(window->isVisible()) << "with nothing owed it closes at once";
}

// Another page hides the jog bar's Stop, and nothing else on screen could stop the jog.
TEST_F(Stopping, APageThatHidesTheStopStopsTheJog) {
    start();
    startFastJog();
    // The tab is changed through its index and no stop is pressed, so the stop has to come from
    // the page change itself. shownAtRest() then checks that the position was still followed while
    // the bridge braked.
    window->TabPanel1().tabBar().setCurrentIndex(2);
    settle();
    EXPECT_FALSE(jogs());
    EXPECT_TRUE(shownAtRest());
}

TEST_F(Stopping, EveryStopIsFollowedToRest) {
    const struct {
        const char* what;
        std::function<void()> move, stop;
    } cases[] = {
        {"Cancel of a teach run during \">>>\"", [&] { start(), startFastJog(); },
         [&] { click(window->PbAfritAnnuleren()); }},
        {"the emergency stop of the program's half turn",
         [&] {
             start();
             click(window->PbAfritBewarenGroen());
             // The half turn does not begin at the click, since the side is measured first.
             // Waiting for movement and then 500 ms more puts the emergency stop in the middle of
             // the turn.
             runUntil([&] { return controller.bridge.moving(); });
             run(500ms);
         },
         [&] { click(window->PbAfritNoodstop()); }},
        {"Done of a teach run during \">>>\"",
         [&] {
             // Done needs a completed exit, and settle() lets the program's own move finish, so
             // that the movement Done interrupts is the fast jog.
             teachOneExit();
             settle();
             startFastJog();
         },
         [&] { click(window->PbAfritGereed()); }},
    };
    for (const auto& [what, move, stop] : cases) {
        openWindow(services());
        connectController();
        move();
        // Without this check a case whose move never began would pass, since a bridge that has not
        // moved is at rest where it is shown.
        ASSERT_TRUE(controller.bridge.moving()) << what;
        stop();
        settle();
        EXPECT_TRUE(shownAtRest()) << what << ": shown " << state().wijzigAfritBrug << ", at rest at "
                                   << controller.bridge.position();
    }
}

// The test plays the controller, which answers late or not at all.
using ByHand = TeachingTest;

// While the controller reports a turn, a key's stop adds a reason to poll and takes none away.
TEST_F(ByHand, AKeyTappedDuringATurnLeavesTheTurnItsPolling) {
    connectByHand();
    // Status 10 with a first value of 1 reports a turn under way. The key is pressed after that,
    // so two reasons to poll exist together, and the release may end just its own.
    answer(10, {1, 13});
    QTest::simulateEvent(window->windowHandle(), true, Qt::Key_Left, {}, {}, false);
    run(220ms);
    QTest::simulateEvent(window->windowHandle(), false, Qt::Key_Left, {}, {}, false);
    int requests = 0;
    // Covers 45 steps of 100 ms. Each step answers as many requests as it saw, so that no
    // unanswered request holds up the next. The unchanging 1000 looks like a standing bridge,
    // which would end the polling that follows a key's stop; more than 12 requests show that the
    // turn's polling lasts.
    for (Milliseconds time{}; time < 4500ms; time += 100ms) {
        run(100ms);
        // A bridge that has yet to start answers the same position each time.
        const int asked = positionRequests(describeFrames(takeSent()));
        requests += asked;
        for (int answer = 0; answer < asked; ++answer) {
            bridgeAt(1000);
        }
    }
    EXPECT_GT(requests, 12);
}

// However the controller ends a jog, it is over: the polling ends once the bridge stands, and a save on the
// bridge that stands is stored.
TEST_F(ByHand, AJogThatTheControllerEndedIsEnded) {
    const struct {
        const char* what;
        std::function<void()> end;
    } endings[] = {
        {"at the end of its range",
         [&] {
             // The order matters: the end of the range raises a message, which is dismissed before
             // the controller's own stop is answered.
             answer(41, {1, 0}), dismissMessages(), answer(32, {0, 0});
         }},
        {"with a stop of its own",
         [&] {
             answer(32, {0, 0}), answer(10, {0, 1});
         }},
        {"by the operating panel's emergency stop",
         [&] {
             click(window->vekPbNoodstop());
             EXPECT_THAT(sent(), testing::HasSubstr("8[1]"));
             answer(8, {1}), answer(10, {3, 0}), answer(10, {0, 0});
         }},
        {"for an arrow key tapped meanwhile",
         [&] {
             // The answer that the jog stopped falls between the press and the release, so the
             // window has to tell the end of the jog from the end of the key's movement.
             QTest::simulateEvent(window->windowHandle(), true, Qt::Key_Left, {}, {}, false);
             run(220ms);
             answer(32, {0, 0});
             QTest::simulateEvent(window->windowHandle(), false, Qt::Key_Left, {}, {}, false);
             run(220ms);
         }},
    };
    for (const auto& [what, end] : endings) {
        openWindow(services());
        teachOneExit();
        click(window->VekPushBInstel2());
        EXPECT_THAT(sent(), testing::StartsWith("32[3,1]")) << what;
        answer(32, {3, 1});
        EXPECT_FALSE(window->PbAfritBewarenGroen().isEnabled()) << what << ": the jog runs";
        end();
        // The first two positions differ and the third repeats the second, which is what shows the
        // window that the bridge stands at 3000.
        for (const Position position : {2950, 3000, 3000}) {
            run(200ms);
            bridgeAt(position);
        }
        run(5s);
        // What was asked during the five seconds in which the polling may run out is thrown away.
        // The two seconds after it have to be silent.
        takeSent();
        run(2s);
        EXPECT_EQ(sent(), "") << what << ": nothing is asked once the bridge stands";
        EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << what;
        // The save ends in a "36[" frame, the order for the program's move. That frame would be
        // missing if the window still took the jog to be running.
        EXPECT_THAT(save(window->PbAfritBewarenGroen(), 3000), testing::HasSubstr("36[")) << what;
    }
}

// A disconnect and a close stop alike: each stop, one that waits or one that left, goes twice in all.
TEST_F(ByHand, BeforeTheLineEndsEachStopGoesTwiceInAll) {
    const struct {
        const char* what;
        std::function<void()> stop;
        const char* frame;
    } stops[] = {
        {"the jog bar's Stop, still waiting", [&] { click(window->VekPushBInstelStop()); }, "32[0,0]"},
        {"the jog bar's jog, running", [] {}, "32[0,0]"},
        {"an arrow key let go of, its stop still waiting",
         [&] {
             QTest::simulateEvent(window->windowHandle(), false, Qt::Key_Left, {}, {}, false);
             // Running the timer's action by hand handles the release without letting the clock
             // advance, so the stop is still in the queue when the line ends. An empty function in
             // this table leaves the movement running, and the ending has to supply the stop.
             window->TimerToets_Action(window->TimerToets());
         },
         "30[0,0]"},
        {"an arrow key held", [] {}, "30[0,0]"},
    };
    const struct {
        const char* what;
        std::function<void()> end;
    } ends[] = {
        {"Disconnect", [&] { click(window->comPBStart()); }},
        {"quitting", [&] { window->close(), runUntil([&] { return !window->isVisible(); }); }},
    };
    for (const auto& [stopWhat, stop, stopFrame] : stops) {
        for (const auto& [endWhat, end] : ends) {
            SCOPED_TRACE(testing::Message() << stopWhat << ", then " << endWhat);
            openWindow(services());
            start();
            if (std::string_view(stopFrame) == "30[0,0]") {
                QTest::simulateEvent(window->windowHandle(), true, Qt::Key_Left, {}, {}, false);
                run(220ms);
            } else {
                click(window->VekPushBInstel2());
            }
            sent();
            stop();
            end();
            std::string frames = sent();
            // Keeps what went before the disconnect request, the part in which the stops have to
            // leave. If no such request is found, substr() keeps the whole text.
            frames = frames.substr(0, frames.find("2[]"));
            // Whole frames are compared after splitting at the blanks. A count of 1 would mean
            // that the repeat is missing, and 3 that a waiting stop was added to and not counted
            // as one of the two.
            EXPECT_EQ(std::ranges::count(QString::fromStdString(frames).split(' '), QString(stopFrame)), 2)
                << frames;
        }
    }
}

TEST_F(ByHand, WhileTheDisconnectIsAwaitedNothingButAStopGoesOut) {
    connectByHand();
    click(window->comPBStart());
    EXPECT_EQ(sent(), "2[]");
    EXPECT_FALSE(window->TabPanel1().isEnabled());
    for (QWidget* order : std::initializer_list<QWidget*>{&window->vekPbStart(), &window->vekPbKeren(),
                                                          &window->vekSlDoel(), &window->PushButton6()}) {
        EXPECT_FALSE(order->isEnabled()) << qPrintable(order->objectName());
    }
    // The actions are called directly because the disabled buttons would swallow a click. This
    // shows that the orders are held back at the queue too, and not just by greying out the
    // controls.
    window->vekPbStart_Action(window->vekPbStart());
    window->vekButtonHaalWaardenOP_Action(window->vekButtonHaalWaardenOP());
    EXPECT_EQ(sent(), "") << "nothing is queued behind the request to end the connection";
    click(window->vekPbNoodstop());
    EXPECT_EQ(sent(), "8[1]");
}

// A stale disconnect request goes before the connect request is queued, so that a full queue has room.
TEST_F(ByHand, AConnectRequestFindsRoomInAFullQueue) {
    connectByHand();
    while (state().outBufferTeller < queueCapacity) {
        window->PushButton6().click();
    }
    // The same button asks for the disconnect while connected and for a connection otherwise. Here
    // the request takes the place of the full queue's contents, and the cable is pulled before it
    // leaves.
    window->comPBStart().click();
    // What waited would reach a controller that is about to hang up.
    ASSERT_EQ(describeFrames(frame(state().outData[0])), "2[]");
    serial.unplug();
    dismissMessages();
    window->comPBStart().click();
    // The array has a fixed size, so just the first outBufferTeller entries are waiting. Leftovers
    // behind them must not count as found.
    const auto queue = std::span(state().outData).first(state().outBufferTeller);
    EXPECT_NE(std::ranges::find(queue, Datagram{Command::Connect}), queue.end());
    EXPECT_EQ(std::ranges::find(queue, Datagram{Command::Disconnect}), queue.end());
}

TEST_F(ByHand, ASettingsResetHoldsWriteValuesBackFromThePress) {
    connectByHand();
    answer(51, {20, 80, 15, 0, 15, 50, 5, 10});
    answer(52, {10, 20, 30, 5, 0, 1});
    ASSERT_TRUE(window->vekButtonBewaarInstellingen().isEnabled());
    click(window->CboxFabriekMotor());
    window->tfFabrieksInstellingenVerificatie().showText("739");
    click(window->PbFabrieksInstelling());
    // Checked before any answer to the reset has come. From the press on, the values on screen may
    // differ from the controller's, and writing them would undo the reset.
    EXPECT_FALSE(window->vekButtonBewaarInstellingen().isEnabled());
    run(5s);
    EXPECT_FALSE(window->vekButtonBewaarInstellingen().isEnabled()) << "answer 53 never came";
}

TEST_F(ByHand, TheEmergencyStopIsAtHandWhileConnected) {
    start();
    save(window->PbAfritBewarenGroen(), 1000);
    answer(36, {1});
    EXPECT_FALSE(window->vekPbStart().isEnabled()) << "the teach run has the bridge";
    EXPECT_TRUE(window->vekPbNoodstop().isEnabled()) << "during the program's move";
    click(window->comPBStart());
    EXPECT_THAT(sent(), testing::EndsWith("2[]"));
    click(window->vekPbNoodstop());
    EXPECT_EQ(sent(), "8[1]") << "and while the disconnect is awaited";
}

// What would follow such an answer can't be sent then; the next connection takes it up.
TEST_F(ByHand, AnAnswerDuringTheDisconnectWaitIsTakenUpOnTheNextConnection) {
    const struct {
        const char* what;
        std::function<void()> upTo, answerLate;
        const char* afterReconnect;
        std::function<bool()> takenUp;
    } cases[] = {
        {"the last acknowledgement of the upload",
         [&] {
             teachOneAndPressDone();
             // Exits 1 to lastExit - 1 are acknowledged while connected. The 150 ms give each next
             // write time to leave before its acknowledgement comes, so that the last one is all
             // that remains for the disconnect wait.
             for (int exitNumber = 1; exitNumber < lastExit; ++exitNumber) {
                 run(150ms);
                 answer(37, {exitNumber});
             }
         },
         [&] { answer(37, {lastExit}); }, "37[48,", [] { return true; }},
        {"the last sample of a side",
         [&] {
             start();
             click(window->PbAfritBewarenGroen());
             for (int number = 1; number < 10; ++number) {
                 answer(35, {number, 3, 0, 104});
             }
         },
         [&] {
             answer(35, {10, 3, 0, 104});
         },
         "20[]",
         [&] { return !state().instelAfrit[1].green.taught() && window->PbAfritBewarenGroen().isEnabled(); }},
    };
    for (const auto& [what, upTo, answerLate, afterReconnect, takenUp] : cases) {
        openWindow(services());
        upTo();
        sent();
        click(window->comPBStart());
        answerLate();
        EXPECT_EQ(sent(), "2[]") << what;
        answer(2);
        click(window->comPBStart());
        answer(1);
        EXPECT_THAT(sent(), testing::HasSubstr(afterReconnect)) << what;
        EXPECT_TRUE(takenUp()) << what;
    }
}

TEST_F(ByHand, ACancelOfAChangeLeavesATurnItsPolling) {
    connectByHand();
    answerExitTable();
    click(window->pbStartWijzigen());
    window->PopMenuWijzigen().setCurrentText("3");
    click(window->PbAfritWijzigStart());
    // The turn is reported after the change has started, so Cancel ends the change while another
    // reason to poll remains. Repeating means that the bridge is still followed.
    answer(10, {1, 3});
    click(window->PbAfritWijzigAnnuleren());
    EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Repeating);
}

TEST_F(ByHand, ATableResetInTheControllerIsReadWholeBeforeAChange) {
    connectByHand();
    answerExitTable();
    ASSERT_TRUE(window->pbStartWijzigen().isEnabled());
    window->CboxFabriekAfritten().click();
    click(window->tfFabrieksInstellingenVerificatie());
    QTest::keyClicks(&window->tfFabrieksInstellingenVerificatie(), "739");
    click(window->PbFabrieksInstelling());
    // Answer 53 confirms the reset, after which the table read earlier no longer holds. A change
    // stays locked until the whole table has been read again.
    answer(53, {2});
    EXPECT_FALSE(window->pbStartWijzigen().isEnabled());
    answerExitTable();
    EXPECT_TRUE(window->pbStartWijzigen().isEnabled());

    click(window->pbStartWijzigen());
    window->CboxFabriekAfritten().click();
    click(window->tfFabrieksInstellingenVerificatie());
    QTest::keyClicks(&window->tfFabrieksInstellingenVerificatie(), "739");
    EXPECT_FALSE(window->PbFabrieksInstelling().isEnabled()) << "not while a change runs";
}

TEST_F(ByHand, ALateConnectAnswerUnlocksNothingWhileTheDisconnectIsAwaited) {
    connectByHand();
    click(window->comPBStart());
    // The answer to the connect request arrives after the disconnect was asked for. Taking it as a
    // new connection would unlock the tabs and queue frames behind "2[]".
    answer(1);
    EXPECT_FALSE(window->TabPanel1().isEnabled());
    EXPECT_EQ(sent(), "2[]");
}

} // namespace
} // namespace vek::test
