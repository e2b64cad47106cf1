#include "simulator/controller.h"
#include "tests/support/wire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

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

// A bridge brakes along the ramp that the memory holds, ever slower, so that a position asked at once is
// short of its rest; a quick, exact one stands where it was stopped.
TEST(Simulator, BrakesAlongItsRamp) {
    for (const int ramp : {0, 15, 40}) {
        sim::Controller controller;
        if (ramp == 0) {
            controller.beQuickAndExact();
        } else {
            controller.memory.motorSettings = {20, 80, ramp, 0, ramp, 50, 5, 10};
        }
        controller.receive(frameOf(32, {3, 1}));
        controller.advance(1s);
        controller.receive(frameOf(32, {0, 0}));
        EXPECT_FALSE(controller.jog());
        const int stoppedAt = controller.bridge.position();
        std::vector<int> ways;
        for (int slice = 0; slice < 60 && controller.bridge.moving(); ++slice) {
            const int before = controller.bridge.position();
            controller.advance(50ms);
            ways.push_back(sim::distanceRight(before, controller.bridge.position()));
        }
        const int runOn = sim::distanceRight(stoppedAt, controller.bridge.position());
        EXPECT_FALSE(controller.bridge.moving()) << ramp;
        // From the jog's 1500 positions a second down to the minimum of 600, then at once to a standstill.
        const double acceleration = (2400.0 * 2400 - 600 * 600) / (2 * ramp * fullTurn / 360.0);
        const double expected = ramp == 0 ? 0 : (1500.0 * 1500 - 600 * 600) / (2 * acceleration);
        EXPECT_NEAR(runOn, expected, 2 + expected / 50) << ramp;
        EXPECT_TRUE(std::ranges::is_sorted(ways, std::greater{})) << testing::PrintToString(ways);
    }
}

// A turn sets off once the start and bell delays of its memory are over, or once the time that the
// controller's own fault names is; a jog sets off at once; a write changes the delays from then on and a
// factory reset brings back the factory's.
TEST(Simulator, SetsOffAfterItsDelays) {
    const auto setsOffAfter = [](sim::Controller& controller, const Bytes& order) {
        controller.line.takeOutput();
        const Position from = controller.bridge.position();
        controller.receive(order);
        std::chrono::milliseconds waited{};
        for (; waited < 40s && controller.bridge.position() == from; waited += 100ms) {
            controller.advance(100ms);
        }
        controller.receive(frameOf(8, {0}));
        controller.advance(3s);
        return waited;
    };
    sim::Controller controller;
    controller.memory.delaySettings = {30, 20, 30, 5, 0, 1};
    EXPECT_EQ(setsOffAfter(controller, frameOf(5, {1, 13})), 5s);
    EXPECT_EQ(setsOffAfter(controller, frameOf(36, {20, 0, 0})), 5s);
    EXPECT_EQ(setsOffAfter(controller, frameOf(32, {2, 1})), 100ms) << "the first step";
    controller.receive(frameOf(52, {127, 127, 30, 5, 0, 1}));
    EXPECT_EQ(setsOffAfter(controller, frameOf(5, {1, 3})), 25400ms);
    controller.receive(frameOf(53, {1}));
    EXPECT_EQ(setsOffAfter(controller, frameOf(5, {1, 13})), 3s) << "the factory's 1 s and 2 s";
    controller.setsOffAfter = 7s;
    EXPECT_EQ(setsOffAfter(controller, frameOf(5, {1, 13})), 7s);
    controller.receive(frameOf(5, {1, 3}));
    controller.receive(frameOf(8, {}));
    EXPECT_EQ(setsOffAfter(controller, {}), 7s) << "its fault keeps it deaf to a stop until then";
    // A stop before it sets off ends the turn.
    controller.setsOffAfter.reset();
    const Position standing = controller.bridge.position();
    controller.receive(frameOf(5, {1, 13}));
    controller.advance(1s);
    controller.receive(frameOf(8, {}));
    controller.advance(10s);
    EXPECT_EQ(controller.bridge.position(), standing);
    EXPECT_FALSE(controller.turns());
}

// Each position that it reports lies up to its noise from the bridge, and none at all for an exact one.
TEST(Simulator, ReadsACountOrTwoApart) {
    for (const int noise : {0, 1, 2}) {
        sim::Controller controller;
        controller.noise = noise;
        std::set<int> offsets;
        for (int answer = 0; answer < 20; ++answer) {
            controller.receive(frameOf(30));
            const Bytes frame = controller.line.takeOutput();
            const ValueTriple reported{frame[3], frame[4], frame[5]};
            offsets.insert(reported.value() - controller.bridge.position());
        }
        EXPECT_EQ(*offsets.begin(), -noise);
        EXPECT_EQ(*offsets.rbegin(), noise);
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
