#include "exits/jog.h"
#include "tests/support/window_test.h"

namespace vek::test {
namespace {

// The counts and times that the README promises the user, and the values that the window shows once a
// step is done, with the test as the controller.
class Counts : public WindowTest {
protected:
    struct Sent {
        std::string frame;
        long at; // ms on the clock
    };

    // Runs for `time`, answering each bare position request with the next of an ever moving bridge unless
    // `answerPolls` is off, and returns what left and when.
    std::vector<Sent> runFor(Milliseconds time, bool answerPolls = false) {
        std::vector<Sent> all;
        serial.writeTimes.clear();
        takeSent();
        for (Milliseconds passed{}; passed < time; passed += 10ms) {
            run(10ms);
            const std::vector<std::string> frames = readFrames(takeSent());
            const std::vector<Milliseconds> times = std::exchange(serial.writeTimes, {});
            EXPECT_EQ(frames.size(), times.size()) << "one write a frame";
            for (std::size_t index = 0; index < std::min(frames.size(), times.size()); ++index) {
                all.push_back({frames[index], static_cast<long>(times[index].count())});
                if (answerPolls && frames[index] == "30[]") {
                    moving = static_cast<Position>((moving + 50) % fullTurn);
                    bridgeAt(moving);
                }
            }
        }
        return all;
    }

    static std::vector<long> timesOf(const std::vector<Sent>& sent, const std::string& frame) {
        std::vector<long> times;
        for (const auto& [text, at] : sent) {
            if (text == frame) {
                times.push_back(at);
            }
        }
        return times;
    }

    static std::vector<long> gaps(const std::vector<long>& times) {
        std::vector<long> between;
        for (std::size_t index = 1; index < times.size(); ++index) {
            between.push_back(times[index] - times[index - 1]);
        }
        return between;
    }

    // Entry by entry, each as it is asked for, up to one that is not.
    void answerAsAsked(const ExitTable& table) {
        for (int number = firstExit; number <= lastExit; ++number) {
            const Position position = table[number].position;
            answer(31, {number, position / 256, position / 128 % 2, position % 128,
                        static_cast<int>(table[number].state)});
            const std::string next = "31[" + std::to_string(number + 1) + "]";
            if (number < lastExit && !sent().ends_with(next)) {
                ADD_FAILURE() << "entry " << number << " asked for no " << next;
                return;
            }
        }
    }

    void connectWithTable() {
        connectOnly();
        answer(20, {2, 0, 9});
        answer(51, {20, 80, 15, 0, 15, 50, 5, 10});
        answer(52, {10, 20, 30, 5, 0, 1});
        answer(3, {0, 1});
        bridgeAt(1000);
        answerAsAsked(controller.memory.exits);
        sent();
    }

