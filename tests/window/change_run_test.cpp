/*
 * Runs the change of one exit from the window through to the simulated controller, and checks what
 * ends up in the controller's table when a measurement is disturbed, the cable is pulled or the
 * send queue is full. The fixture connects before a test body starts; startChange() opens a run,
 * and saving first green and then red leads to Done, which writes both entries. The helpers share
 * their state through the window and the controller, so the order of calls matters. Two tests
 * detach the controller and give its answers by hand.
 */
#include "exits/ranges.h"
#include "tests/support/teaching_test.h"

namespace vek::test {
namespace {

// The red side of exit 3 is entry 27, which the expected frames below spell out as a number, so
// another slot needs other frames too.
constexpr int slot = 3;

// A change of exit 3 against the simulated controller, whose bridge really turns.
class ChangeRun : public TeachingTest {
protected:
    // Tests thus begin with a connected window; those that need another start open a new one with
    // openWindow().
    ChangeRun() { connectController(); }

    // Gives one letter for each enabled button, in the order listed: "GC" while the green side can
    // be saved, "RC" once it is the red side's turn.
    std::string offered() const {
        return enabledAmong({{"PbAfritWijzigBewarenGroen", 'G'},
                             {"PbAfritWijzigBewarenRood", 'R'},
                             {"PbAfritWijzigGereed", 'D'},
                             {"PbAfritWijzigAnnuleren", 'C'}});
    }

    void startChange() {
        click(window->pbStartWijzigen());
        window->PopMenuWijzigen().setCurrentText(QString::number(slot));
        click(window->PbAfritWijzigStart());
        settle();
    }

    // Waits until the measurement is over, so a test that wants to disturb it must press the
    // button itself.
    void saveSide(BevelButton& side) {
        click(side);
        settle();
    }

    // Both sides measured, the red one a little off where the controller has it, so that its write shows.
    std::pair<ExitEntry, ExitEntry> measureBothSides() {
        startChange();
        saveSide(window->PbAfritWijzigBewarenGroen());
        // The new bridge stands 20 further without the window having been told, hence the press of
        // PushButton1 to ask its position before red is saved.
        controller.bridge = sim::Bridge(controller.bridge.position() + 20);
        window->PushButton1().click();
        settle();
        saveSide(window->PbAfritWijzigBewarenRood());
        return {{state().wijzigAfritNieuwGroen, ExitState::Taught},
                {state().wijzigAfritNieuwRood, ExitState::Taught}};
    }

    void reconnect() {
        serial.unplug();
        dismissMessages();
        connectController();
    }

    // Whether the controller holds this exit strictly between its neighbours.
    bool storedInside(int exitNumber) const {
        const ExitTable& table = controller.memory.exits;
        return liesInside(neighboursOf(table, exitNumber), table[exitNumber].position);
    }

    // Member initialisers run before the constructor's body, so this is the table from before the
    // first connection.
    const ExitTable before = controller.memory.exits;
};

// The arrow keys ask no position while they jog, so the bracket may still show the last one.
TEST_F(ChangeRun, ASideIsStoredOnlyIfMeasuredStandingInsideItsRange) {
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"an arrow key held during the samples",
         [&] {
             // Down and up are separate events 300 ms apart, so the key is held while the clock
             // runs and let go before settle().
             QTest::simulateEvent(window->windowHandle(), true, Qt::Key_Right, {}, {}, false);
             run(300ms);
             QTest::simulateEvent(window->windowHandle(), false, Qt::Key_Right, {}, {}, false);
         }},
        {"\">\" held during the samples",
         [&] {
             press(window->VekPushBInstel());
             run(700ms);
             release(window->VekPushBInstel());
         }},
        {"a bridge that stands past its neighbour unseen",
         [&] { controller.bridge = sim::Bridge(controller.memory.exits[slot + 1].position + 10); }},
    };
    for (const auto& [what, spoil] : cases) {
        openWindow(services());
        connectController();
        startChange();
        ASSERT_EQ(offered(), "GC") << what;
        // The text of the case picks the moment: the unseen bridge has to be in place before the
        // press, while the keys must go down after it, when samples are being taken. A case
        // renamed so that it no longer starts with "a bridge" would be spoiled at the wrong time.
        const bool beforeThePress = std::string_view(what).starts_with("a bridge");
        if (beforeThePress) {
            spoil();
        }
        // Not saveSide(), since that would settle the measurement before spoil() could disturb it.
        click(window->PbAfritWijzigBewarenGroen());
        if (!beforeThePress) {
            spoil();
        }
        settle();
        EXPECT_EQ(state().wijzigenAfritZijde, ChangeSide::Green) << what << ": the green side is not stored";
        EXPECT_THAT(sent(), testing::Not(testing::HasSubstr("5[1,27]"))) << what;
        // Two truth values are compared, so the button must be on for a bridge inside the range
        // and off for one outside; the third case puts it 10 past exit 4.
        EXPECT_EQ(offered().find('G') != std::string::npos,
                  liesInside(state().adjustedNeighbours, controller.bridge.position()))
            << what << ": offered again where the bridge stands inside";
    }
    click(window->PbAfritWijzigAnnuleren());
    settle();
    // The loop leaves the controller's memory in place, so this one comparison covers the three
    // cases.
    EXPECT_EQ(controller.memory.exits, before) << "nothing was written";
}

