#include "link/bridge_motion.h"
#include "platform/number_text.h"
#include "tests/support/simulated_line.h"

#include <QApplication>

#include <iterator>

namespace vek::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// What a stop ends, what crosses to a new connection, and a stop that the line loses.
class KeptOrders : public SimulatedLine {
protected:
    // The frames sent from now until the controller has played this long.
    std::string framesDuring(Milliseconds time) {
        takeSent();
        run(time);
        return describeFrames(takeSent());
    }

    // What followed the first frame that starts with `from`.
    static std::string after(const std::string& frames, const std::string& from) {
        const std::size_t at = frames.find(from);
        return at == std::string::npos ? std::string("(no ") + from + ")" : frames.substr(at + from.size());
    }

    static std::vector<std::string> words(const std::string& frames) {
        std::istringstream in(frames);
        return {std::istream_iterator<std::string>(in), {}};
    }

    static bool moves(const std::string& frames) {
        return std::ranges::any_of(words(frames), [](const std::string& frame) {
            return frame.starts_with("5[") || frame.starts_with("36[") || frame.starts_with("32[1,") ||
                   frame.starts_with("32[2,") || frame.starts_with("32[3,") || frame == "30[1,1]" ||
                   frame == "30[2,1]";
        });
    }

    static bool isStop(const std::string& frame) {
        return frame.starts_with("8[") || frame == "32[0,0]" || frame == "30[0,0]";
    }

    void connectReady() {
        connect();
        playUntil([&] { return window->pbStartWijzigen().isEnabled(); });
    }

    // A window and a controller as new, for the next row of a table, connected and ready.
    void anewConnectedReady() {
        openWindow(services());
        controller = {};
        connectReady();
    }

    // On a new connection, up to a step whose order the controller sets off this long after it left, later
    // than the wait that the program gives it: the program says that it never turned.
    void orderGivenUpOn(const std::function<void()>& upTo, const std::function<void()>& order,
                        Milliseconds setsOffAfter) {
        anewConnectedReady();
        upTo();
        controller.setsOffAfter = setsOffAfter;
        order();
        for (Milliseconds waited{}; waited < 15s && QApplication::activeModalWidget() == nullptr;
             waited += 100ms) {
            run(100ms);
        }
        EXPECT_EQ(dismissMessages(), QStringList{"De VEk heeft de brug niet gedraaid."});
    }

    // Up to the blue Start of a change of exit 3, which is not pressed.
    void chooseExit3() {
        click(window->pbStartWijzigen());
        window->PopMenuWijzigen().setCurrentText("3");
    }

    // A change of exit 3 whose green side can be saved: the bridge has turned there.
    void changeExit3() {
        chooseExit3();
        click(window->PbAfritWijzigStart());
        playUntil([&] { return window->PbAfritWijzigBewarenGroen().isEnabled(); });
    }

    void samplesTaken(int count) {
        playUntil([&] { return state().averagingRun && state().averagingRun->samples.count == count; });
    }

    void cutAndReconnect() {
        serial.unplug();
        dismissMessages();
        run(2s);
        controller.line.takeOutput();
        connect();
    }

    // A teach run whose ">>>" jogs the bridge.
    void jogFast() {
        start();
        click(window->VekPushBInstel2());
        playUntil([&] { return controller.jog().has_value(); });
    }

    void key(Qt::Key key, bool down) {
        QTest::simulateEvent(window->windowHandle(), down, key, {}, {}, false);
    }
};

