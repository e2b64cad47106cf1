#include "exits/jog.h"
#include "tests/support/teaching_test.h"

namespace vek::test {
namespace {

class ChangeOne : public TeachingTest {
protected:
    // The initials of the buttons that are enabled: blue Start, green, red, Done, Cancel.
    std::string offered() const {
        return enabledAmong({{"PbAfritWijzigStart", 'B'},
                             {"PbAfritWijzigBewarenGroen", 'G'},
                             {"PbAfritWijzigBewarenRood", 'R'},
                             {"PbAfritWijzigGereed", 'D'},
                             {"PbAfritWijzigAnnuleren", 'C'}});
    }

    // A change starts only on a table read whole: this reads the one that the test has set.
    void readTable() {
        if (!state().KWPopen) {
            controller.memory.exits = state().afrit;
            connectByHand();
        }
        // As the controller holds it, with what a Done wrote.
        ExitTable table = state().afrit;
        if (const std::optional<ChangeWrite>& change = state().changeWrite) {
            table[change->slot] = {change->green, ExitState::Taught};
            table[redSideOf(change->slot)] = {change->red, ExitState::Taught};
        }
        answerExitTable(table);
        sent();
    }

    // Up to the end of the turn to the exit, which the controller reports when it plays none.
    void startOn(const char* slot) {
        readTable();
        click(window->pbStartWijzigen());
        window->PopMenuWijzigen().setCurrentText(slot);
        click(window->PbAfritWijzigStart());
        if (!controllerAttached) {
            // The controller reports the end of a turn that has reached it.
            run(300ms);
            answer(10, {0, std::atoi(slot)});
        }
    }

    // Exit 3 between its neighbours, up to the point where its red side can be saved.
    void saveGreenSideOfExit3() {
        state().afrit = controller.memory.exits;
        startOn("3");
        bridgeAt(1700);
        click(window->PbAfritWijzigBewarenGroen());
        answerSamples(1700);
        run(300ms);
        answer(10, {0, 27});
        bridgeAt(9900);
        sent();
    }