TEST_F(ChangeRun, GoesOnAfterAPulledCable) {
    const struct {
        const char* what;
        std::function<void()> upTo;
    } moments[] = {
        {"during the turn to the exit",
         [&] {
             click(window->pbStartWijzigen());
             window->PopMenuWijzigen().setCurrentText(QString::number(slot));
             click(window->PbAfritWijzigStart());
             // A run of 150 ms instead of settle() leaves the turn under way when the cable goes.
             run(150ms);
         }},
        {"during the green measurement",
         [&] { startChange(), click(window->PbAfritWijzigBewarenGroen()), run(300ms); }},
        {"with the green side saved", [&] { startChange(), saveSide(window->PbAfritWijzigBewarenGroen()); }},
        {"during the red measurement",
         [&] {
             startChange();
             saveSide(window->PbAfritWijzigBewarenGroen());
             click(window->PbAfritWijzigBewarenRood());
             run(300ms);
         }},
    };
    for (const auto& [what, upTo] : moments) {
        openWindow(services());
        // The previous round ended by writing new entries, so a fresh controller gives each round
        // the same table and bridge to start from.
        controller = {};
        connectController();
        upTo();
        reconnect();
        window->PushButton1().click(); // where the bridge stands now
        settle();
        EXPECT_TRUE(window->RectBedienInstelingen().isEnabled()) << what << ": the jog bar is the run's";
        EXPECT_FALSE(window->vekPbStart().isEnabled()) << what << ": the operating panel is not";
        EXPECT_TRUE(window->vekPbNoodstop().isEnabled()) << what << ": but for its emergency stop";
        // A cut before green was stored leaves both sides to do, a later one just the red side.
        // Either way the run must arrive at "RC".
        if (state().wijzigenAfritZijde == ChangeSide::Green) {
            ASSERT_EQ(offered(), "GC") << what;
            saveSide(window->PbAfritWijzigBewarenGroen());
        }
        ASSERT_EQ(offered(), "RC") << what;
        saveSide(window->PbAfritWijzigBewarenRood());
        click(window->PbAfritWijzigGereed());
        settle();
        // The two entries must go out directly after one another, 3 before 27, with no frame
        // between them.
        EXPECT_THAT(sent(), testing::ContainsRegex(R"(38\[3,[0-9,]+\] 38\[27,)")) << what;
        EXPECT_TRUE(storedInside(slot) && storedInside(redSideOf(slot))) << what;
    }
}

TEST_F(ChangeRun, ADoneThatTheCableCutIsWrittenAgain) {
    const std::pair<ExitEntry, ExitEntry> sides = measureBothSides();
    const ExitEntry green = sides.first;
    const ExitEntry red = sides.second;
    click(window->PbAfritWijzigGereed());
    // Stops the clock as soon as green has arrived; running on would let the red write through as
    // well.
    runUntil([&] { return controller.memory.exits[slot] == green; });
    serial.unplug();
    dismissMessages();
    // Guards the test itself: unless the old red entry is still there, the reconnect has nothing
    // to make up for. The shift of 20 in measureBothSides() keeps old and new apart.
    ASSERT_NE(controller.memory.exits[redSideOf(slot)], red) << "the cable took the second write";
    EXPECT_FALSE(window->pbStartWijzigen().isEnabled());
    connectController();
    EXPECT_EQ(controller.memory.exits[redSideOf(slot)], red);
    EXPECT_TRUE(window->pbStartWijzigen().isEnabled()) << "the table has been read back";
}

