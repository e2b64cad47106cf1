#pragma once

#include "tests/support/window_test.h"

namespace vek::test {

// The window on the run that teaches all exits; the test plays the controller unless one is attached.
class TeachingTest : public WindowTest {
protected:
    // Teaching starts only on a connection.
    void start() {
        if (!state().KWPopen) {
            connectByHand();
        }
        click(window->pbStartInstellen());
        sent();
    }

    // Returns what is sent after the requests for samples.
    std::string save(BevelButton& button, Position position) {
        click(button);
        if (controllerAttached) {
            controller.bridge = sim::Bridge(position);
            settle();
        } else {
            answerSamples(position);
        }
        const std::string samples = "35[1] 35[2] 35[3] 35[4] 35[5] 35[6] 35[7] 35[8] 35[9] 35[10] ";
        const std::string frames = sent();
        EXPECT_THAT(frames, testing::StartsWith(samples));
        return frames.substr(samples.size());
    }

    void teach(Position green, Position red) {
        save(window->PbAfritBewarenGroen(), green);
        save(window->PbAfritBewarenRood(), red);
    }

    // Starts the run, connecting first where need be, and saves both sides of one exit.
    void teachOneExit() {
        start();
        teach(1000, 9190);
    }

    void teachOneAndPressDone() {
        teachOneExit();
        click(window->PbAfritGereed());
    }
};

} // namespace vek::test
