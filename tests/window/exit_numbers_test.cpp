#include "tests/support/window_test.h"

namespace vek::test {
namespace {

// Exit numbers run from 1 to 24 for the slots and on to 48 for their red sides: each list, menu and bar
// that runs over them is tried at both ends, where a bound that slipped by one shows.
class ExitNumbers : public WindowTest {
protected:
    // Connected, with what the connection asks answered and this table read.
    void connectWith(const std::set<int>& taught) {
        connectOnly();
        answer(20, {2, 0, 9});
        answer(51, {20, 80, 15, 0, 15, 50, 5, 10});
        answer(52, {10, 20, 30, 5, 0, 1});
        answer(3, {0, 1});
        answerTable(taught);
        sent();
    }

    // A table whose entries each have a position of their own, taught where `taught` says so.
    void answerTable(const std::set<int>& taught, int from = firstExit, int to = lastExit) {
        for (int number = from; number <= to; ++number) {
            const int position = 300 * number + 7;
            answer(31, {number, position / 256, position / 128 % 2, position % 128,
                        taught.contains(number) ? 1 : 0});
        }
    }
};

TEST_F(ExitNumbers, TheTableIsReadFromItsFirstEntryToItsLast) {
    connectOnly();
    const ProgressBar& bar = window->ProgressBarAfritten();
    EXPECT_EQ(bar.maximum(), 48);
    answerTable({}, 1, 47);
    EXPECT_EQ(bar.value(), 47);
    EXPECT_FALSE(window->pbStartWijzigen().isEnabled()) << "entry 48 is unread";
    answerTable({}, 48, 48);
    EXPECT_EQ(bar.value(), 0) << "the read is over";
    EXPECT_TRUE(window->pbStartWijzigen().isEnabled());

    const QStringList rows = rowsOf(window->Listbox2());
    ASSERT_EQ(rows.size(), 48);
    EXPECT_EQ(rows.first(), "1=307=0");
    EXPECT_EQ(rows.last(), "48=14407=0");
    EXPECT_EQ(state().afrit[1].position, 307);
    EXPECT_EQ(state().afrit[48].position, 14407);
}

TEST_F(ExitNumbers, TheChangeMenuOffersEveryTaughtSlotAndItsRedSide) {
    const struct {
        std::set<int> taught;
        const char* menu;
    } cases[] = {
        {{1, 24, 25, 48}, "1 24"},
        {{1, 25}, "1"},
        {{24, 48}, "24"},
        {{25, 48}, ""}, // red sides are changed with their slot
    };
    for (const auto& [taught, menu] : cases) {
        openWindow(services());
        connectWith(taught);
        click(window->pbStartWijzigen());
        const QStringList rows = window->PopMenuWijzigen().rows();
        EXPECT_EQ(rows.join(' '), menu);
        for (const QString& slot : rows) {
            window->PopMenuWijzigen().setCurrentText(slot);
            EXPECT_EQ(window->TfWijzigenAfritten().text().toInt(), slot.toInt() + 24) << qPrintable(slot);
        }
    }
}

// The controller may never report the end of a turn to where the bridge stands: the polling finds it there.
TEST_F(ExitNumbers, ATurnToTheFirstOrLastExitEndsWhereTheBridgeStandsAtIt) {
    connectWith({});
    for (const int exitNumber : {1, 24, 25, 48}) {
        window->vekSlDoel().setValue(exitNumber);
        click(window->vekPbStart());
        EXPECT_THAT(sent(), testing::EndsWith("5[1," + std::to_string(exitNumber) + "]"));
        ASSERT_EQ(window->TimerBrug().mode(), Timer::Mode::Repeating) << exitNumber;
        bridgeStandsAt(static_cast<Position>(300 * exitNumber + 7));
        EXPECT_FALSE(state().bridge.turn) << exitNumber;
        EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << exitNumber;
    }
}

} // namespace
} // namespace vek::test