// From the press of a stop, nothing that was ordered before it moves the bridge, and the step whose order
// it dropped is offered again.
TEST_F(KeptOrders, NothingOrderedBeforeAStopMovesTheBridge) {
    const struct {
        const char* what;
        std::function<void()> order, stop;
        std::function<bool()> wayOn;
    } cases[] = {
        {"the change's turn in a full queue, then the panel's Noodstop",
         [&] {
             chooseExit3();
             fillQueue();
             click(window->PbAfritWijzigStart());
         },
         [&] { click(window->vekPbNoodstop()); }, [&] { return window->PbAfritWijzigStart().isEnabled(); }},
        {"the change's turn behind nine orders, then Cancel",
         [&] {
             chooseExit3();
             for (int order = 0; order < 9; ++order) {
                 click(window->PushButton6());
             }
             click(window->PbAfritWijzigStart());
         },
         [&] { click(window->PbAfritWijzigAnnuleren()); },
         [&] { return window->pbStartWijzigen().isEnabled(); }},
        {"the panel's Start behind nine orders, then Noodstop",
         [&] {
             for (int order = 0; order < 9; ++order) {
                 click(window->PushButton6());
             }
             click(window->vekPbStart());
         },
         [&] { click(window->vekPbNoodstop()); }, [&] { return window->vekPbStart().isEnabled(); }},
        {"the panel's Noodstop during the change's green save",
         [&] {
             changeExit3();
             click(window->PbAfritWijzigBewarenGroen());
             samplesTaken(3);
         },
         [&] { click(window->vekPbNoodstop()); },
         [&] { return window->PbAfritWijzigBewarenGroen().isEnabled(); }},
        {"an arrow key held at the Noodstop",
         [&] {
             for (int order = 0; order < 9; ++order) {
                 click(window->PushButton6());
             }
             key(Qt::Key_Right, true);
             run(120ms);
         },
         [&] { click(window->vekPbNoodstop()); },
         [&] {
             key(Qt::Key_Right, false);
             run(300ms);
             key(Qt::Key_Right, true);
             run(300ms);
             const bool jogs = controller.jog().has_value();
             key(Qt::Key_Right, false);
             return jogs;
         }},
    };
    for (const auto& [what, order, stop, wayOn] : cases) {
        SCOPED_TRACE(what);
        anewConnectedReady();
        order();
        takeSent();
        stop();
        const std::string frames = framesDuring(6s);
        EXPECT_FALSE(moves(frames)) << frames;
        EXPECT_FALSE(controller.bridge.moving());
        const std::vector<std::string> sent = words(frames);
        EXPECT_TRUE(std::ranges::none_of(sent, isStop) || isStop(sent.front())) << "the stop goes first";
        playUntil(wayOn);
    }
}

// Done ends the run: what it still had to give the controller doesn't reach it among the upload's entries.
TEST_F(KeptOrders, ATeachRunsDoneDropsTheOrdersThatAFullQueueHeldBack) {
    connectReady();
    start();
    teach(1000, 9190);
    click(window->PbAfritBewarenGroen());
    samplesTaken(9);
    playUntil([&] { return window->PbAfritBewarenRood().isEnabled(); });
    click(window->PbAfritBewarenRood());
    samplesTaken(9);
    fillQueue();
    playUntil([&] { return !state().averagingRun; });
    ASSERT_TRUE(std::ranges::any_of(state().waits, [](const Wait& wait) {
        return wait.request.command == Command::TurnToPosition;
    })) << "the move waits for room";
    playUntil([&] { return window->PbAfritGereed().isEnabled(); });
    click(window->PbAfritGereed());
    const std::string frames = framesDuring(15s);
    EXPECT_THAT(frames, HasSubstr("37[48,"));
    EXPECT_THAT(frames, Not(HasSubstr("36[")));
    EXPECT_THAT(frames, Not(HasSubstr("41[")));
}

// Only a press on the connection that carries it moves the bridge or writes the settings.
TEST_F(KeptOrders, NoMotionOrSettingsWriteCrossesAConnection) {
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<bool()> offeredAgain;
    } cases[] = {
        {"the change's turn to the exit",
         [&] {
             chooseExit3();
             fillQueue();
             click(window->PbAfritWijzigStart());
         },
         [&] { return window->PbAfritWijzigStart().isEnabled(); }},
        {"the change's turn to the red side",
         [&] {
             changeExit3();
             click(window->PbAfritWijzigBewarenGroen());
             samplesTaken(9);
             fillQueue();
             playUntil([&] { return !state().averagingRun; });
         },
         [&] { return window->PbAfritWijzigBewarenGroen().isEnabled(); }},
        {"the teach run's half turn",
         [&] {
             start();
             click(window->PbAfritBewarenGroen());
             samplesTaken(9);
             fillQueue();
             playUntil([&] { return state().instelAfrit[1].green.taught(); });
         },
         [&] { return window->PbAfritBewarenGroen().isEnabled() && !state().instelAfrit[1].green.taught(); }},
        {"the teach run's half turn after its Noodstop",
         [&] {
             start();
             click(window->PbAfritBewarenGroen());
             samplesTaken(9);
             // The operating panel is locked meanwhile, but its orders may still wait to leave.
             for (int order = 0; order < 5; ++order) {
                 window->queueDatagram(Command::RelayOrder, {RelayAction::Switch, 0});
             }
             playUntil([&] { return window->PbAfritNoodstop().isVisible(); });
             click(window->PbAfritNoodstop());
         },
         [&] { return window->PbAfritBewarenGroen().isEnabled(); }},
        {"Write values",
         [&] {
             window->vekSliderPWM().setValue(3);
             fillQueue();
             click(window->vekButtonBewaarInstellingen());
         },
         [&] { return window->vekButtonBewaarInstellingen().isEnabled(); }},
    };
    for (const bool pulled : {false, true}) {
        for (const auto& [what, act, offeredAgain] : cases) {
            SCOPED_TRACE(testing::Message() << what << (pulled ? ", cable pulled" : ", Disconnect"));
            openWindow(services());
            controller = {};
            const Payload settings = controller.memory.motorSettings;
            const Position before = controller.bridge.position();
            connectReady();
            act();
            const Position standing = controller.bridge.position();
            if (pulled) {
                cutAndReconnect();
            } else {
                click(window->comPBStart());
                playUntil([&] { return !state().KWPopen; });
                dismissMessages(); // a write that the Disconnect dropped is said
                connect();
            }
            const std::string frames = framesDuring(8s);
            EXPECT_FALSE(moves(frames)) << frames;
            EXPECT_THAT(frames, Not(testing::ContainsRegex(R"(5[12]\[[0-9]+,)"))) << "no settings written";
            EXPECT_EQ(controller.bridge.position(), standing) << "from " << before;
            EXPECT_EQ(controller.memory.motorSettings, settings);
            playUntil(offeredAgain);
        }
    }
}

