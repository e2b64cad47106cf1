#include "simulator/controller.h"
#include "tests/support/wire.h"

#include <gtest/gtest.h>

namespace vek::test {
namespace {

using sim::Fault;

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

TEST(Simulator, FindsRequestsThatComeInPiecesAmongNoise) {
    sim::Controller controller;
    for (const Byte byte : Bytes{7, 193, 1, 0, 65, 193, 3, 0, 66}) {
        controller.receive(std::span(&byte, 1));
    }
    EXPECT_EQ(describeFrames(controller.line.takeOutput()), "3[0,1]");
}

} // namespace
} // namespace vek::test
