#pragma once

#include "tests/support/window_test.h"

#include <QRegularExpression>

namespace vek::test {

// The window on the run that teaches all exits; the test plays the controller unless one is attached.
class TeachingTest : public WindowTest {
protected:
    // How often a part, such as "37[", stands in the frames.
    static int occurrences(const std::string& frames, const char* part) {
        return static_cast<int>(QString::fromStdString(frames).count(part));
    }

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
        // Without the position requests of the move that follows, which polls from its order on.
        std::string frames =
            QString::fromStdString(sent()).remove(QRegularExpression(" 30\\[\\]")).toStdString();
        // The samples answered at once leave their requests queued, and a stop that the mean leads to goes
        // ahead of them.
        const std::string stopAhead = "32[0,0] ";
        const bool stopped = frames.starts_with(stopAhead);
        frames.erase(0, stopped ? stopAhead.size() : 0);
        EXPECT_THAT(frames, testing::StartsWith(samples));
        return (stopped ? stopAhead : "") + frames.substr(std::min(frames.size(), samples.size()));
    }

    // Each side's save is followed by the program's move, whose end the test reports unless the
    // simulated controller plays.
    void teach(Position green, Position red) {
        for (const auto& [button, position] : {std::pair(&window->PbAfritBewarenGroen(), green),
                                               std::pair(&window->PbAfritBewarenRood(), red)}) {
            save(*button, position);
            if (!controllerAttached) {
                answer(36, {0});
            }
        }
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