// The line has no acknowledgement: a stop that it loses goes again while the bridge is seen moving.
TEST_F(KeptOrders, AStopThatTheLineLostGoesAgain) {
    const struct {
        const char* what;
        Datagram stop;
        std::function<void()> start, press;
        bool runsOn; // a turn ends at its exit, a jog runs on until it is stopped
    } cases[] = {
        {"the panel's Noodstop",
         {Command::StopOrder, {StopKind::Emergency}},
         [&] {
             window->vekSlDoel().setValue(13);
             click(window->vekPbStart());
             playUntil([&] { return controller.turns(); });
         },
         [&] { click(window->vekPbNoodstop()); },
         false},
        {"the jog bar's Stop", jogStop, [&] { jogFast(); }, [&] { click(window->VekPushBInstelStop()); },
         true},
        {"an arrow key let go of", keyJogStop,
         [&] {
             key(Qt::Key_Left, true);
             playUntil([&] { return controller.jog().has_value(); });
         },
         [&] { key(Qt::Key_Left, false); }, true},
    };
    for (const auto& [what, stop, startMoving, press, runsOn] : cases) {
        SCOPED_TRACE(what);
        const std::string stopFrame = describeFrames(frame(stop));
        for (const int lost : {1, 4}) {
            if (lost > 1 && !runsOn) {
                continue;
            }
            anewConnectedReady();
            startMoving();
            controller.line.loseRequest(stop, lost);
            takeSent();
            press();
            run(lost == 1 ? 4s : 8s);
            const std::string frames = describeFrames(takeSent());
            const auto sends = std::ranges::count(words(frames), stopFrame);
            if (lost == 1) {
                EXPECT_EQ(sends, 2) << frames;
                EXPECT_FALSE(controller.bridge.moving() || controller.jog()) << "the bridge stands";
                EXPECT_TRUE(dismissMessages().isEmpty());
            } else {
                EXPECT_EQ(sends, 4) << frames;
                EXPECT_EQ(dismissMessages(), QStringList{"De VEk stopt de brug niet: ze draait nog."});
            }
        }
    }
}

