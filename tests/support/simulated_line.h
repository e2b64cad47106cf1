#pragma once

#include "tests/support/teaching_test.h"

namespace vek::test {

// The simulated controller on a line that loses what it is told to, with the test as the user.
class SimulatedLine : public TeachingTest {
protected:
    SimulatedLine() { controllerAttached = true; }

    Datagram entryAnswer(int number) const {
        const ExitEntry& entry = controller.memory.exits[number];
        return {Command::ExitTableRead, {number, ValueTriple::of(entry.position), entry.state}};
    }

    // Lets the simulated controller play until this holds, for half a minute of the clock at most.
    void playUntil(const std::function<bool()>& condition) {
        for (Milliseconds waited{}; !condition() && waited < 30s; waited += 100ms) {
            run(100ms);
        }
        EXPECT_TRUE(condition());
    }

    void connect() {
        runUntil([&] { return window->comPBStart().isEnabled(); });
        click(window->comPBStart());
        playUntil([&] { return state().KWPopen; });
    }

    // Orders of the operating panel, which nothing waits for, up to the queue's last place.
    void fillQueue() {
        while (state().outBufferTeller < queueCapacity) {
            window->queueDatagram(Command::RelayOrder, {RelayAction::Switch, 0});
        }
    }
};

} // namespace vek::test
