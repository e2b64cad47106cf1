/*
 * Tests the teach run in which a user saves the green and the red side of up to 24 exits and has
 * the resulting table of 48 entries written to the controller. A save asks for ten position
 * samples, stores their mean and orders the program's next move; Done computes the table and
 * uploads it entry by entry, waiting for an acknowledgement before the next. The tests check
 * frames, offered buttons and stored state while answers come late, twice, damaged or out of turn,
 * or while the cable is out. A position travels as three numbers a, b, c that stand for a*256 +
 * b*128 + c, and a full turn is 16384.
 */
#include "tests/support/teaching_test.h"

#include "exits/table_computation.h"

namespace vek::test {
namespace {

using sim::Fault;
using testing::HasSubstr;
using testing::Not;

class TeachAll : public TeachingTest {
protected:
    // The initials of the buttons that are enabled: green, red, Done, Cancel, stop. With `within`, those
    // that the run offers behind that ancestor, which may be locked.
    std::string offered(const QWidget* within = nullptr) const {
        // The letters come out in the order of this list, which is why the expected strings read
        // "GDC" or "RC". Moving an entry would change them.
        return enabledAmong({{"PbAfritBewarenGroen", 'G'},
                             {"PbAfritBewarenRood", 'R'},
                             {"PbAfritGereed", 'D'},
                             {"PbAfritAnnuleren", 'C'},
                             {"PbAfritNoodstop", 'S'}},
                            within);
    }
};

TEST_F(TeachAll, LeadsThroughBothSidesOfAnExit) {
    connectByHand();
    click(window->pbStartInstellen());
    // Teach mode goes on first, then the area. Both its limits are 78*256 + 32 = 20000, which is
    // beyond a full turn of 16384 and so no place the bridge can reach.
    EXPECT_EQ(sent(), "40[1] 41[78,0,32,78,0,32]");
    EXPECT_EQ(offered(), "GC");
    EXPECT_TRUE(window->VekPushBInstel().isEnabled() && !window->vekPbStart().isEnabled());
    EXPECT_THAT(window->lblAfritNieuw().text().toStdString(), HasSubstr("gebied ingesteld. Draai de brug"));
    answer(32, {2, 1});
    EXPECT_EQ(offered(), "C");
    answer(32, {0, 0});
    EXPECT_EQ(offered(), "C") << "until the bridge is seen standing";
    bridgeStandsAt(10000);
    sent();

    // The program turns the bridge by 8191 to the other side: 10000 + 8191 = 18191, less a full
    // turn of 16384, is 1807, sent as 7*256 + 15.
    EXPECT_EQ(save(window->PbAfritBewarenGroen(), 10000), "36[7,0,15]");
    EXPECT_EQ(offered(), "S") << "the program's move runs from its order on";
    EXPECT_EQ(window->PbAfritBewarenRood().backColor(), qRgb(255, 100, 100));
    answer(36, {5});
    answer(32, {0, 0});
    EXPECT_EQ(offered(), "S") << "the late answer to a stop offers no save during the move";
    EXPECT_FALSE(window->VekPushBInstel().isEnabled());
    run(250ms);
    click(window->PbAfritNoodstop());
    answer(36, {0});
    // The stop goes out among position requests, whose number after it depends on timing, so the
    // pattern leaves it open.
    EXPECT_THAT(sent(), testing::MatchesRegex(R"(30\[\] 32\[0,0\]( 30\[\])*)"));
    // The bridge is followed until it stands.
    bridgeStandsAt(5000);
    sent();
    EXPECT_EQ(offered(), "RC");
    EXPECT_TRUE(window->PbAfritNoodstop().isHidden());

    // The limits now follow the saved exit: 39*256 + 46 = 10030 is green plus 30, and 6*256 + 128
    // + 116 = 1780 is red less 30. The move then goes to 39*256 + 116 = 10100, green plus 100,
    // towards the next exit.
    EXPECT_EQ(save(window->PbAfritBewarenRood(), 1810), "41[39,0,46,6,1,116] 36[39,0,116]");
    EXPECT_EQ(offered(), "S");
    // A first value of 1 reports the start of the move and 0 its end. The next green side is
    // offered at the end, and Done joins it now that one exit is complete.
    answer(36, {1});
    answer(36, {0});
    EXPECT_EQ(offered(), "GDC");
    answer(36, {1});
    EXPECT_EQ(offered(), "GDC") << "a late copy of the move's start";
    EXPECT_EQ(window->TfAfritInstel().text(), "2");
    EXPECT_EQ(rowsOf(window->Listbox1()), QStringList{"1:10000/1/1810/1"});

    save(window->PbAfritBewarenGroen(), 11000);
    answer(36, {0});
    // The first limit moves with the second exit, 43*256 + 22 = 11030, while the second stays at
    // 1780 and does not become 2770. The target is 43*256 + 92 = 11100.
    EXPECT_EQ(save(window->PbAfritBewarenRood(), 2800), "41[43,0,22,6,1,116] 36[43,0,92]")
        << "the maximum stays";
}

TEST_F(TeachAll, EndsWithTheComputedTableInTheController) {
    connectController();
    start();
    EXPECT_TRUE(controller.teachMode);
    teach(1000, 9190);
    teach(3000, 11195);
    teach(6000, 14188);
    click(window->PbAfritGereed());
    EXPECT_TRUE(window->PbAfritAnnuleren().isHidden() && window->vekPbStart().isEnabled());
    settle();
    run(3s);

    const std::string frames = sent();
    EXPECT_THAT(frames, testing::StartsWith("37[1,3,1,104,1] 37[2,5,0,120,0] "));
    // The order at the end matters: the last entry is written in teach mode, then the mode is
    // left, and after that the table is read back from entry 1.
    EXPECT_THAT(frames, HasSubstr(" 37[48,2,1,38,0] 40[0] 31[1] 31[2] "));
    EXPECT_EQ(occurrences(frames, "37["), 48);
    EXPECT_EQ(occurrences(frames, "40["), 1);
    EXPECT_EQ(occurrences(frames, "31["), 48);
    EXPECT_EQ(controller.memory.exits, computeExitTable(state().instelAfrit).table);
    // The red side of an exit lies 24 entries after its green side, so the exit taught at 3000 and
    // 11195 fills entries 6 and 30.
    EXPECT_EQ(controller.memory.exits[30], (ExitEntry{11195, ExitState::Taught}));
    EXPECT_FALSE(controller.teachMode);
    EXPECT_EQ(state().InstelFase, TeachPhase::Idle);
    EXPECT_EQ(rowsOf(window->Listbox1()).last(), "Vorig: 15Gemiddelde: 319");
    EXPECT_EQ(window->lblAfritNieuw().text(), "De posities van de afritten zijn bewaard in de VEk.");
}

TEST_F(TeachAll, OnlyTheNextSampleCounts) {
    start();
    click(window->PbAfritBewarenGroen());
    // Sample 2 comes before sample 1 and has to be dropped. Its 50*256 = 12800 would pull the mean
    // away from the 10000 that the valid samples carry.
    answer(35, {2, 50, 0, 0});
    for (int number = 1; number <= 9; ++number) {
        answer(35, {number, 39, 0, 16});
        // Short, beyond the turn, numbered 0, out of turn or repeated, and a 1 in mid-run.
        for (const std::vector<int>& stray : {std::vector{number + 1, 50, 0},
                                              {number + 1, 100, 0, 0},
                                              {0, 50, 0, 0},
                                              {number == 1 ? 10 : number, 50, 0, 0},
                                              {1, 50, 0, 0}}) {
            answer(35, stray);
        }
    }
    answer(35, {12, 39, 0, 16});
    // The tenth answer ends the measurement, but its 12800 stays out of the mean: "36[7,0,15]" is
    // 1807, which is 10000 + 8191 - 16384. Counted in, it would make the mean 10280 and the target
    // 2087.
    answer(35, {10, 50, 0, 0});
    EXPECT_THAT(sent(), testing::StartsWith("35[1] 35[2] 35[3] 35[4] 35[5] 35[6] 35[7] 35[8] 35[9] 35[10] "
                                            "36[7,0,15]"));
}

TEST_F(TeachAll, AStrayFirstSampleInMidRunLeavesTheMeanAlone) {
    connectController();
    start();
    controller.bridge = sim::Bridge(5000);
    click(window->PbAfritBewarenGroen());
    runUntil([&] { return state().averagingRun && state().averagingRun->samples.count == 5; });
    // A second sample 1 must neither start the count again nor join the mean, which stays 5000.
    // The target is 13191 = 51*256 + 128 + 7.
    answer(35, {1, 15, 1, 32}); // 4000
    settle();
    EXPECT_EQ(state().waardeWGem, 5000);
    EXPECT_THAT(sent(), HasSubstr("35[10] 36[51,1,7]")) << "turns to 5000 + 8191";
}

// Teaching works once a run, so a pulled cable must not end it: the run goes on where it stood.
TEST_F(TeachAll, AReconnectLetsTheRunGoOnWhereItStood) {
    const auto samples = [&](int count) {
        // The count is captured by copy because the predicate outlives the call that makes it; a
        // reference to the parameter would dangle.
        return [&, count] { return state().averagingRun && state().averagingRun->samples.count == count; };
    };
    const auto programMove = [&] { return window->PbAfritNoodstop().isVisible(); };
    // The stop button shows as soon as the move is ordered, which may be before the order has gone
    // out. The move counts as having left once no wait for its command remains.
    const auto programMoveLeft = [&] {
        return programMove() && std::ranges::none_of(state().waits, [](const Wait& wait) {
                   return wait.request.command == Command::TurnToPosition;
               });
    };
    const struct {
        const char* what;
        // The buttons are named through member pointers because every case opens a new window. A
        // reference taken here would belong to a window that is gone by then.
        BevelButton& (Controls::*pressed)() const;
        std::function<bool()> cutWhen;
        const char* offeredAgain;
        BevelButton& (Controls::*saveAgain)() const;
        bool red;
    } cuts[] = {
        {"green side measured", &Controls::PbAfritBewarenGroen, samples(4), "GDC",
         &Controls::PbAfritBewarenGroen, false},
        // A move that never left doesn't go on the next connection: its save is offered again.
        {"the program's move before it left", &Controls::PbAfritBewarenGroen, programMove, "GDC",
         &Controls::PbAfritBewarenGroen, false},
        {"the program's move under way", &Controls::PbAfritBewarenGroen, programMoveLeft, "RC",
         &Controls::PbAfritBewarenRood, true},
        {"red side measured", &Controls::PbAfritBewarenRood, samples(4), "RC", &Controls::PbAfritBewarenRood,
         true},
    };
    for (const auto& [what, pressed, cutWhen, offeredAgain, saveAgain, red] : cuts) {
        openWindow(services());
        // The simulated controller outlives the window, so its table, teach mode and bridge are
        // put back to their initial state for each case.
        controller = {};
        connectController();
        start();
        teach(1000, 9190);
        // A red side can be saved after its green side, so the red case first completes green at
        // 3000. The first exit is complete in all cases, which is why Done is among the buttons
        // offered at a green side.
        if (&((*window).*pressed)() == &window->PbAfritBewarenRood()) {
            save(window->PbAfritBewarenGroen(), 3000);
        }
        click(((*window).*pressed)());
        runUntil(cutWhen);
        serial.unplug();
        dismissMessages();
        run(5s);
        controller.line.takeOutput(); // what the controller said meanwhile reached nobody
        EXPECT_FALSE(window->TabPanel1().isEnabled()) << what << ": the tabs are locked";
        EXPECT_NE(state().InstelFase, TeachPhase::Idle) << what << ": the run goes on";
        // The locked tabs disable what is on them, so the buttons are judged relative to
        // TabPanel1. This shows what the run would offer once the lock is gone.
        EXPECT_EQ(offered(&window->TabPanel1()), offeredAgain) << what << ": the run stands where it stood";

        click(window->comPBStart());
        settle();
        sent();
        EXPECT_EQ(offered(), offeredAgain) << what;
        EXPECT_TRUE(window->VekPushBInstel().isEnabled()) << what << ": the jog bar stays";
        EXPECT_FALSE(window->vekPbStart().isEnabled()) << what << ": the operating panel stays locked";

        // The new position is one the bridge is seen at after the reconnect. An exact match rules
        // out that any of the four samples from before the cut entered the mean.
        const Position again = red ? 11195 : 3000;
        save(((*window).*saveAgain)(), again);
        const TaughtExit& exit = state().instelAfrit[2];
        EXPECT_EQ(red ? exit.red.position : exit.green.position, again)
            << what << ": no sample from before the cut";
    }
}

// The exits the user taught would otherwise be lost until a restart.
TEST_F(TeachAll, AnUploadThatTheCableCutOffGoesOnOnTheNextConnection) {
    connectController();
    start();
    teach(1000, 9190);
    teach(3000, 11195);
    click(window->PbAfritGereed());
    runUntil([&] { return state().bewaardeAfritTeller == 2; });
    serial.unplug();
    EXPECT_EQ(dismissMessages(), QStringList{"A serial port error occurred."});
    // Ten seconds are longer than the seven after which an unacknowledged upload gives up, so a
    // try counted while the port is closed would show as a message.
    run(10s);
    EXPECT_EQ(dismissMessages(), QStringList{}) << "no tries spent on a closed port";

    click(window->comPBStart());
    settle();
    run(3s);
    EXPECT_EQ(dismissMessages(), QStringList{});
    EXPECT_EQ(controller.memory.exits, computeExitTable(state().instelAfrit).table);
    EXPECT_FALSE(controller.teachMode);
    EXPECT_EQ(state().InstelFase, TeachPhase::Idle);
}

// The controller must hear its teach mode, and the run can be had once.
TEST_F(TeachAll, StartsOnlyOnAConnection) {
    PushButton& startButton = window->pbStartInstellen();
    EXPECT_FALSE(startButton.isEnabled()) << "before the first connection";
    connectByHand();
    EXPECT_TRUE(startButton.isEnabled());
    answer(2);
    // Asked relative to its group, since the locked tabs would make the button disabled in any
    // case and hide a wrong state of its own.
    EXPECT_FALSE(startButton.isEnabledTo(&window->RoundRAfritInstel())) << "after a disconnect";
    connectByHand();
    start();
    click(window->PbAfritAnnuleren());
    answer(2);
    connectByHand();
    EXPECT_FALSE(startButton.isEnabled() || startButton.isVisibleTo(&window->RoundRAfritInstel()));
}

TEST_F(TeachAll, CancelEndsTheMeasurementAndLeavesNothingToPress) {
    connectByHand();
    start();
    click(window->PbAfritBewarenGroen());
    click(window->PbAfritAnnuleren());
    // The samples come after Cancel. The pattern has no "35[2]", so the first answer led to no
    // further request, and no "36[" either, so no move was ordered.
    answerSamples(5000);
    // Then the bridge is followed to rest.
    EXPECT_THAT(sent(), testing::MatchesRegex(R"(32\[0,0\] 35\[1\] 31\[1\] 40\[0\]( 30\[\])*)"));
    EXPECT_TRUE(window->vekPbStart().isEnabled() && !window->VekPushBInstel().isEnabled());
    for (const auto* control : window->RoundRAfritInstel().findChildren<QWidget*>()) {
        EXPECT_TRUE(control->isHidden()) << qPrintable(control->objectName());
    }
}

// What the run gave the controller ends with it: a Cancel before the teach mode left sends only its end.
TEST_F(TeachAll, ACancelBeforeTheTeachModeLeftLeavesItOff) {
    connectByHand();
    // The clicks put other requests in front of the teach mode, so that it still waits in the
    // queue when Cancel comes and can be withdrawn there.
    for (int relayClick = 0; relayClick < 9; ++relayClick) {
        click(window->PushButton6());
    }
    click(window->pbStartInstellen());
    click(window->PbAfritAnnuleren());
    const std::string frames = sent();
    EXPECT_THAT(frames, Not(HasSubstr("40[1]")));
    EXPECT_THAT(frames, Not(HasSubstr("41[")));
    EXPECT_THAT(frames, HasSubstr("40[0]"));
}

// A controller that restarted while the cable was out is told the teach mode again, and the upload that a
// Done starts at once writes only behind it.
TEST_F(TeachAll, ADoneRightAfterAReconnectWritesInTeachMode) {
    connectController();
    start();
    teach(1000, 9190);
    serial.unplug();
    dismissMessages();
    click(window->comPBStart());
    // Stops at the first moment the connection is open, when the renewed teach mode may still be
    // queued. Waiting with settle() would let it leave and miss the case.
    runUntil([&] { return state().KWPopen; });
    ASSERT_TRUE(window->PbAfritGereed().isEnabled());
    click(window->PbAfritGereed());
    settle();
    const std::string frames = sent();
    const std::size_t teachMode = frames.find("40[1]");
    ASSERT_NE(teachMode, std::string::npos) << frames;
    EXPECT_LT(teachMode, frames.find("37[")) << frames;
}

TEST_F(TeachAll, NothingCanBeSavedBeforeTheStart) {
    connectByHand();
    // These are the answers that offer or complete a save during a run: a stop, the end of a move
    // and a full set of samples. With no run in progress they may neither show a button nor cause
    // a frame.
    answer(32, {0, 0});
    EXPECT_EQ(offered(), "");
    answer(36, {0});
    answerSamples(5000);
    EXPECT_EQ(offered(), "");
    EXPECT_EQ(sent(), "");
}

TEST_F(TeachAll, AStrayEndOfMoveOffersNoWayToStoreAnUnmeasuredSide) {
    start();
    answer(36, {0});
    EXPECT_EQ(offered(), "GC") << "no red side before the green one";
    answer(32, {0, 0});
    teach(1000, 9190);
    save(window->PbAfritBewarenGroen(), 3000);
    answer(36, {0});
    // The second exit has its green side and its red side is being measured. The stray end of a
    // move must not bring back Done, although the first exit is complete.
    click(window->PbAfritBewarenRood());
    answer(36, {0});
    EXPECT_EQ(offered(), "C") << "no Done before the red side is measured";
}

TEST_F(TeachAll, ThereIsNo25thExit) {
    start();
    // Greens from 300 to 7200 stay within half a turn, so the 24 opposite sides fall between other
    // positions and no two entries coincide.
    for (Position green = 300; green <= 24 * 300; green += 300) {
        teach(green, opposite(green));
    }
    // Both answers would offer the next green side earlier in the run. After the last exit Done
    // and Cancel are all that remain.
    answer(36, {0});
    answer(32, {0, 0});
    EXPECT_EQ(offered(), "DC");
    click(window->PbAfritGereed());
    EXPECT_EQ(std::ranges::count_if(state().afrit, &ExitEntry::taught), 48);
}

TEST_F(TeachAll, TheUploadSurvivesABadLine) {
    connectController();
    // The faults are used up in order. Exit 1 takes the repeat; exit 2 is shortened, corrupted and
    // lost four times, and arrives at the seventh try, which is repeated; exit 3 is lost six
    // times. That makes six resends for both, the most an entry gets, and 48 + 12 writes.
    for (const Fault fault : {Fault::Repeat, Fault::Shorten, Fault::Corrupt}) {
        controller.line.inject(fault, Command::ExitTableWrite);
    }
    controller.line.inject(Fault::Lose, Command::ExitTableWrite, 4);
    controller.line.inject(Fault::Repeat, Command::ExitTableWrite);
    controller.line.inject(Fault::Lose, Command::ExitTableWrite, 6);
    teachOneAndPressDone();
    runUntil([&] { return !controller.teachMode; });

    const std::string frames = sent();
    EXPECT_EQ(occurrences(frames, "37[2,"), 7);
    EXPECT_EQ(occurrences(frames, "37[3,"), 7);
    EXPECT_EQ(occurrences(frames, "37["), 48 + 12);
    EXPECT_EQ(controller.memory.exits, computeExitTable(state().instelAfrit).table);
    EXPECT_EQ(dismissMessages().size(), 0);
    EXPECT_EQ(window->Listbox1().model()->headerData(0, Qt::Horizontal).toString(), "")
        << "every entry that went again arrived";
}

TEST_F(TeachAll, OnlyTheAwaitedAcknowledgementDrivesTheUpload) {
    connectByHand();
    answer(37, {0});
    answer(37, {5});
    EXPECT_EQ(sent(), "");
    teachOneAndPressDone();
    // The upload waits for 1, so 0, 2 and 48 are passed over. The first 1 brings entry 2, and the
    // second must not bring entry 3 before its turn.
    for (const int number : {0, 2, 48, 1, 1}) {
        answer(37, {number});
    }
    window->Listbox2().deleteAllRows();
    answer(31, {3, 1, 0, 1, 1}); // of a read that was still under way
    EXPECT_EQ(rowsOf(window->Listbox2()), QStringList{"3=257=1"})
        << "listed, but neither stored nor followed";
    EXPECT_EQ(window->ProgressBarAfritten().value(), 2) << "the bar shows the upload";
    answer(37, {2});
    // The entries hold 1000, then 5*256 + 61 = 1341 and 6*256 + 128 + 18 = 1682: steps of 341
    // between the two taught sides, 24 entries apart.
    EXPECT_EQ(sent(), "37[1,3,1,104,1] 37[2,5,0,61,0] 37[3,6,1,18,0]");
    EXPECT_EQ(window->ProgressBarAfritten().value(), 3);
}

TEST_F(TeachAll, WithoutAcknowledgementTheUploadGivesUpAfterSixResends) {
    teachOneAndPressDone();
    Listbox& list = window->Listbox1();
    const QStringList rows = rowsOf(list);
    list.selectRow(0);
    // One write and six resends, a second apart, fill 7000 ms. A millisecond earlier all seven
    // have left, but the upload has not given up yet.
    run(6999ms);
    EXPECT_EQ(dismissMessages().size(), 0);
    EXPECT_EQ(occurrences(sent(), "37[1,3,1,104,1]"), 7);
    EXPECT_EQ(list.model()->headerData(0, Qt::Horizontal).toString(),
              "Datagram37 niet ontvangen voor afrit:1");
    EXPECT_EQ(rowsOf(list), rows) << "the note replaces no row, selected or not";
    run(1ms);
    EXPECT_EQ(
        dismissMessages(),
        QStringList{"De afrittabel is niet volledig in de VEk geschreven. Druk op [Gereed] om de rest te "
                    "schrijven, of op [Annuleren]."});

    // The acknowledgement comes after the upload gave up. It must not set the writing going again,
    // since the user now has the choice between Done and Cancel.
    answer(37, {1});
    run(900ms);
    EXPECT_EQ(sent(), "") << "a late acknowledgement leaves the rest to Done";
    EXPECT_EQ(offered(), "DC");
    EXPECT_EQ(window->lblAfritNieuw().text(), window->messageText(Message::UploadIncomplete));
    click(window->PbAfritAnnuleren());
    EXPECT_THAT(sent(), HasSubstr("31[1] 40[0]"))
        << "Cancel leaves teach mode, and reads what the controller holds";
    EXPECT_EQ(offered(), "");
}

} // namespace
} // namespace vek::test