// A stop that the program gave up on, after its last resend, is owed still: until the positions show the
// bridge standing, it goes twice before a disconnect or a close, and first on the next connection.
TEST_F(KeptOrders, AStopGivenUpOnIsOwedUntilTheBridgeStands) {
    const struct {
        const char* what;
        Datagram stop;
        std::function<void()> press;
    } stops[] = {
        {"the jog bar's Stop", jogStop, [&] { click(window->VekPushBInstelStop()); }},
        {"the panel's Noodstop",
         {Command::StopOrder, {StopKind::Emergency}},
         [&] { click(window->vekPbNoodstop()); }},
    };
    const struct {
        const char* what;
        std::function<std::string()> end; // the frames that went, from the first that counts
        int sends;                        // copies of the stop among them
    } ends[] = {
        {"Disconnect",
         [&] {
             click(window->comPBStart());
             playUntil([&] { return !state().KWPopen; });
             const std::string frames = describeFrames(takeSent());
             return frames.substr(0, frames.find("2[]") + 3);
         },
         2},
        {"quitting",
         [&] {
             window->close();
             runUntil([&] { return !window->isVisible(); });
             return describeFrames(takeSent());
         },
         2},
        {"the cable pulled, then Verbinden",
         [&] {
             serial.unplug();
             dismissMessages();
             run(2s);
             takeSent();
             click(window->comPBStart());
             run(300ms);
             return describeFrames(takeSent());
         },
         1},
    };
    for (const auto& [stopWhat, stop, press] : stops) {
        for (const auto& [endWhat, end, sends] : ends) {
            SCOPED_TRACE(testing::Message() << stopWhat << ", then " << endWhat);
            anewConnectedReady();
            jogFast();
            controller.line.loseRequest(stop, mostStopResends + 1);
            press();
            playUntil([&] { return QApplication::activeModalWidget() != nullptr; });
            EXPECT_EQ(dismissMessages(), QStringList{"De VEk stopt de brug niet: ze draait nog."});
            ASSERT_TRUE(controller.jog().has_value());
            takeSent();
            const std::string frames = end();
            const std::string stopFrame = describeFrames(frame(stop));
            EXPECT_EQ(std::ranges::count(words(frames), stopFrame), sends) << frames;
            if (sends == 1) {
                EXPECT_THAT(frames, testing::StartsWith("1[] " + stopFrame))
                    << "right behind the connect request";
            }
            run(500ms);
            EXPECT_FALSE(controller.jog().has_value()) << "the bridge stands";
        }
    }
}

// A stop that found the port closed, or waited in the queue as the line ended, goes right behind the
// connect request of the next connection, as it was pressed; a second emergency stop never does.
TEST_F(KeptOrders, AStopThatTheLineEndedBeforeItLeftGoesOnTheNextConnection) {
    const struct {
        const char* what;
        std::function<void()> startMoving, press;
        const char* first; // what goes right behind the connect request
    } cases[] = {
        {"the panel's Noodstop during a slow turn",
         [&] {
             window->vekSlDoel().setValue(13);
             click(window->vekPbStart());
             playUntil([&] { return controller.turns(); });
         },
         [&] { click(window->vekPbNoodstop()); }, "8[1]"},
        {"the plain stop during a slow turn",
         [&] {
             window->vekSlDoel().setValue(13);
             click(window->vekPbStart());
             playUntil([&] { return controller.turns(); });
         },
         [&] { window->vekPbStop_Action(window->vekPbStop()); }, "8[]"},
        {"the jog bar's Stop", [&] { jogFast(); }, [&] { click(window->VekPushBInstelStop()); }, "32[0,0]"},
        {"an arrow key let go of",
         [&] {
             key(Qt::Key_Left, true);
             playUntil([&] { return controller.jog().has_value(); });
         },
         [&] {
             key(Qt::Key_Left, false);
             window->TimerToets_Action(window->TimerToets());
         },
         "30[0,0]"},
    };
    for (const bool queued : {true, false}) {
        for (const auto& [what, startMoving, press, first] : cases) {
            SCOPED_TRACE(testing::Message() << what << (queued ? ", still queued" : ", on a closed port"));
            openWindow(services());
            controller = {};
            controller.memory.motorSettings = {20, 10, 15, 0, 15, 50, 5, 10};
            connectReady();
            startMoving();
            if (queued) {
                fillQueue();
            }
            takeSent();
            press();
            serial.unplug();
            dismissMessages();
            run(2s);
            EXPECT_EQ(describeFrames(takeSent()), "") << "nothing reached the controller";
            connect();
            run(6s);
            const std::string frames = describeFrames(takeSent());
            EXPECT_THAT(frames, testing::StartsWith(std::string("1[] ") + first + " "));
            EXPECT_FALSE(controller.bridge.moving());
        }
    }
    // The second press of an emergency stop while one is in force is the user's, on its connection.
    anewConnectedReady();
    controller.line.send({Command::TurnStatus, {TurntableStatus::EmergencyStop, 1}});
    run(100ms);
    takeSent();
    click(window->vekPbNoodstop());
    ASSERT_EQ(describeFrames(frame(state().outData[0])), "8[3]");
    serial.unplug();
    dismissMessages();
    run(2s);
    connect();
    EXPECT_THAT(framesDuring(3s), Not(HasSubstr("8[")));
}

