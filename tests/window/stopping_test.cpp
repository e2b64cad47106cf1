#include "tests/support/teaching_test.h"

#include <QRegularExpression>

namespace vek::test {
namespace {

// The simulated controller, whose bridge runs on a little after each stop.
class Stopping : public TeachingTest {
protected:
    Stopping() {
        controller.bridge.coasting = 250ms;
        connectController();
    }

    bool jogs() const { return controller.jog().has_value(); }

    // The read-outs show where the bridge came to rest.
    bool shownAtRest() {
        return !controller.bridge.moving() && state().wijzigAfritBrug == controller.bridge.position();
    }

    void startFastJog() {
        click(window->VekPushBInstel2());
        run(500ms);
        ASSERT_TRUE(jogs());
    }
};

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
        EXPECT_TRUE(window->isVisible()) << what << ": the stop has yet to leave";
        runUntil([&] { return !window->isVisible(); });
        EXPECT_THAT(sent(), testing::EndsWith(stop)) << what;
        run(1s);
        EXPECT_FALSE(jogs()) << what;
    }
}

TEST_F(Stopping, AClosingWindowWaitsOnlyForItsStops) {
    start();
    startFastJog();
    for (int request = 0; request < 20; ++request) {
        window->PushButton1().click();
    }
    const Microseconds closedAt = clock.now();
    window->close();
    runUntil([&] { return !window->isVisible(); });
    EXPECT_LE(clock.now() - closedAt, 200ms) << "what waited beside the stop is not sent";

    openWindow(services());
    window->close();
    EXPECT_FALSE(window->isVisible()) << "with nothing owed it closes at once";
}

// Another page hides the jog bar's Stop, and nothing else on screen could stop the jog.
TEST_F(Stopping, APageThatHidesTheStopStopsTheJog) {
    start();
    startFastJog();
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
             runUntil([&] { return window->PbAfritNoodstop().isVisible(); });
             run(500ms);
         },
         [&] { click(window->PbAfritNoodstop()); }},
        {"Done of a teach run during \">>>\"",
         [&] {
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
    answer(10, {1, 13});
    QTest::simulateEvent(window->windowHandle(), true, Qt::Key_Left, {}, {}, false);
    run(220ms);
    QTest::simulateEvent(window->windowHandle(), false, Qt::Key_Left, {}, {}, false);
    int requests = 0;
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

TEST_F(ByHand, WhileTheDisconnectIsAwaitedNothingButAStopGoesOut) {
    connectByHand();
    click(window->comPBStart());
    EXPECT_EQ(sent(), "2[]");
    EXPECT_FALSE(window->TabPanel1().isEnabled());
    for (QWidget* order : std::initializer_list<QWidget*>{&window->vekPbStart(), &window->vekPbKeren(),
                                                          &window->vekSlDoel(), &window->PushButton6()}) {
        EXPECT_FALSE(order->isEnabled()) << qPrintable(order->objectName());
    }
    window->vekPbStart_Action(window->vekPbStart());
    window->vekButtonHaalWaardenOP_Action(window->vekButtonHaalWaardenOP());
    EXPECT_EQ(sent(), "") << "nothing is queued behind the request to end the connection";
    click(window->vekPbNoodstop());
    EXPECT_EQ(sent(), "8[1]");
}

// A stale disconnect request goes before the connect request is queued, so that a full queue has room.
TEST_F(ByHand, AConnectRequestFindsRoomInAFullQueue) {
    connectByHand();
    while (state().outBufferTeller < queueCapacity - 1) {
        window->PushButton1().click();
    }
    window->comPBStart().click();
    ASSERT_EQ(state().outBufferTeller, queueCapacity);
    serial.unplug();
    dismissMessages();
    window->comPBStart().click();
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
    EXPECT_FALSE(window->vekButtonBewaarInstellingen().isEnabled());
    run(5s);
    EXPECT_FALSE(window->vekButtonBewaarInstellingen().isEnabled()) << "answer 53 never came";
}

} // namespace
} // namespace vek::test
