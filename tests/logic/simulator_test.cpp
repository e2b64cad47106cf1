#include "simulator/controller.h"
#include "tests/support/wire.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vek::test {
namespace {

using sim::Fault;
using namespace std::chrono_literals;

// The window tests trust these faults to strike, and to strike once.
TEST(Simulator, MisbehavesByName) {
    const Bytes good = frameOf(20, {2, 0, 9});
    const struct {
        Fault fault;
        Bytes first, second;
    } cases[] = {{Fault::Lose, {}, good},
                 {Fault::Repeat, {193, 20, 3, 2, 0, 9, 93, 193, 20, 3, 2, 0, 9, 93}, good},
                 {Fault::Shorten, frameOf(20, {2, 0}), good},
                 {Fault::Corrupt, {193, 20, 3, 2, 0, 9, 92}, good},
                 {Fault::FallSilent, {}, {}},
                 {Fault::HangUp, {}, {}}};
    for (const auto& [fault, first, second] : cases) {
        sim::Controller controller;
        controller.line.inject(fault, Command::Version);
        for (const Bytes& expected : {first, second}) {
            controller.receive(frameOf(20));
            EXPECT_EQ(controller.line.takeOutput(), expected) << static_cast<int>(fault);
        }
        EXPECT_EQ(controller.line.hungUp(), fault == Fault::HangUp);
    }
}

// Held back, an answer comes when its time is up, behind those sent meanwhile.
TEST(Simulator, DelaysAnAnswer) {
    sim::Controller controller;
    controller.line.delay = 300ms;
    controller.line.inject(Fault::Delay, Command::Version);
    controller.receive(frameOf(20));
    controller.receive(frameOf(3));
    EXPECT_EQ(describeFrames(controller.line.takeOutput()), "3[0,1]");
    controller.advance(290ms);
    EXPECT_EQ(describeFrames(controller.line.takeOutput()), "");
    controller.advance(10ms);
    EXPECT_EQ(describeFrames(controller.line.takeOutput()), "20[2,0,9]");
}

// A fault for one answer lets the others with its command pass: a stop's answer, and not a start's.
TEST(Simulator, StrikesOnlyTheAnswerItNames) {
    sim::Controller controller;
    controller.line.inject(Fault::Repeat, jogStop);
    for (const std::vector<int>& order : {std::vector{3, 1}, {0, 0}, {0, 0}}) {
        controller.receive(frameOf(32, order));
    }
    EXPECT_EQ(describeFrames(controller.line.takeOutput()), "32[3,1] 32[0,0] 32[0,0] 32[0,0]");
}

// What the window tests read to tell whether the bridge jogs, and how it ends a jog unasked.
TEST(Simulator, KnowsTheJogThatRuns) {
    sim::Controller controller;
    const auto jogging = [&] { return controller.jog() ? describeFrames(frame(*controller.jog())) : ""; };
    controller.receive(frameOf(32, {3, 1}));
    EXPECT_EQ(jogging(), "32[3,1]");
    controller.receive(frameOf(30, {2, 1}));
    EXPECT_EQ(jogging(), "30[2,1]");
    controller.receive(frameOf(30, {0, 0}));
    EXPECT_EQ(jogging(), "");
    controller.receive(frameOf(32, {2, 2}));
    controller.line.takeOutput();
    controller.endJog();
    EXPECT_EQ(jogging(), "");
    EXPECT_FALSE(controller.bridge.moving());
    EXPECT_EQ(describeFrames(controller.line.takeOutput()), "32[0,0]");
}

// A coasting bridge runs on after a stop, ever slower, so that a position asked at once is short of its
// rest; one that doesn't coast stands where it was stopped.
TEST(Simulator, CoastsAfterAStopOnlyWhenToldTo) {
    for (const auto coasting : {0ms, 250ms}) {
        sim::Controller controller;
        controller.bridge.coasting = coasting;
        controller.receive(frameOf(32, {3, 1}));
        controller.advance(1s);
        controller.receive(frameOf(32, {0, 0}));
        EXPECT_FALSE(controller.jog());
        const int stoppedAt = controller.bridge.position();
        std::vector<int> ways;
        for (int slice = 0; slice < 10; ++slice) {
            const int before = controller.bridge.position();
            controller.advance(50ms);
            ways.push_back(sim::distanceRight(before, controller.bridge.position()));
        }
        const int runOn = sim::distanceRight(stoppedAt, controller.bridge.position());
        EXPECT_FALSE(controller.bridge.moving());
        if (coasting == 0ms) {
            EXPECT_EQ(runOn, 0);
        } else {
            EXPECT_GE(runOn, 150);
            EXPECT_LE(runOn, 250);
            EXPECT_TRUE(std::ranges::is_sorted(ways, std::greater{})) << testing::PrintToString(ways);
            EXPECT_GT(ways[0], ways[3]);
        }
    }
}

TEST(Simulator, FindsRequestsThatComeInPiecesAmongNoise) {
    sim::Controller controller;
    for (const Byte byte : Bytes{7, 193, 1, 0, 65, 193, 3, 0, 66}) {
        controller.receive(std::span(&byte, 1));
    }
    EXPECT_EQ(describeFrames(controller.line.takeOutput()), "3[0,1]");
}

} // namespace
} // namespace vek::test