// The controller's word that a stop arrived may be a copy or a stray: only the positions end a stop.
TEST_F(KeptOrders, AStopIsEndedByNoWordOfTheControllersWhileTheBridgeMoves) {
    const struct {
        const char* what;
        Datagram stop;
        std::function<void()> press;
        Datagram word;
    } cases[] = {
        {"the panel's Noodstop and a status of emergency stop",
         {Command::StopOrder, {StopKind::Emergency}},
         [&] { click(window->vekPbNoodstop()); },
         {Command::TurnStatus, {TurntableStatus::EmergencyStop, 1}}},
        {"the jog bar's Stop and a move's end",
         jogStop,
         [&] { click(window->VekPushBInstelStop()); },
         {Command::TurnToPosition, {MoveState::Stopped}}},
        {"the jog bar's Stop and its answer", jogStop, [&] { click(window->VekPushBInstelStop()); }, jogStop},
    };
    for (const auto& [what, stop, press, word] : cases) {
        SCOPED_TRACE(what);
        anewConnectedReady();
        jogFast();
        controller.line.loseRequest(stop);
        takeSent();
        press();
        run(200ms);
        controller.line.send(word);
        const std::string frames = framesDuring(3s);
        EXPECT_EQ(std::ranges::count(words(frames), describeFrames(frame(stop))), 1) << frames;
        EXPECT_FALSE(controller.jog().has_value()) << "the bridge stands";
    }
}

// A resend never stops what the user started after the stop, but only a newer motion of the stop's own
// kind ends it: after one of another kind has had its own stop, the lost stop goes again.
TEST_F(KeptOrders, ANewerMotionOfAnotherKindHoldsALostStopBack) {
    const struct {
        const char* what;
        Datagram stop;
        std::function<void()> startMoving, press, other, otherStop;
        const char* otherStopFrame;
    } cases[] = {
        {"the jog bar's Stop, then an arrow key", jogStop, [&] { jogFast(); },
         [&] { click(window->VekPushBInstelStop()); }, [&] { key(Qt::Key_Right, true); },
         [&] { key(Qt::Key_Right, false); }, "30[0,0]"},
        {"an arrow key let go of, then the jog bar", keyJogStop,
         [&] {
             start();
             key(Qt::Key_Left, true);
             playUntil([&] { return controller.jog().has_value(); });
         },
         [&] { key(Qt::Key_Left, false); }, [&] { click(window->VekPushBInstel1()); },
         [&] { click(window->VekPushBInstelStop()); }, "32[0,0]"},
    };
    for (const auto& [what, stop, startMoving, press, other, otherStop, otherStopFrame] : cases) {
        SCOPED_TRACE(what);
        anewConnectedReady();
        startMoving();
        controller.line.loseRequest(stop);
        takeSent();
        press();
        run(300ms);
        other();
        const std::string stopFrame = describeFrames(frame(stop));
        EXPECT_THAT(framesDuring(2s), Not(HasSubstr(stopFrame))) << "while the other motion runs";
        otherStop();
        const std::string frames = framesDuring(3s);
        EXPECT_THAT(after(frames, otherStopFrame), HasSubstr(stopFrame)) << frames;
        EXPECT_FALSE(controller.jog().has_value());
    }
}

// A jog's stop can't be judged by a bridge that a turn moves: it is neither sent again nor given up on while
// the turn runs, and the bridge that stands at the turn's end has it.
TEST_F(KeptOrders, AJogsStopIsJudgedOnlyOnceATurnThatMovesTheBridgeHasEnded) {
    connectReady();
    key(Qt::Key_Left, true);
    playUntil([&] { return controller.jog().has_value(); });
    window->vekSlDoel().setValue(13);
    click(window->vekPbStart());
    run(300ms);
    takeSent();
    key(Qt::Key_Left, false);
    playUntil([&] { return controller.turns(); });
    playUntil([&] { return !controller.turns() && state().bridge.owedStops.empty(); });
    const std::string frames = describeFrames(takeSent());
    EXPECT_EQ(std::ranges::count(words(frames), "30[0,0]"), 1) << frames;
    EXPECT_FALSE(dismissMessages().contains("De VEk stopt de brug niet: ze draait nog."));
    EXPECT_EQ(controller.bridge.position(), controller.memory.exits[13].position)
        << "the turn ran to its exit";
    run(1s);
    EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << "the polling ends";
}