// Neither side's write nor the read that shows them may be lost to a full queue.
TEST_F(ChangeRun, ADoneWithAFullQueueWritesBothSides) {
    const std::pair<ExitEntry, ExitEntry> sides = measureBothSides();
    const ExitEntry green = sides.first;
    const ExitEntry red = sides.second;
    // Relay orders serve as filling; the loop ends with the counter at queueCapacity, so Done is
    // pressed with no place left.
    while (state().outBufferTeller < queueCapacity) {
        window->queueDatagram(Command::RelayOrder, {RelayAction::Switch, 0});
    }
    click(window->PbAfritWijzigGereed());
    // The start button comes back on after the table has been read back, which makes it the sign
    // that the writes and the read are over.
    runUntil([&] { return window->pbStartWijzigen().isEnabled(); });
    EXPECT_EQ(controller.memory.exits[slot], green);
    EXPECT_EQ(controller.memory.exits[redSideOf(slot)], red);
    EXPECT_EQ(state().afrit, controller.memory.exits);
}

TEST_F(ChangeRun, AReconnectTellsTheControllerAgainWhatTheRunSet) {
    const struct {
        const char* what;
        std::function<void()> upTo;
        // A pattern anchored with ^, so it fixes the opening frames and their order: a teach run
        // repeats both 40 and 41, the green side of a change just 41, and the red side neither.
        const char* first;
    } cases[] = {
        {"a teach run", [&] { start(); }, R"(^1\[\] 40\[1\] 41\[78,0,32,78,0,32\] 20\[\])"},
        {"a change run on its green side", [&] { startChange(); }, R"(^1\[\] 41\[[0-9,]+\] 20\[\])"},
        {"a change run on its red side",
         [&] { startChange(), saveSide(window->PbAfritWijzigBewarenGroen()); }, R"(^1\[\] 20\[\])"},
    };
    for (const auto& [what, upTo, first] : cases) {
        openWindow(services());
        connectController();
        upTo();
        // Reads away the frames sent so far; otherwise ^ would meet those instead of the
        // reconnect's first frame.
        sent();
        serial.unplug();
        dismissMessages();
        controllerAttached = true;
        click(window->comPBStart());
        settle();
        EXPECT_THAT(sent(), testing::ContainsRegex(first)) << what;
    }
}

// The range comes from the neighbours in the table that was read.
TEST_F(ChangeRun, StartsOnlyOnATableReadWhole) {
    openWindow(services());
    controllerAttached = false;
    EXPECT_FALSE(window->pbStartWijzigen().isEnabled()) << "before any connection";
    connectOnly();
    for (int number = firstExit; number < 30; ++number) {
        // Frames carry a position in three parts, high * 256 + flag * 128 + low: 1700 goes as 6,
        // 1, 36, for 1536 + 128 + 36.
        const ValueTriple position = ValueTriple::of(before[number].position);
        answer(31, {number, position.high, position.flag, position.low, 1});
    }
    // The last entry arrives after a gap, so its arrival alone must not count as a whole table.
    answer(31, {48, 0, 0, 0, 1});
    EXPECT_FALSE(window->pbStartWijzigen().isEnabled()) << "exits 30 to 47 are unread";
    answerExitTable();
    EXPECT_TRUE(window->pbStartWijzigen().isEnabled());
}

TEST_F(ChangeRun, AStrayConnectAnswerDuringTheUploadResendsNothing) {
    openWindow(services());
    controllerAttached = false;
    teachOneAndPressDone();
    for (int exitNumber = 1; exitNumber <= lastExit; ++exitNumber) {
        run(150ms);
        if (exitNumber == 6) {
            // The stray answer comes before entry 6 is confirmed, while the upload is still
            // waiting.
            answer(1);
        }
        answer(37, {exitNumber});
    }
    // Leaves time for a late repeat to go out, so that the count below would catch it.
    run(3s);
    std::map<int, int> sends;
    std::istringstream frames(sent());
    for (std::string frame; frames >> frame;) {
        if (frame.starts_with("37[")) {
            // stoi stops at the first character that isn't part of the number, so "37[12,..."
            // counts for exit 12.
            ++sends[std::stoi(frame.substr(3))];
        }
    }
    // Both checks are needed: a lost entry lowers the number of keys, while a repeated one leaves
    // it at 48 and raises a count to 2.
    EXPECT_EQ(sends.size(), 48U);
    EXPECT_TRUE(std::ranges::all_of(sends, [](const auto& entry) { return entry.second == 1; }));
}

} // namespace
} // namespace vek::test
