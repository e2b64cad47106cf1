/*
 * Tests the window's serial link on a clock moved by hand, with a port that records what is
 * written and answers fed in as the controller's. A test queues datagrams or clicks buttons, lets
 * time pass with run() or sent(), and compares frames, write times, log rows or the state of the
 * controls. sent() lets the queue go out and empties the record, so what waits in the queue has to
 * be checked before it. The clock and the port outlive a window, so tables of cases open a new one
 * or end the connection between cases.
 */
#include "tests/support/window_test.h"

namespace vek::test {
namespace {

using Link = WindowTest;

// Stops, which may be queued before any connection.
TEST_F(Link, SendsInOrderOnEverySecondTick) {
    // The data tells the three stops apart, so the expected list proves their order too.
    for (int kind = 1; kind <= 3; ++kind) {
        window->queueDatagram(Command::StopOrder, {kind});
    }
    std::vector<std::string> ticks;
    for (int tick = 1; tick <= 8; ++tick) {
        // The third stop left at 250 ms and the ticks at 300 and 350 had nothing to send. The gap
        // is over, so a stop queued just before tick 8 leaves on that very tick.
        if (tick == 8) {
            window->queueDatagram(Command::StopOrder);
        }
        clock.advance(50ms);
        ticks.push_back(describeFrames(std::exchange(serial.written, {})));
    }
    EXPECT_THAT(ticks, testing::ElementsAre("8[1]", "", "8[2]", "", "8[3]", "", "", "8[]"));
}

// Frames keep at least 100 ms between them. Held up from 110 ms for 86, the tick of 150 runs at
// 196; the next frame may go from 296 and leaves on the tick of 300. Held up for 50, the frame
// leaves at 160 and the next at 260, as soon as the gap ends. In the third case the tick of 100
// runs at 146, which must not bring the second frame before 150.
TEST_F(Link, ATickThatComesLateBringsNoFrameForward) {
    const struct {
        Milliseconds busyFrom, busyFor;
        std::vector<long> frameTimes;
    } cases[] = {
        {110ms, 86ms, {50, 196, 300, 400, 500}}, // the tick of the second frame comes late
        {110ms, 50ms, {50, 160, 260, 360, 460}}, // less late: the next frame waits for the gap
        {60ms, 86ms, {50, 150, 250, 350, 450}},  // the counting tick comes late
        {110ms, 230ms, {50, 340, 440, 540, 640}},
    };
    for (const auto& [busyFrom, busyFor, frameTimes] : cases) {
        openWindow(services());
        // The clock runs on from case to case, so times count from the opening of this window.
        const auto start = std::chrono::duration_cast<Milliseconds>(clock.now());
        serial.writeTimes.clear();
        for (int count = 0; count < 5; ++count) {
            window->queueDatagram(Command::StopOrder);
        }
        run(busyFrom);
        clock.holdUp(busyFor);
        run(1s);
        std::vector<long> times;
        for (const Milliseconds time : serial.writeTimes) {
            times.push_back((time - start).count());
        }
        EXPECT_EQ(times, frameTimes) << busyFrom.count() << " + " << busyFor.count();
    }
}

// The gap runs from the end of the write, not from the tick that began it. Held up for 10 ms, the
// write of tick 50 ends at 60 and the next goes at 160. Held up for 30, it ends at 80; the gap is
// over at 180, 30 ms past the tick of 150, and the frame is left to the tick of 200.
TEST_F(Link, TheGapCountsFromWhenTheFrameReachedTheLine) {
    const struct {
        Milliseconds heldFor;
        std::vector<long> frameTimes;
    } cases[] = {
        {10ms, {60, 160, 260, 360, 460}}, // the next frame waits for the gap
        {30ms, {80, 200, 300, 400, 500}}, // the gap ends more than half a tick after the next tick
    };
    for (const auto& [heldFor, frameTimes] : cases) {
        openWindow(services());
        const auto start = std::chrono::duration_cast<Milliseconds>(clock.now());
        serial.writeTimes.clear();
        // The flag lives in the lambda, hence mutable; exchange() yields true once, so only the
        // first write of each case is held up.
        serial.whileWriting = [this, held = heldFor, first = true]() mutable {
            if (std::exchange(first, false)) {
                clock.holdUp(held);
            }
        };
        for (int count = 0; count < 5; ++count) {
            window->queueDatagram(Command::StopOrder);
        }
        run(1s);
        std::vector<long> times;
        for (const Milliseconds time : serial.writeTimes) {
            times.push_back((time - start).count());
        }
        EXPECT_EQ(times, frameTimes) << "the first write held up for " << heldFor.count() << " ms";
    }
}

TEST_F(Link, ReceivedBytesEndTheGapWhenItsTimerIsHeldUp) {
    connectOnly();
    // The line falls quiet, up to a whole second and so to a tick of the sender.
    run(2s - std::chrono::duration_cast<Milliseconds>(clock.now()) % 1s);
    const auto start = std::chrono::duration_cast<Milliseconds>(clock.now());
    serial.writeTimes.clear();
    for (int relay = 0; relay < 3; ++relay) {
        window->queueDatagram(Command::RelayOrder, {RelayAction::Switch, relay});
    }
    // The second frame, due at 150, leaves at 160, so the gap before the third ends at 260. The
    // clock stands at 250 after the next run and then jumps to 265 without the gap's timer having
    // run, so it is the arriving byte that sends the frame.
    run(110ms);
    clock.holdUp(50ms);
    run(90ms); // the third frame now waits 10 ms for the gap to end
    clock.holdUp(15ms);
    serial.deliver({7});
    EXPECT_THAT(serial.writeTimes, testing::ElementsAre(start + 50ms, start + 160ms, start + 265ms));
}

TEST_F(Link, LampsStayRedUntilTheLineHasBeenQuiet) {
    connectOnly();
    window->queueDatagram(Command::Status);
    serial.deliver({7});
    run(140ms);
    EXPECT_EQ(window->comLedOut().color(), led::red);
    // This byte starts the wait of the incoming lamp anew. The lamp is still red 389 ms after the
    // first byte and turns grey at 390, which is 250 after the second.
    serial.deliver({7});
    run(249ms);
    EXPECT_EQ(window->comLedOut().color(), led::activityGrey);
    EXPECT_EQ(window->comLedIn().color(), led::red);
    run(1ms);
    EXPECT_EQ(window->comLedIn().color(), led::activityGrey);
}

// Held down, a button repeats faster than frames leave; the answer to the request that waits serves all.
TEST_F(Link, ARequestThatWaitsIsNotQueuedTwice) {
    connectByHand();
    for (int press = 0; press < queueCapacity + 5; ++press) {
        click(window->PushButton1());
    }
    EXPECT_EQ(state().outBufferTeller, 1);
    EXPECT_EQ(sent(), "30[]");
}

TEST_F(Link, AFullQueueSaysWhatItDropsAndStillTakesAnEmergencyStop) {
    connectByHand();
    window->vekListboxCommunicatie().deleteAllRows();
    // Five orders too many are dropped as they come and the stop pushes out a sixth, hence six
    // rows in the log emptied above.
    for (int order = 0; order < queueCapacity + 5; ++order) {
        click(window->PushButton6());
    }
    click(window->vekPbNoodstop());
    const QStringList dropped = rowsOf(window->vekListboxCommunicatie()).filter("dropped");
    ASSERT_EQ(dropped.size(), 6);
    // The row shows the whole frame: 193, the command, the number of data bytes, the data and a
    // check byte. The check is the exclusive or of the rest without its top bit: 193 ^ 6 ^ 2 ^ 1 ^
    // 0 = 196, less 128 is 68.
    EXPECT_EQ(dropped.last(), "Queue full, datagram dropped: 193 6 2 1 0 68");
    // The stop goes ahead of the orders, and is followed until the bridge stands.
    EXPECT_THAT(sent(), testing::MatchesRegex(R"(8\[1\]( 6\[1,0\])+( 30\[\])*)"));
}

// A stop always finds room, but never in the place of what nothing would give again or say was lost.
TEST_F(Link, AFullQueueMakesRoomForAStopWithWhatIsLeastMissed) {
    const Datagram relay{Command::RelayOrder, {RelayAction::Switch, 0}};
    const Datagram connectRequest{Command::Connect};
    const Datagram poll{Command::Position};
    const Datagram turn{Command::TurnOrder, {Direction::Right, 3}};
    const Datagram settingsWrite{Command::DelaySettings, {1, 2, 3, 4, 0, 1}};
    // The connect request must survive in each case that has one, though it is the newest. A poll
    // or a turn goes before the relay orders do; a relay order goes only where nothing less missed
    // is queued.
    const struct {
        const char* what;
        std::vector<Datagram> newest; // queued after the relay orders that fill the rest
        bool kept;                    // the last of them waits to be given again
        Datagram lost;
    } cases[] = {
        {"the connect request newest", {connectRequest}, false, relay},
        {"a poll older than the connect request", {poll, connectRequest}, false, poll},
        {"a turn, which the stop would end", {turn, connectRequest}, false, turn},
        {"a write that its wait gives again", {settingsWrite}, true, settingsWrite},
    };
    for (const auto& [what, newest, kept, lost] : cases) {
        SCOPED_TRACE(what);
        openWindow(services());
        connectByHand();
        while (state().outBufferTeller < queueCapacity - std::ssize(newest)) {
            window->queueDatagram(relay);
        }
        for (const Datagram& datagram : newest) {
            // Only sendOrder() leaves a wait behind that gives the datagram again; one put
            // straight into the queue would be gone for good.
            if (kept && datagram == newest.back()) {
                window->sendOrder(datagram);
            } else {
                window->queueDatagram(datagram);
            }
        }
        ASSERT_EQ(state().outBufferTeller, queueCapacity);
        const auto queue = [&] { return std::vector(state().outData.begin(), state().outData.end()); };
        const std::vector before = queue();
        EXPECT_TRUE(window->queueDatagram(jogStop));
        const std::vector after = queue();
        // Counts are compared because the queue holds many equal relay orders: exactly one must
        // go.
        EXPECT_EQ(std::ranges::count(after, lost), std::ranges::count(before, lost) - 1);
        EXPECT_EQ(std::ranges::count(after, connectRequest), std::ranges::count(before, connectRequest));
        const std::string frames = sent();
        if (kept) {
            EXPECT_THAT(frames, testing::EndsWith(describeFrames(frame(settingsWrite)))) << "it goes again";
        }
    }
}

TEST_F(Link, AFullQueueSaysItTookAStopThoughItDroppedAnEqualOne) {
    const auto stop = [](int reason) { return Datagram{Command::StopOrder, {reason}}; };
    // With reasons 1 to queueCapacity, stop(1) equals only the oldest entry. If that one makes
    // room, the queue holds as many equal stops as before, so the result can't be told from such a
    // count.
    std::vector<Datagram> differentStops;
    for (int reason = 1; reason <= queueCapacity; ++reason) {
        differentStops.push_back(stop(reason));
    }
    const struct {
        const char* what;
        std::vector<Datagram> queued;
        Datagram newcomer;
        bool taken;
    } cases[] = {
        {"full of the same stop", std::vector(queueCapacity, jogStop), jogStop, true},
        {"its only equal is the oldest", differentStops, stop(1), true},
        {"no stop", std::vector(queueCapacity, Datagram{Command::Status}), {Command::Status}, false},
    };
    for (const auto& [what, queued, newcomer, taken] : cases) {
        openWindow(services());
        for (const Datagram& datagram : queued) {
            window->queueDatagram(datagram);
        }
        EXPECT_EQ(window->queueDatagram(newcomer), taken) << what;
    }
}

// A port that is new gets selected, the last one if several are. When ports only vanish, the
// choice falls on the first: from a, b, c to a, c it is a, though c was selected and is still
// there.
TEST_F(Link, ThePortListFollowsTheSystemByName) {
    const std::pair<QStringList, QString> steps[] = {{{"a", "b"}, "b"}, {{"a", "b", "c"}, "c"},
                                                     {{"a", "c"}, "a"}, {{"a", "d"}, "d"},
                                                     {{}, ""},          {{"e", "f"}, "f"}};
    for (const auto& [ports, selected] : steps) {
        serial.ports = ports;
        run(500ms);
        EXPECT_EQ(window->comPopmPoort().rows(), ports);
        EXPECT_EQ(window->comPopmPoort().currentText(), selected);
        EXPECT_EQ(window->comPBStart().isEnabled(), !ports.isEmpty());
    }
    window->comPopmPoort().setCurrentIndex(0);
    run(500ms);
    // No time passes before the click, so the window still shows e in first place while the system
    // already has d there.
    serial.ports = {"d", "e", "f"};
    click(window->comPBStart());
    EXPECT_EQ(serial.openPort, "e") << "the port shown, not the one that has its place now";
}

TEST_F(Link, ConnectsAndDisconnectsOnTheControllersWord) {
    run(500ms);
    click(window->comPBStart());
    // Until the controller answers, another click repeats the connect request instead of asking
    // for a disconnect.
    click(window->comPBStart());
    EXPECT_EQ(sent(), "1[] 1[]");
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(window->comPBStart().text(), "Sluit verbinding");
    EXPECT_FALSE(window->comPopmPoort().isEnabled());
    EXPECT_EQ(window->comLedKWP().color(), led::red);

    answer(1);
    serial.ports = {"other"};
    EXPECT_EQ(sent(), "20[] 51[] 52[] 30[] 31[1] 3[]");
    EXPECT_EQ(window->comLedKWP().color(), led::green);
    EXPECT_EQ(window->comPopmPoort().currentText(), "ttyA") << "the list rests while connected";

    // The click only asks: the label changes at once, but the port stays open until answer 2
    // comes, or that answer could not be received.
    click(window->comPBStart());
    EXPECT_EQ(sent(), "2[]");
    EXPECT_EQ(window->comPBStart().text(), "Verbind");
    EXPECT_TRUE(serial.isOpen());

    answer(2);
    run(500ms);
    EXPECT_FALSE(serial.isOpen());
    EXPECT_EQ(window->comLedKWP().color(), led::red);
    EXPECT_EQ(window->comPopmPoort().currentText(), "other");
    EXPECT_FALSE(window->vekPbStart().isEnabled() || window->vekButtonHaalWaardenOP().isEnabled());
}

// The device may come back under another name, whoever ended the connection.
TEST_F(Link, EveryEndOfAConnectionOffersThePortChoiceAgain) {
    // The first ending calls sent() so that the disconnect request is out, and off the record,
    // before its answer comes.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"disconnect answered", [&] { click(window->comPBStart()), sent(), answer(2); }},
        {"answer 2 unasked", [&] { answer(2); }},
        {"cable pulled", [&] { serial.unplug(), dismissMessages(); }},
    };
    for (const auto& [what, end] : endings) {
        serial.ports = {"ttyA"};
        connectByHand();
        answer(10, {1, 5}); // turning, so polling
        end();
        EXPECT_FALSE(serial.isOpen()) << what;
        EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << what << ": nobody is left to answer";
        EXPECT_TRUE(window->comPopmPoort().isEnabled()) << what;
        EXPECT_EQ(window->comPBStart().text(), "Verbind") << what;

        serial.ports = {"ttyB"};
        run(500ms);
        click(window->comPBStart());
        EXPECT_EQ(serial.openPort, "ttyB") << what;
        EXPECT_EQ(sent(), "1[]") << what;
        // Closes the port again, so that the next ending starts without a connection.
        answer(2);
    }
}

// A pseudo-terminal keeps what arrives while the port is closed.
TEST_F(Link, WhatTheLineKeptFromTheLastConnectionEndsNoOther) {
    connectByHand();
    click(window->comPBStart());
    sent();
    answer(2);
    // Two leftovers: a complete answer 2, which would end the new connection, and the start of a
    // frame announcing 8 data bytes, which would swallow the answer 1 that follows as its data.
    serial.keepForNextOpen(frameOf(2, {}));
    serial.keepForNextOpen({193, 51, 8});
    click(window->comPBStart());
    answer(1);
    EXPECT_TRUE(serial.isOpen() && state().KWPopen);
    EXPECT_EQ(sent(), "1[] 20[] 51[] 52[] 30[] 31[1] 3[]");
    EXPECT_FALSE(window->comPopmPoort().isEnabled());

    // Two disconnect requests are made and answer 2 closes the port before sent() runs. The
    // expected frames hold no 2[], which would end the connection just made.
    click(window->comPBStart());
    click(window->comPBStart());
    answer(2);
    click(window->comPBStart());
    answer(1);
    EXPECT_EQ(sent(), "1[] 20[] 51[] 52[] 30[] 31[1] 3[]")
        << "the second disconnect request, still queued, belonged to the last connection";
    EXPECT_TRUE(state().KWPopen);
}

TEST_F(Link, ABusyPortGivesABeepAndAMessageAndChangesNothing) {
    serial.busy = true;
    run(500ms);
    click(window->comPBStart());
    EXPECT_EQ(dismissMessages(), QStringList{"De geselecteerde seriele poort kan niet worden geopend!"});
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(sent(), "");
    // A failed attempt keeps the label of a window that has not connected yet; after a connection
    // has ended it reads "Verbind".
    EXPECT_EQ(window->comPBStart().text(), "Verbinden");
    EXPECT_TRUE(window->comPopmPoort().isEnabled());
}

TEST_F(Link, OnlyADeviceThatIsGoneEndsTheConnectionAndItsHalfFrame) {
    connectController();
    // The port is still there, so the error gives a message and leaves the connection alone.
    serial.error.raise();
    EXPECT_EQ(dismissMessages(), QStringList{"A serial port error occurred."});
    EXPECT_TRUE(state().KWPopen);

    // One of the 8 announced data bytes has come when the cable goes. Were the half frame kept,
    // the first bytes of the next connection would be taken for the other 7.
    serial.deliver({193, 51, 8, 1});
    serial.unplug();
    EXPECT_EQ(dismissMessages(), QStringList{"A serial port error occurred."});
    EXPECT_EQ(beeps, 2);
    EXPECT_FALSE(state().KWPopen);
    EXPECT_EQ(window->comPBStart().text(), "Verbind");
    EXPECT_FALSE(window->TabPanel1().isEnabled());

    connectController();
    EXPECT_TRUE(state().KWPopen);
    EXPECT_TRUE(window->vekPbStart().isEnabled() && window->TabPanel1().isEnabled());
}

TEST_F(Link, TheLogHasEveryByteAndWithItsSwitchOnEveryDatagram) {
    Listbox& log = window->vekListboxCommunicatie();
    // The rows are read before the click, which empties the list for the next step.
    const auto takeLog = [&] {
        sent();
        QString rows = rowsOf(log).join('|');
        click(window->vekPbCommunicatieScherm1());
        return rows;
    };
    connectOnly();
    takeLog();
    click(window->PushButton1());
    answer(4);
    // With the switch off, the request just sent leaves no row; received bytes do, one row each.
    EXPECT_EQ(takeLog(), "193|4|0|69");

    click(window->vekCheckBoxCommunicatieScherm());
    answer(3, {0, 5});
    EXPECT_EQ(takeLog(), "193|3|2|0|5|69|Datagram in:  Commando: opvragen positie en status|193 3 2 0 5 69");
    answer(5);
    click(window->vekPbStart());
    EXPECT_EQ(
        takeLog(),
        "193|5|0|68|Datagram in:|193 5 0 68|Datagram uit:  Commando: Geef draaiopdracht|193 5 2 1 1 70");
    click(window->CanvasDuits());
    click(window->PushButton1());
    // The stop is clicked after the request but overtakes it in the queue. Only the start of the
    // log is compared, since position requests may follow.
    click(window->vekPbNoodstop());
    EXPECT_THAT(takeLog().toStdString(),
                testing::StartsWith("Datagramm Ausgabe:|193 8 1 1 73|Datagramm Ausgabe: Befehl: drehen bei "
                                    "set Ausfahrt|193 30 0 95"));

    answer(2);
    log.deleteAllRows();
    window->queueDatagram(jogStop);
    sent();
    EXPECT_EQ(rowsOf(log).join('|'), "Port closed, datagram not sent: 193 32 2 0 0 99")
        << "a frame that found the port closed reached nobody";
}

TEST_F(Link, EachClearButtonEmptiesItsOwnList) {
    connectOnly();
    window->vekListboxCommunicatie().deleteAllRows();
    window->Listbox1().addRow("computed");
    // This answer is a frame of 9 bytes: 193, command, count, five data bytes and the check. They
    // are the 9 rows that the other two buttons must leave in the communication list.
    answer(31, {48, 0, 0, 0, 0});
    click(window->vekPbCommunicatieScherm());
    EXPECT_EQ(rowsOf(window->Listbox1()).size(), 0);
    EXPECT_EQ(rowsOf(window->Listbox2()).size(), 1);
    click(window->vekPbCommunicatieScherm2());
    EXPECT_EQ(rowsOf(window->Listbox2()).size(), 0);
    EXPECT_EQ(rowsOf(window->vekListboxCommunicatie()).size(), 9);
}

} // namespace
} // namespace vek::test
