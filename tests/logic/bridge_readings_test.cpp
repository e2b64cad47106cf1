#include "link/bridge_motion.h"

#include <gmock/gmock.h>

#include <vector>

namespace vek::test {
namespace {

using namespace std::chrono_literals;

// Position answers to a bridge that nothing was ordered to move, each some time after the one before.
struct Answers {
    ProgramState state;
    std::chrono::microseconds now{10s};

    void come(std::chrono::microseconds every, Position position) {
        now += every;
        noteBridgeAt(state, position, now);
    }
    bool stands() const { return readingsStand(state.bridge); }
    bool moves() const { return readingsMove(state.bridge); }
};

TEST(Readings, TellAStandingBridgeFromAMovingOneAcrossTheWrap) {
    const struct {
        const char* what;
        std::chrono::milliseconds every;
        bool stands;
        bool moves;
        double speed;               // in counts a second
        std::vector<int> positions; // in counts, any number of turns on
    } cases[] = {
        {"noise on the wrap", 200ms, true, false, 0, {16382, 16384, 16385, 16383, 16386, 16381, 16384}},
        {"running over the wrap", 200ms, false, true, 140, {16300, 16330, 16360, 16390, 16420, 16450, 16480}},
        {"running back over the wrap", 200ms, false, true, 140, {100, 70, 40, 10, -20, -50, -80, -110}},
        {"half a turn apart", 200ms, false, true, 20465, {8194, 0, 8190, 8194, 0, 8190, 8194, 0}},
        {"six answers over the window", 240ms, true, false, 0, {500, 501, 499, 500, 502, 500}},
        {"only five answers over the window", 300ms, false, false, 0, {500, 501, 499, 500, 502}},
        {"too short a window", 190ms, false, false, 0, {500, 501, 499, 500, 502, 500, 501}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Answers answers;
        for (const int position : row.positions) {
            answers.come(row.every, wrapPosition((position + 2 * fullTurn) % fullTurn));
        }
        EXPECT_EQ(answers.stands(), row.stands);
        EXPECT_EQ(answers.moves(), row.moves);
        ASSERT_TRUE(bridgeSpeed(answers.state.bridge));
        EXPECT_DOUBLE_EQ(*bridgeSpeed(answers.state.bridge), row.speed);
    }
}

// A flood of answers, far more than the line carries, leaves no trace once the window holds only the answers
// of the bridge that stands after it.
TEST(Readings, AFloodIsForgottenOnceTheWindowHoldsOnlyAStandingBridge) {
    Answers answers;
    for (int count = 0; count < 5000; ++count) {
        answers.come(20us, static_cast<Position>(count));
    }
    EXPECT_TRUE(answers.moves());
    EXPECT_FALSE(answers.stands());
    const auto windowAnswers = standingWindow / 200ms;
    for (int count = 1; count <= windowAnswers + 3; ++count) {
        answers.come(200ms, static_cast<Position>(3000 + count % 2));
        // Up to the window's length after the first standing answer, the window reaches back into the flood.
        const bool standsByNow = count > windowAnswers;
        EXPECT_EQ(answers.stands(), standsByNow) << count;
        EXPECT_EQ(answers.moves(), !standsByNow) << count;
    }
    EXPECT_EQ(bridgeSpeed(answers.state.bridge), 0.0);
}

} // namespace
} // namespace vek::test