    Position moving = 1000;
};

// Asked again a second after each try without its answer, three times, and then no more.
TEST_F(Counts, AnUnansweredRequestIsAskedThreeTimesMoreASecondApart) {
    const struct {
        const char* what;
        std::function<void()> ask;
        const char* request;
    } cases[] = {
        {"the version", [&] { click(window->comPBStart()), answer(1); }, "20[]"},
        {"the motor settings", [&] { click(window->comPBStart()), answer(1); }, "51[]"},
        {"the delay settings", [&] { click(window->comPBStart()), answer(1); }, "52[]"},
        {"the status", [&] { click(window->comPBStart()), answer(1); }, "3[]"},
        {"the table's first entry", [&] { click(window->comPBStart()), answer(1); }, "31[1]"},
        {"its last entry",
         [&] {
             click(window->comPBStart()), answer(1);
             for (int number = 1; number < 48; ++number) {
                 answer(31, {number, 0, 0, 100, 0});
             }
         },
         "31[48]"},
        {"a sample",
         [&] {
             connectWithTable();
             click(window->pbStartInstellen());
             sent();
             click(window->PbAfritBewarenGroen());
         },
         "35[1]"},
    };
    for (const auto& [what, ask, request] : cases) {
        openWindow(services());
        runUntil([&] { return window->comPBStart().isEnabled(); });
        takeSent();
        serial.writeTimes.clear();
        serial.written.clear();
        ask();
        const std::vector<long> times = timesOf(runFor(8s), request);
        EXPECT_EQ(times.size(), 4U) << what;
        for (const long gap : gaps(times)) {
            EXPECT_GE(gap, 1000) << what;
            EXPECT_LE(gap, 1200) << what;
        }
        dismissMessages();
    }
}

// A Done whose entries the table read back doesn't show is written once more, and given up after that.
TEST_F(Counts, AChangeIsWrittenTwiceAtMostUntilTheTableShowsIt) {
    const auto changeEntries = [](const std::string& frames) {
        return static_cast<int>(QString::fromStdString(frames).count("38[3,6,1,36,1] 38[27,38,1,44,1]"));
    };
    for (const int readsWithoutIt : {0, 1, 2}) {
        SCOPED_TRACE(readsWithoutIt);
        openWindow(services());
        connectWithTable();
        ExitTable shown = controller.memory.exits;
        click(window->pbStartWijzigen());
        window->PopMenuWijzigen().setCurrentText("3");
        click(window->PbAfritWijzigStart());
        // Each turn's end is reported once its order has reached the controller.
        run(300ms);
        answer(10, {0, 3});
        bridgeAt(1700);
        click(window->PbAfritWijzigBewarenGroen());
        answerSamples(1700);
        sent();
        answer(10, {0, 27});
        bridgeAt(9900);
        click(window->PbAfritWijzigBewarenRood());
        answerSamples(9900);
        sent();
        click(window->PbAfritWijzigGereed());
        int writes = 0;
        for (int read = 0; read < readsWithoutIt; ++read) {
            writes += changeEntries(sent());
            answerAsAsked(controller.memory.exits);
        }
        shown[3] = {1700, ExitState::Taught};
        shown[27] = {9900, ExitState::Taught};
        writes += changeEntries(sent());
        const bool givenUp = readsWithoutIt == 2;
        if (!givenUp) {
            answerAsAsked(shown);
            writes += changeEntries(sent());
        }
        EXPECT_EQ(writes, std::min(readsWithoutIt + 1, 2));
        EXPECT_EQ(dismissMessages(),
                  givenUp ? QStringList{"De gewijzigde afrit kon niet in de VEk worden bewaard."}
                          : QStringList{});
        EXPECT_TRUE(window->pbStartWijzigen().isEnabled());
    }
}

// Stops that can't all leave in time hold the window up for half a second at most.
TEST_F(Counts, QuittingWaitsHalfASecondAtMostForTheStopsThatAreOwed) {
    connectByHand();
    for (int stop = 0; stop < queueCapacity; ++stop) {
        window->queueDatagram(Command::StopOrder, {StopKind::Emergency});
    }
    window->close();
    run(490ms);
    EXPECT_TRUE(window->isVisible());
    run(20ms);
    EXPECT_FALSE(window->isVisible());
}

// The position is asked every 200 ms while the bridge turns or a jog button jogs, and not while an arrow
// key does.
TEST_F(Counts, PollingAsksThePositionEvery200Milliseconds) {
    const struct {
        const char* what;
        std::function<void()> start;
        bool polls;
    } cases[] = {
        {"a turn",
         [&] {
             click(window->vekPbStart()), answer(10, {1, 1});
         },
         true},
        {"a jog of \">>>\"", [&] { chooseJogBar(*window, true), click(window->VekPushBInstel2()); }, true},
        {"an arrow key",
         [&] { QTest::simulateEvent(window->windowHandle(), true, Qt::Key_Right, {}, {}, false); }, false},
    };
    for (const auto& [what, start, polls] : cases) {
        openWindow(services());
        connectWithTable();
        start();
        const std::vector<long> times = timesOf(runFor(3s, true), "30[]");
        // Three seconds hold 14 periods after the first, whenever the first falls.
        EXPECT_EQ(times.size() >= 14, polls) << what << ": " << times.size();
        EXPECT_EQ(times.empty(), !polls) << what;
        for (const long gap : gaps(times)) {
            EXPECT_EQ(gap, 200) << what;
        }
    }
}

// After a stop the bridge is followed for as long as it moves: the stop goes again a second apart, three
// times, the user is told, and the polling ends only once the bridge stands.
TEST_F(Counts, AStoppedBridgeThatMovesOnIsFollowedUntilItStands) {
    connectWithTable();
    chooseJogBar(*window, true);
    click(window->VekPushBInstel2());
    runFor(1s, true);
    click(window->VekPushBInstelStop());
    std::vector<Sent> sent = runFor(5s, true);
    const auto stop = std::ranges::find(sent, std::string("32[0,0]"), &Sent::frame);
    ASSERT_NE(stop, sent.end());
    const long stoppedAt = stop->at;
    sent.erase(sent.begin(), stop);
    const std::vector<long> stops = timesOf(sent, "32[0,0]");
    ASSERT_EQ(stops.size(), 4U);
    for (const long gap : gaps(stops)) {
        EXPECT_GE(gap, 1000);
        EXPECT_LE(gap, 1300);
    }
    const std::vector<long> polls = timesOf(sent, "30[]");
    EXPECT_GE(polls.size(), 20U);
    EXPECT_GE(polls.empty() ? 0 : polls.back() - stoppedAt, 4500);
    EXPECT_EQ(dismissMessages(), QStringList{"De VEk stopt de brug niet: ze draait nog."});
    EXPECT_NE(window->TimerBrug().mode(), Timer::Mode::Off) << "the bridge still moves";
    bridgeStandsAt(moving);
    EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << "it stands";
}

// The bar counts the entries written, then those read back, and stands empty once each is over.
TEST_F(Counts, TheBarCountsTheEntriesOfTheUploadAndOfTheReadAndEndsEmpty) {
    connectWithTable();
    click(window->pbStartInstellen());
    for (const Position side : {Position{1000}, Position{9190}}) {
        click(side == 1000 ? window->PbAfritBewarenGroen() : window->PbAfritBewarenRood());
        answerSamples(side);
        // The move's end is reported once its order has reached the controller.
        sent();
        answer(36, {0});
        bridgeAt(side);
        bridgeAt(side);
    }
    click(window->PbAfritGereed());
    const ProgressBar& bar = window->ProgressBarAfritten();
    for (int number = 1; number <= 47; ++number) {
        answer(37, {number});
    }
    EXPECT_EQ(bar.value(), 48);
    answer(37, {48});
    EXPECT_EQ(bar.value(), 0) << "the upload is over";
    EXPECT_EQ(window->lblAfritNieuw().text(), "De posities van de afritten zijn bewaard in de VEk.");
    sent();
    answerAsAsked(controller.memory.exits);
    EXPECT_EQ(bar.value(), 0) << "the read is over";
    EXPECT_TRUE(window->pbStartWijzigen().isEnabled());
}

// Each side of a change shows the mean that was measured for it.
TEST_F(Counts, AChangeShowsTheMeanOfEachSideItSaved) {
    connectWithTable();
    click(window->pbStartWijzigen());
    window->PopMenuWijzigen().setCurrentText("3");
    click(window->PbAfritWijzigStart());
    // Each turn's end is reported once its order has reached the controller.
    sent();
    answer(10, {0, 3});
    bridgeAt(1700);
    click(window->PbAfritWijzigBewarenGroen());
    answerSamples(1701);
    EXPECT_EQ(window->tfWijzigAfritNieuwGroen().text(), "1701");
    sent();
    answer(10, {0, 27});
    bridgeAt(9900);
    click(window->PbAfritWijzigBewarenRood());
    answerSamples(9899);
    EXPECT_EQ(window->tfWijzigAfritNieuwGroen().text(), "1701");
    EXPECT_EQ(window->tfWijzigAfritNieuwRood().text(), "9899");
}

} // namespace
} // namespace vek::test
