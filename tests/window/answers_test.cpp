/*
 * Checks what the window makes of the controller's answers, with the test playing the controller.
 * A test connects first, through connectOnly() where its own answers must be the first, or
 * connectByHand() where the window must be filled already. It then delivers frames with answer()
 * and looks at read-outs, lamps, program state and the requests sent. Rows of cases run on one
 * window, so each starts from what the one before it left.
 */
#include "tests/support/window_test.h"

namespace vek::test {
namespace {

class Answers : public WindowTest {
protected:
    // Stop, Keren, Start, right, left and emergency stop: a colour's initial, or a dot for grey.
    std::string lamps() const {
        // at() throws for a colour that isn't listed, so an unexpected one fails the test instead
        // of passing as a dot.
        const std::map<QRgb, char> initials{
            {led::grey, '.'}, {led::red, 'R'}, {led::green, 'G'}, {led::orange, 'O'}, {led::blue, 'B'}};
        std::string text;
        for (const char* name :
             {"vekLedStop", "vekLedKeren", "vekLedStart", "vekLedRechts", "vekLedLinks", "vekLedNoodstop"}) {
            text += initials.at(window->control<Shape>(name).color());
        }
        return text;
    }

    QString settings() const {
        QStringList texts;
        // The expected texts depend on the order in which the panel holds its fields: six filled
        // by answer 51, then four by answer 52.
        for (const auto* field : window->RoundRectangle7().findChildren<QLineEdit*>()) {
            texts.append(field->text());
        }
        return texts.join(' ');
    }
};

// The turn counts from its order until the controller reports its end; only the unasked status does.
TEST_F(Answers, StatusSetsTheLampsAndOnlyTheUnaskedOneEndsTheTurn) {
    connectOnly();
    click(window->vekPbLinks());
    click(window->vekPbKeren());
    EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Repeating);
    // The rows build on each other: the emergency lamp that the first row lights stays red through
    // the second, and the unasked status 1 puts it out. An unasked 0 or 3 ends the turn, while 2
    // brings it back.
    const struct {
        int command, status;
        const char* lamps;
        bool turns;
    } steps[] = {{3, 3, ".B..OR", true},  {3, 1, ".BGO.R", true},  {10, 1, ".BGO..", true},
                 {10, 7, ".BGO..", true}, {3, 0, "R...O.", true},  {10, 3, "R...OR", false},
                 {10, 2, "R.G.O.", true}, {10, 0, "R...O.", false}};
    for (int exit = 1; const auto& step : steps) {
        // The exit number rises with each row, from 2 to 9, so a read-out that an answer failed to
        // renew would show.
        answer(step.command, {step.status, ++exit});
        EXPECT_EQ(lamps(), step.lamps) << step.command << " " << step.status;
        EXPECT_EQ(state().bridge.turn, step.turns) << step.command << " " << step.status;
        EXPECT_EQ(window->vekTfHuidig().text().toInt(), exit);
    }
}

// A turn that reached its exit stands there; one that an emergency stop ended is followed until it stands.
TEST_F(Answers, AnEmergencyStopOfATurnIsFollowedToRest) {
    connectByHand();
    for (const int status : {0, 3}) {
        click(window->vekPbStart());
        answer(10, {1, 3});
        EXPECT_EQ(sent(), "5[1,1]");
        run(450ms);
        answer(10, {status, 3});
        // Drops the requests made so far without letting time pass, so that the check below sees
        // only what follows the end of the turn.
        takeSent();
        bridgeAt(4480);
        run(200ms);
        bridgeStandsAt(5020);
        EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << status;
        // After status 0 nothing more may be asked; after 3 at least one position request must go
        // out.
        EXPECT_THAT(sent(), testing::MatchesRegex(status == 0 ? "" : R"(30\[\]( 30\[\])*)")) << status;
    }
}

TEST_F(Answers, OnlyFirmwareBelow207IsCalledTooOld) {
    connectOnly();
    // The numbers are weighed from left to right: 1.9.50 is too old despite its 50, and 2.1.0 is
    // not despite its 0.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{1, 9, 50}, true}, {{2, 0, 6}, true}, {{2, 0, 7}, false}, {{2, 1, 0}, false}, {{3, 0, 2}, false}};
    for (const auto& [version, tooOld] : cases) {
        answer(20, version);
        EXPECT_EQ(dismissMessages().filter("Vereist is Vek versie 2.08").size(), tooOld ? 1 : 0)
            << version[0];
    }
    EXPECT_EQ(window->comTfVersie().text(), "3.0 build 2");
}

TEST_F(Answers, SettingsMoveTheSlidersWithinTheirRanges) {
    connectOnly();
    // The first value, 60, shows as 40%, level with the second. In the later answer 51, 120 and 99
    // are cut to 100% and 2s, and two of the zeros are raised to 10 and 1khz.
    answer(51, {60, 40, 99, 99, 20, 30, 3, 16});
    answer(52, {1, 20, 33, 127});
    EXPECT_EQ(settings(), "40% 40% 20 30% 0.3s 16khz 0.1s 2s 3.3s 12.7s");
    answer(51, {70, 120, 0, 0, 0, 0, 99, 0});
    EXPECT_EQ(settings(), "70% 100% 10 0% 2s 1khz 0.1s 2s 3.3s 12.7s");
}

// The controller has reset what an answer 53 names, whether the program asked for it or not.
TEST_F(Answers, EveryAnswerToAResetReadsBackWhatItNames) {
    connectByHand();
    // Mode 1 has the settings read again, 2 the position and the exit table, 3 both. The table
    // shows as one request, since each entry is asked for only once the one before it has come.
    for (const auto& [mode, requests] :
         {std::pair(0, ""), {1, "51[] 52[]"}, {2, "30[] 31[1]"}, {3, "51[] 52[] 30[] 31[1]"}, {4, ""}}) {
        answer(53, {mode});
        EXPECT_EQ(sent(), requests) << "unasked " << mode;
        window->askFor({Command::FactoryReset, {mode}});
        EXPECT_EQ(sent(), "53[" + std::to_string(mode) + "]");
        answer(53, {mode});
        EXPECT_EQ(sent(), requests) << "asked " << mode;
    }
}

TEST_F(Answers, SettingsResetInTheControllerMustBeReadBeforeTheyAreWritten) {
    connectOnly();
    answer(51, {21, 82, 99, 99, 33, 54, 5, 16});
    answer(52, {7, 8, 127, 10, 0, 1});
    EXPECT_TRUE(window->vekButtonBewaarInstellingen().isEnabled());
    window->askFor({Command::FactoryReset, {2}});
    answer(53, {2});
    EXPECT_TRUE(window->vekButtonBewaarInstellingen().isEnabled()) << "only the exits were reset";
    window->askFor({Command::FactoryReset, {1}});
    answer(53, {1});
    // The read-back has been asked for but not answered, so the sliders may no longer show what
    // the controller holds.
    EXPECT_FALSE(window->vekButtonBewaarInstellingen().isEnabled());
}

TEST_F(Answers, APositionFillsTheReadOuts) {
    connectOnly();
    // 63 * 256 + 128 + 127 = 16383, and the low read-out joins the last two parts to 255. In the
    // next answer 39 * 256 + 16 = 10000.
    answer(30, {63, 1, 127});
    answer(33, {39, 0, 16});
    EXPECT_TRUE(window->tfBrugStand().text().startsWith("359.978036"));
    EXPECT_EQ(window->tfBrugStand().cursorPosition(), 0) << "the start of the long text shows";
    EXPECT_EQ(window->tfBrugStandHi().text(), "63");
    EXPECT_EQ(window->tfBrugStandLo().text(), "255");
    EXPECT_EQ(window->tfBrugStandWo().text(), "16383");
    EXPECT_EQ(window->tfBrugStandWoSensor().text(), "10000");
    EXPECT_EQ(window->tfWijzigAfritHuidig().text(), "");
}

// Only the entry that the read waits for is stored and asks for the next; others are listed at most.
TEST_F(Answers, EachTableEntryAsksForTheNextAndNoneLandsOutsideTheTable) {
    connectOnly();
    // Entry 2 comes last to show that the read still waits for it after a repeated 1 and the
    // numbers 47, 50 and 127. Of these, 47 is listed but not stored, and 50 and 127 are not even
    // listed.
    const struct {
        int number;
        const char* request;
        int progress;
    } steps[] = {{0, "", 0},  {1, "31[2]", 1}, {1, "", 1},     {47, "", 1},
                 {50, "", 1}, {127, "", 1},    {2, "31[3]", 2}};
    for (const auto& [number, request, progress] : steps) {
        answer(31, {number, 39, 0, 16, 9});
        EXPECT_EQ(sent(), request) << number;
        EXPECT_EQ(window->ProgressBarAfritten().value(), progress) << number;
    }
    EXPECT_EQ(rowsOf(window->Listbox2()).join(' '), "0=10000=9 1=10000=9 1=10000=9 47=10000=9 2=10000=9");
    EXPECT_EQ(state().afrit[2], (ExitEntry{10000, ExitState{9}}));
    EXPECT_EQ(state().afrit[47], ExitEntry{});
}

TEST_F(Answers, AShortOneBorrowsNothingFromEarlierFrames) {
    connectOnly();
    const auto shortAnswer = [&](int command, const std::vector<int>& data) {
        // A full frame of 2s goes first, so that a handler reading past the end of the short
        // answer could pick them up: version 1, 0 might then show as "1.0 build 2".
        answer(99, {2, 2, 2, 2, 2, 2, 2, 2});
        answer(command, data);
    };
    shortAnswer(20, {1, 0});
    shortAnswer(30, {5, 0});
    shortAnswer(33, {5, 0});
    shortAnswer(31, {1, 5, 0, 5});
    shortAnswer(36, {});
    shortAnswer(53, {});
    shortAnswer(10, {});
    for (const char* name : {"comTfVersie", "tfBrugStand", "tfBrugStandWoSensor"}) {
        EXPECT_EQ(window->control<TextField>(name).text(), "") << name;
    }
    EXPECT_EQ(state().afrit, ExitTable{});
    // Looked at directly, since sent() would drain the queue first.
    EXPECT_EQ(state().outBufferTeller, 0) << "a short answer asks for nothing by itself";

    shortAnswer(3, {1});
    EXPECT_EQ(lamps(), "..GO..");
    EXPECT_EQ(window->vekTfHuidig().text(), "");
    // Missing settings count as 0 and are then held to their ranges: the absent eighth value shows
    // as 1khz, the three absent delays as 0s.
    shortAnswer(51, {10, 90, 0, 0, 30, 40, 5});
    shortAnswer(52, {7});
    EXPECT_EQ(settings(), "10% 90% 30 40% 0.5s 1khz 0.7s 0s 0s 0s");
    shortAnswer(41, {1});
    EXPECT_EQ(dismissMessages().size(), 1);
}

// The controller stopped the jog: its polling gives way to following the bridge until two answers agree.
TEST_F(Answers, LeavingTheJogRangeEndsTheJogAndWarns) {
    connectByHand();
    // A first value other than 0 ends the jog, and 1 warns as well; a second value of 2 warns by
    // itself. So {1, 2} brings two messages and {200, 0} none.
    const struct {
        std::vector<int> data;
        bool ends;
        int warnings;
    } cases[] = {{{0, 0}, false, 0}, {{1, 2}, true, 2}, {{0, 2}, false, 1}, {{200, 0}, true, 0}};
    for (const auto& [data, ends, warnings] : cases) {
        SCOPED_TRACE(testing::PrintToString(data));
        window->VekPushBInstel1_Action(window->VekPushBInstel1());
        sent();
        answer(32, {2, 1});
        answer(41, data);
        EXPECT_EQ(dismissMessages(), QStringList(warnings, "Buiten groene gebied, stel opnieuw in!"));
        if (ends) {
            bridgeStandsAt(500);
        } else {
            // Two equal answers would end the following of a stopped bridge, so polling that
            // outlasts them belongs to the jog.
            bridgeAt(500);
            bridgeAt(500);
        }
        sent();
        EXPECT_EQ(window->TimerBrug().mode() == Timer::Mode::Repeating, !ends);
        window->VekPushBInstelStop_Action(window->VekPushBInstelStop());
        EXPECT_THAT(sent(), testing::MatchesRegex(R"(32\[0,0\]( 30\[\])*)"));
        // Brings the bridge to rest with the polling off, so that the next case starts its own jog
        // afresh.
        answer(32, {0, 0});
        bridgeStandsAt(500);
        EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off);
    }
}

} // namespace
} // namespace vek::test