// A resend never stops what the user started after the stop.
TEST_F(KeptOrders, ANewerJogEndsTheResendsOfAStop) {
    connectReady();
    start();
    click(window->VekPushBInstel2());
    playUntil([&] { return controller.jog().has_value(); });
    controller.line.loseRequest(jogStop);
    click(window->VekPushBInstelStop());
    run(300ms);
    click(window->VekPushBInstel1());
    const std::string frames = framesDuring(4s);
    EXPECT_THAT(frames, Not(HasSubstr("32[0,0]")));
    ASSERT_TRUE(controller.jog().has_value());
    EXPECT_EQ(*controller.jog(), (Datagram{Command::JogOrder, {JogSpeed::Medium, Direction::Right}}));
}

// An answer 32 that the line lost leaves no count behind, by which a later report of a jog would be taken
// for the answer to an order.
TEST_F(KeptOrders, AJogReportedAfterALostAnswerIsSeen) {
    connectReady();
    start();
    controller.line.inject(sim::Fault::Lose, Command::JogOrder);
    click(window->VekPushBInstel2());
    run(2s);
    click(window->VekPushBInstelStop());
    playUntil([&] { return window->PbAfritBewarenGroen().isEnabled(); });
    controller.line.send({Command::JogOrder, {JogSpeed::Medium, Direction::Left}});
    run(100ms);
    EXPECT_FALSE(window->PbAfritBewarenGroen().isEnabled()) << "the controller says that the bridge jogs";
}

// A turn or move that the controller never sets off is said once the controller's start and bell delays
// and some seconds more have passed, and the save that ordered it is offered again: never the next side's
// save on the side that the bridge didn't leave.
TEST_F(KeptOrders, ATurnThatNeverSetsOffIsSaidAndItsSaveOfferedAgain) {
    const struct {
        const char* what;
        std::function<void()> upTo;
        Command ignored;
        BevelButton& (Controls::*save)() const;
        BevelButton& (Controls::*next)() const;
    } cases[] = {
        {"the change's turn to the red side", [&] { changeExit3(); }, Command::TurnOrder,
         &Controls::PbAfritWijzigBewarenGroen, &Controls::PbAfritWijzigBewarenRood},
        {"the teach run's half turn", [&] { start(); }, Command::TurnToPosition,
         &Controls::PbAfritBewarenGroen, &Controls::PbAfritBewarenRood},
    };
    // The simulated controller's start and bell delays, and the margin beyond them.
    constexpr Milliseconds delays = 3s + 5s;
    for (const auto& [what, upTo, ignored, save, next] : cases) {
        SCOPED_TRACE(what);
        anewConnectedReady();
        upTo();
        const Position standing = controller.bridge.position();
        controller.line.loseRequest(ignored);
        click(((*window).*save)());
        samplesTaken(9);
        Milliseconds waited{};
        bool nextOffered = false;
        for (; waited < 25s && QApplication::activeModalWidget() == nullptr; waited += 100ms) {
            run(100ms);
            nextOffered |= ((*window).*next)().isEnabled();
        }
        EXPECT_GE(waited, delays) << "the turn is given its delays";
        EXPECT_EQ(dismissMessages(), QStringList{"De VEk heeft de brug niet gedraaid."});
        EXPECT_FALSE(nextOffered) << "the next side's save on the side that the bridge never left";
        BevelButton& again = ((*window).*save)();
        playUntil([&] { return again.isEnabled(); });
        EXPECT_EQ(controller.bridge.position(), standing);
    }
}

// An emergency stop that the line lost while the turn waited out its delays goes again once the bridge
// sets off: standing until then, the bridge showed nothing of whether the stop arrived.
TEST_F(KeptOrders, AStopLostBeforeTheTurnSetOffGoesAgainWhenItDoes) {
    connectReady();
    controller.memory.delaySettings = {30, 20, 30, 5, 0, 1};
    click(window->vekButtonHaalWaardenOP());
    playUntil([&] { return state().delaysBeforeTurn == 5s; });
    window->vekSlDoel().setValue(13);
    click(window->vekPbStart());
    playUntil([&] { return controller.waitsToSetOff(); });
    run(1s);
    controller.line.loseRequest(Datagram{Command::StopOrder, {StopKind::Emergency}});
    takeSent();
    click(window->vekPbNoodstop());
    playUntil([&] { return controller.bridge.moving(); });
    playUntil([&] { return !controller.bridge.moving(); });
    const auto stops = std::ranges::count(words(describeFrames(takeSent())), std::string("8[1]"));
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(controller.turns());
}