    void jogFor(PushButton& button, Milliseconds time) {
        press(button);
        run(time);
        release(button);
        settle();
    }
};

TEST_F(ChangeOne, OffersTheTaughtSlotsAndSendsTheRangeBetweenTheNeighbours) {
    connectByHand();
    state().afrit = controller.memory.exits;
    state().afrit[2].position = 2000;
    state().afrit[4].position = 3000;
    readTable();
    click(window->pbStartWijzigen());
    EXPECT_EQ(window->PopMenuWijzigen().rows().join(' '), "1 3 5 7 13 20");
    EXPECT_EQ(offered(), "C");
    window->PopMenuWijzigen().setCurrentText("3");
    EXPECT_EQ(window->TfWijzigenAfritten().text(), "27");
    click(window->PbAfritWijzigStart());
    // The turn is followed from its order on.
    EXPECT_THAT(sent(), testing::MatchesRegex(R"(41\[7,1,125,11,1,11\] 5\[1,3\]( 30\[\])*)"));
    answer(10, {0, 3});
    EXPECT_TRUE(window->tfWijzigAfritMinimum().text().startsWith("44.93"));
    EXPECT_TRUE(window->VekPushBInstel().isEnabled() && !window->VekPushBInstel1().isEnabled());

    for (const auto& [position, inside] :
         {std::pair(2045, false), {2046, true}, {2954, true}, {2955, false}}) {
        bridgeAt(position);
        EXPECT_EQ(offered(), inside ? "GC" : "C") << position;
        EXPECT_EQ(window->Line4().color(), inside ? qRgb(0, 128, 0) : qRgb(255, 0, 0));
    }
}

TEST_F(ChangeOne, NeighboursCloseAcrossZeroLeaveNothingToSave) {
    state().afrit = controller.memory.exits;
    state().afrit[2].position = 16360;
    state().afrit[4].position = 40;
    startOn("3");
    EXPECT_THAT(sent(), testing::StartsWith("41[0,0,22,63,1,123] 5[1,3]"))
        << "the range is sent as it always was";
    for (const int position : {0, 30, 100, 8000, 16370}) {
        bridgeAt(position);
        EXPECT_EQ(offered(), "C") << position;
        EXPECT_EQ(window->Line4().color(), qRgb(255, 0, 0));
    }
}

TEST_F(ChangeOne, EndsWithBothSidesInTheControllerAlsoAcrossZero) {
    ExitTable expected = controller.memory.exits;
    expected[2].position = 16100;
    expected[3].position = 16380;
    expected[4].position = 300;
    controller.memory.exits = expected;
    connectController();

    startOn("3");
    settle();
    jogFor(window->VekPushBInstel(), 1s);
    expected[3].position = controller.bridge.position();
    EXPECT_LT(expected[3].position, 100);
    click(window->PbAfritWijzigBewarenGroen());
    settle();
    EXPECT_THAT(sent(), testing::HasSubstr("35[10] 5[1,27] 30[]"));

    jogFor(window->VekPushBInstel4(), 1s);
    expected[27].position = controller.bridge.position();
    click(window->PbAfritWijzigBewarenRood());
    settle();
    EXPECT_NE(controller.memory.exits, expected);
    click(window->PbAfritWijzigGereed());
    settle();
    EXPECT_EQ(controller.memory.exits, expected);
    EXPECT_EQ(state().afrit, expected);
}

TEST_F(ChangeOne, DoneWaitsForTheRedMean) {
    saveGreenSideOfExit3();
    EXPECT_EQ(offered(), "RC");
    click(window->PbAfritWijzigBewarenRood());
    EXPECT_EQ(offered(), "C");
    answerSamples(9900);
    EXPECT_EQ(offered(), "DC");
    click(window->PbAfritWijzigGereed());
    EXPECT_THAT(sent(), testing::EndsWith("35[10] 38[3,6,1,36,1] 38[27,38,1,44,1] 31[1]"));
}

// Done's entries go once more after a read that doesn't show them, and after a second such read the
// change is given up. Until then the page says that the controller is being updated, in whatever language
// is chosen; from then on it invites a new change again.
// The write again goes out though the read that asked for it left the queue full.
TEST_F(ChangeOne, DoneIsWrittenAgainThroughAFullQueue) {
    saveGreenSideOfExit3();
    click(window->PbAfritWijzigBewarenRood());
    answerSamples(9900);
    click(window->PbAfritWijzigGereed());
    std::string frames = sent();
    // All at once: each entry's request for the next waits in the queue, which fills.
    answerExitTable(state().afrit);
    EXPECT_EQ(state().outBufferTeller, queueCapacity);
    run(10s);
    frames += ' ' + sent();
    EXPECT_EQ(occurrences(frames, "38[3,"), 2) << frames;
    EXPECT_EQ(occurrences(frames, "38[27,"), 2) << frames;
}

TEST_F(ChangeOne, DoneIsWrittenOnceMoreAndThenThePageInvitesANewChange) {
    const QString updating = "VEk is being updated.";
    const QString english = "Changing an existing exit. Press [Start changing] to start setting";
    const QString dutch =
        "Het wijzigen van een ingestelde afrit. Druk op [Start wijzigen] om te beginnen met het instellen.";
    // Which of the two sides that Done wrote a read shows.
    struct Shown {
        bool green, red;
    };
    constexpr Shown both{true, true}, neither{false, false};
    const struct {
        const char* what;
        std::array<Shown, 2> reads;
        int writes;
        QStringList messages;
    } outcomes[] = {
        {"shown by the first read", {both, both}, 1, {}},
        {"shown once written again", {neither, both}, 2, {}},
        {"only its green side shown, then both", {Shown{true, false}, both}, 2, {}},
        {"only its red side shown, then both", {Shown{false, true}, both}, 2, {}},
        {"never shown", {neither, neither}, 2, {"The changed exit could not be saved in the VEk."}},
        {"never both",
         {Shown{true, false}, Shown{false, true}},
         2,
         {"The changed exit could not be saved in the VEk."}},
    };
    std::string frames;
    // Entry by entry, each once the request for it has left, as the controller answers them.
    const auto readBack = [&](const ExitTable& table) {
        for (int number = firstExit; number <= lastExit; ++number) {
            frames += ' ' + sent();
            const ValueTriple position = ValueTriple::of(table[number].position);
            answer(31, {number, position.high, position.flag, position.low, 1});
        }
    };
    for (const auto& [what, reads, writes, messages] : outcomes) {
        openWindow(services());
        saveGreenSideOfExit3();
        click(window->PbAfritWijzigBewarenRood());
        answerSamples(9900);
        click(window->PbAfritWijzigGereed());
        click(window->CanvasEngels());
        EXPECT_EQ(window->LblWijzigAfrit().text(), updating) << what;
        const ExitTable without = state().afrit;
        frames.clear();
        for (const auto& [green, red] : reads) {
            ExitTable table = without;
            table[3].position = green ? 1700 : table[3].position;
            table[27].position = red ? 9900 : table[27].position;
            readBack(table);
        }
        run(5s);
        frames += ' ' + sent();
        EXPECT_EQ(occurrences(frames, "38[3,"), writes) << what << ": " << frames;
        EXPECT_EQ(occurrences(frames, "38[27,"), writes) << what;
        EXPECT_EQ(dismissMessages(), messages) << what;
        EXPECT_EQ(window->LblWijzigAfrit().text(), english) << what;
        click(window->CanvasNederlands());
        EXPECT_EQ(window->LblWijzigAfrit().text(), dutch) << what;
        EXPECT_TRUE(window->pbStartWijzigen().isEnabled()) << what;
    }
}

TEST_F(ChangeOne, WaitsWhileTheWholeTableIsWritten) {
    const auto startOffered = [&] { return window->pbStartWijzigen().isEnabled(); };
    readTable();
    teachOneAndPressDone();
    EXPECT_FALSE(startOffered());
    for (int exitNumber = 1; exitNumber <= 47; ++exitNumber) {
        answer(37, {exitNumber});
    }
    EXPECT_FALSE(startOffered());
    answer(37, {48});
    EXPECT_FALSE(startOffered()) << "the upload has ended, and the table is read back";
    answerExitTable();
    EXPECT_TRUE(startOffered());

    openWindow(services());
    state().afrit = controller.memory.exits;
    readTable();
    teachOneAndPressDone();
    EXPECT_FALSE(startOffered());
    run(7s);
    EXPECT_EQ(dismissMessages(), QStringList{window->messageText(Message::UploadIncomplete)});
    EXPECT_FALSE(startOffered()) << "the upload has given up, and its rest waits for Done";
    click(window->PbAfritAnnuleren());
    EXPECT_FALSE(startOffered()) << "the run is cancelled, and the table is read back";
    answerExitTable();
    EXPECT_TRUE(startOffered());
    EXPECT_THAT(sent(), testing::Not(testing::HasSubstr("38[")));
}

TEST_F(ChangeOne, AStalledGreenRunLeavesOnlyCancelAndASecondTry) {
    state().afrit = controller.memory.exits;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        startOn("3");
        bridgeAt(1700);
        click(window->PbAfritWijzigBewarenGroen());
        bridgeAt(9900);
        EXPECT_EQ(offered(), "C") << "the red side's place must not be saved as the green side";
        bridgeAt(1700);
        click(window->PbAfritWijzigAnnuleren());
    }
}

TEST_F(ChangeOne, DoneAndCancelLeaveNoButtonThatActsOnTheExit) {
    for (PushButton* end : {&window->PbAfritWijzigGereed(), &window->PbAfritWijzigAnnuleren()}) {
        saveGreenSideOfExit3();
        click(window->PbAfritWijzigBewarenRood());
        answerSamples(9900);
        bridgeAt(9901);
        EXPECT_EQ(offered(), "RDC");
        click(*end);
        window->tfWijzigAfritHuidig().showText("217");
        EXPECT_EQ(offered(), "");
        EXPECT_EQ(window->PopMenuWijzigen().count(), 0);
        EXPECT_FALSE(window->RectBedienInstelingen().isEnabled());
        EXPECT_TRUE(window->VekPushBInstel1().isEnabledTo(&window->RectBedienInstelingen()));
    }
    readTable();
    click(window->pbStartWijzigen());
    bridgeAt(9900);
    EXPECT_EQ(offered(), "C") << "inside the old range, but no exit is chosen";
}

// The coarse jog buttons are locked during a change, and a jog started before it ends before the turn.
TEST_F(ChangeOne, AJogStartedBeforeTheChangeEndsBeforeItsTurn) {
    state().afrit = controller.memory.exits;
    readTable();
    chooseJogBar(*window, true);
    click(window->VekPushBInstel2());
    sent();
    startOn("3");
    EXPECT_THAT(sent(), testing::ContainsRegex(R"(^32\[0,0\] 41\[[0-9,]+\] 5\[1,3\])"));
}

// Each procedure holds the other back, so that no mean, jog range or panel of one reaches the other.
TEST_F(ChangeOne, OneProcedureRunsAtATime) {
    const auto offers = [&] { return enabledAmong({{"pbStartInstellen", 'T'}, {"pbStartWijzigen", 'W'}}); };
    readTable();
    EXPECT_EQ(offers(), "TW");
    click(window->pbStartWijzigen());
    EXPECT_EQ(offers(), "");
    click(window->PbAfritWijzigAnnuleren());
    answerExitTable();
    EXPECT_EQ(offers(), "TW");
    start();
    EXPECT_EQ(offers(), "");
    click(window->PbAfritAnnuleren());
    answerExitTable();
    EXPECT_EQ(offers(), "W") << "teaching runs once in a program run";
}

TEST_F(ChangeOne, AMeanGoesOnlyToTheProcedureThatAskedForIt) {
    connectByHand();
    saveGreenSideOfExit3();
    click(window->PbAfritWijzigBewarenRood());
    click(window->PbAfritWijzigAnnuleren());
    answerSamples(9900);
    EXPECT_EQ(sent(), "35[1] 31[1]");
}

} // namespace
} // namespace vek::test