// A turn or move given up on that the controller sets off late all the same, deaf to the stop that
// followed the box, is followed as what it is, and its step goes on where it ends: the next side's save,
// never the one offered again, nor only Cancel.
TEST_F(KeptOrders, AGivenUpTurnThatSetsOffLateLeadsToTheNextStep) {
    const struct {
        const char* what;
        std::function<void()> upTo, order;
        BevelButton& (Controls::*again)() const;
        BevelButton& (Controls::*next)() const;
    } cases[] = {
        {"the change's turn to its exit", [&] { chooseExit3(); },
         [&] { click(window->PbAfritWijzigStart()); }, &Controls::PbAfritWijzigStart,
         &Controls::PbAfritWijzigBewarenGroen},
        {"the change's turn to the red side", [&] { changeExit3(); },
         [&] { click(window->PbAfritWijzigBewarenGroen()); }, &Controls::PbAfritWijzigBewarenGroen,
         &Controls::PbAfritWijzigBewarenRood},
        {"the teach run's half turn", [&] { start(); }, [&] { click(window->PbAfritBewarenGroen()); },
         &Controls::PbAfritBewarenGroen, &Controls::PbAfritBewarenRood},
    };
    for (const auto& [what, upTo, order, again, next] : cases) {
        SCOPED_TRACE(what);
        // Later than the 3 s of delays that it reported and the margin, within the longest delays.
        orderGivenUpOn(upTo, order, 12s);
        EXPECT_THAT(framesDuring(100ms), testing::HasSubstr("8[]"));
        const Position before = controller.bridge.position();
        // The positions show a bridge that sets off within half a second.
        Milliseconds moved{};
        bool againAfterMoving = false;
        for (Milliseconds more{}; more < 30s && !((*window).*next)().isEnabled(); more += 100ms) {
            run(100ms);
            moved += controller.bridge.moving() || moved > 0ms ? 100ms : 0ms;
            againAfterMoving |= moved > 500ms && ((*window).*again)().isEnabled();
        }
        EXPECT_GT(moved, 0ms) << "the controller set off late";
        EXPECT_TRUE(((*window).*next)().isEnabled()) << "the next step is offered where the turn ended";
        EXPECT_FALSE(againAfterMoving) << "the step offered again, on a bridge that has left it";
        EXPECT_NE(controller.bridge.position(), before);
        EXPECT_TRUE(dismissMessages().isEmpty());
    }
}

// A save pressed on the step offered again, just before the given-up turn or move sets off late all the
// same, measures nothing that counts: the step goes on where the motion ends, with its save offered and
// the read-out showing where the bridge stands.
TEST_F(KeptOrders, ASavePressedAsAGivenUpTurnSetsOffLateLeavesTheNextStep) {
    const struct {
        const char* what;
        std::function<void()> upTo, order;
        BevelButton& (Controls::*pressed)() const;
        BevelButton& (Controls::*next)() const;
    } cases[] = {
        {"the change's turn to its exit",
         [&] {
             // Inside the exit's range, so that its green save is offered before the turn.
             controller.bridge =
                 sim::Bridge(static_cast<Position>(controller.memory.exits[3].position + 150));
             chooseExit3();
         },
         [&] { click(window->PbAfritWijzigStart()); }, &Controls::PbAfritWijzigBewarenGroen,
         &Controls::PbAfritWijzigBewarenGroen},
        {"the change's turn to the red side", [&] { changeExit3(); },
         [&] { click(window->PbAfritWijzigBewarenGroen()); }, &Controls::PbAfritWijzigBewarenGroen,
         &Controls::PbAfritWijzigBewarenRood},
        {"the teach run's half turn", [&] { start(); }, [&] { click(window->PbAfritBewarenGroen()); },
         &Controls::PbAfritBewarenGroen, &Controls::PbAfritBewarenRood},
        {"the teach run's move to the next exit",
         [&] {
             start();
             click(window->PbAfritBewarenGroen());
             playUntil([&] { return window->PbAfritBewarenRood().isEnabled(); });
         },
         [&] { click(window->PbAfritBewarenRood()); }, &Controls::PbAfritBewarenGroen,
         &Controls::PbAfritBewarenGroen},
    };
    constexpr Milliseconds setsOffAfter = 12s;
    // Before the set-off by so much that the measurement ends as the bridge leaves, or is cut off by it.
    for (const Milliseconds lead : {1500ms, 700ms, 200ms}) {
        for (const auto& [what, upTo, order, pressed, next] : cases) {
            SCOPED_TRACE(testing::Message()
                         << what << ", pressed " << lead.count() << " ms before it sets off");
            orderGivenUpOn(upTo, order, setsOffAfter);
            const Microseconds left = state().bridge.motionSince.value();
            runUntil([&] { return clock.now() >= left + setsOffAfter - lead; });
            BevelButton& save = ((*window).*pressed)();
            ASSERT_TRUE(save.isEnabled()) << "the step offered again";
            click(save);
            playUntil([&] { return controller.bridge.moving(); });
            BevelButton& nextSave = ((*window).*next)();
            playUntil([&] { return nextSave.isEnabled(); });
            EXPECT_FALSE(controller.bridge.moving());
            const Position at = controller.bridge.position();
            EXPECT_NEAR(leadingNumber(window->tfBrugStandWo().text()), at, 3);
            if (state().wijzigenAfritFlag) {
                EXPECT_NEAR(leadingNumber(window->tfWijzigAfritHuidig().text()), toDegrees(at), 0.1);
            }
            EXPECT_TRUE(dismissMessages().isEmpty());
        }
    }
}

// A turn of the operating panel that never sets off while a change waits for its exit to be chosen is
// none of the change's: it offers no save of a side that the change has not yet turned to.
TEST_F(KeptOrders, APanelTurnGivenUpLeavesAChangeAsItWas) {
    connectReady();
    click(window->pbStartWijzigen());
    controller.line.loseRequest(Command::TurnOrder);
    // The red side of the exit that the change holds from the start.
    window->vekSlDoel().setValue(redSideOf(state().wijzigenAfritNummer));
    click(window->vekPbStart());
    playUntil([&] { return QApplication::activeModalWidget() != nullptr; });
    EXPECT_EQ(dismissMessages(), QStringList{"De VEk heeft de brug niet gedraaid."});
    run(2s);
    EXPECT_FALSE(state().adjustingSide);
    EXPECT_FALSE(window->PbAfritWijzigBewarenGroen().isEnabled());
    EXPECT_TRUE(window->PopMenuWijzigen().isEnabled()) << "the exit is still to be chosen";
}

// A line that answers no poll for seconds while the change's turn runs ends the polling; once it answers
// again, the position is asked until it comes, and the green save is offered where the turn ended.
TEST_F(KeptOrders, AChangeAsksItsPositionAgainAfterAMutePolling) {
    connectReady();
    chooseExit3();
    controller.line.inject(sim::Fault::Lose, Command::Position, 40);
    click(window->PbAfritWijzigStart());
    playUntil([&] { return window->TimerBrug().mode() == Timer::Mode::Off; });
    dismissMessages();
    playUntil([&] { return window->PbAfritWijzigBewarenGroen().isEnabled(); });
}

// The delays that the last connection's controller reported say nothing of the next one's: until it has
// reported its own, a turn that never sets off is given the wait for the longest delays.
TEST_F(KeptOrders, ATurnIsGivenTheDelaysOfTheControllerOnTheLine) {
    controller.memory.delaySettings = {0, 0, 30, 5, 0, 1};
    connectReady();
    cutAndReconnect();
    controller.memory.delaySettings = {127, 127, 30, 5, 0, 1};
    controller.line.inject(sim::Fault::Lose, Command::DelaySettings, 4);
    playUntil([&] { return window->pbStartWijzigen().isEnabled(); });
    run(5s);
    dismissMessages(); // the settings that never came
    controller.line.loseRequest(Command::TurnOrder);
    window->vekSlDoel().setValue(13);
    click(window->vekPbStart());
    Milliseconds waited{};
    bool said = false;
    for (; waited < 40s && !said; waited += 100ms) {
        run(100ms);
        said = dismissMessages().contains("De VEk heeft de brug niet gedraaid.");
    }
    EXPECT_TRUE(said);
    EXPECT_GE(waited, longestDelays) << "not the last controller's delays of nothing";
    EXPECT_LE(waited, longestDelays + startMargin + 2s);
}

// A move whose end the controller's word didn't bring has ended where the positions show it arrived.
TEST_F(KeptOrders, AMoveEndsWhereThePositionsShowItArrived) {
    connectReady();
    start();
    controller.line.inject(sim::Fault::Lose, Datagram{Command::TurnToPosition, {MoveState::Stopped}});
    click(window->PbAfritBewarenGroen());
    playUntil([&] { return controller.turns(); });
    playUntil([&] { return !controller.turns(); });
    run(standingWindow + 500ms);
    EXPECT_TRUE(window->PbAfritBewarenRood().isEnabled());
}

} // namespace
} // namespace vek::test
