#include "exits/jog.h"
#include "link/bridge_motion.h"
#include "tests/support/teaching_test.h"

#include <cmath>

namespace vek::test {
namespace {

// The test plays a controller as it is: its positions read a count or two apart, it brakes along its
// ramp, and it waits out its delays before a turn.
class Judgement : public TeachingTest {
protected:
    // The noise of a real controller's readings, one answer after another.
    static int noise(int answer) {
        constexpr std::array pattern{0, 1, -1, 2, 0, -2, 1, -1};
        return pattern[answer % pattern.size()];
    }

    // Answers the polling for this long with where `path` puts the bridge, in counts after `from`.
    void answerPolls(Milliseconds time, Position from, const std::function<double(double seconds)>& path) {
        for (Milliseconds since{}; since < time; since += 200ms) {
            run(200ms);
            const double way = path(std::chrono::duration<double>(since + 200ms).count());
            bridgeAt(
                wrapPosition((from + static_cast<int>(std::lround(way)) + noise(answers_++)) % fullTurn));
        }
    }

    int stopsIn(const std::string& frames, const std::string& stop) const {
        int count = 0;
        for (std::size_t at = frames.find(stop); at != std::string::npos; at = frames.find(stop, at + 1)) {
            ++count;
        }
        return count;
    }

    void tellDelays(int start, int bell) { answer(52, {start, bell, 30, 5, 0, 1}); }

    // How long after the order "didn't turn" was said, while the bridge stands where it was.
    Milliseconds untilNeverTurned(Milliseconds longest) {
        Milliseconds waited{};
        for (; waited < longest; waited += 200ms) {
            answerPolls(200ms, 3000, [](double) { return 0.0; });
            if (dismissMessages().contains("De VEk heeft de brug niet gedraaid.")) {
                return waited + 200ms;
            }
        }
        return waited;
    }

    int answers_ = 0;
};

// A stop is sent again only while the bridge doesn't slow: one that stands with the noise of its sensor,
// or brakes along the ramp that the controller holds, gets one stop and no message; one that brakes for
// longer than its ramp allows gets it again.
TEST_F(Judgement, AStopGoesAgainOnlyWhileTheBridgeDoesNotSlow) {
    const struct {
        const char* what;
        int ramp;
        double speed;   // counts a second as the stop leaves
        double braking; // seconds to a standstill
        bool again;
    } cases[] = {
        {"stands at once, a count apart", 15, 700, 0.2, false},
        {"brakes for 5 s along a ramp of 40 degrees", 40, 700, 5, false},
        {"brakes for 0.9 s along a ramp of 15 degrees", 15, 1500, 0.9, false},
        {"brakes for 5 s on a ramp of 10 degrees", 10, 700, 5, true},
        {"runs on", 15, 700, 1000, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Copies, since a lambda can't capture a structured binding everywhere.
        const int ramp = row.ramp;
        const double speed = row.speed;
        const double braking = row.braking;
        const bool again = row.again;
        openWindow(services());
        connectByHand();
        answer(51, {20, 80, ramp, 0, ramp, 50, 5, 10});
        chooseJogBar(*window, true);
        click(window->VekPushBInstel2());
        answer(32, {3, 1});
        answerPolls(1s, 2000, [&](double t) { return speed * t; });
        const auto at = static_cast<Position>(2000 + std::lround(speed));
        sent();
        click(window->VekPushBInstelStop());
        answer(32, {0, 0});
        const auto path = [&](double t) {
            const double moving = std::min(t, braking);
            return speed * moving - speed / (2 * braking) * moving * moving;
        };
        answerPolls(8s, at, path);
        const std::string frames = sent();
        const int stops = stopsIn(frames, "32[0,0]");
        EXPECT_EQ(again ? stops > 1 : stops == 1, true) << frames;
        EXPECT_EQ(dismissMessages().contains("De VEk stopt de brug niet: ze draait nog."),
                  again && braking > 8);
        if (!again) {
            EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off) << "the polling ends";
            EXPECT_TRUE(readingsStand(state().bridge));
        }
    }
}

// A turn that never sets off is said only once the delays that the controller may hold are over: those
// it reported, the larger of those and what a write gave it that it never confirmed, the longest that
// the sliders allow while it has reported none since a reset of its settings, and those that held as the
// turn left, though shorter ones are read as it waits.
TEST_F(Judgement, TheWaitForATurnCoversTheDelaysThatTheControllerMayHold) {
    const struct {
        const char* what;
        std::function<void()> before;
        Milliseconds delays;
        std::function<void()> meanwhile;
    } cases[] = {
        {"1 s and 2 s read", [&] { tellDelays(10, 20); }, 3s, {}},
        {"12.7 s each read", [&] { tellDelays(127, 127); }, longestDelays, {}},
        {"12.7 s each written, never confirmed",
         [&] {
             tellDelays(10, 20);
             window->vekSliderStartVertraging().setValue(127);
             window->vekSliderVertragingBel().setValue(127);
             click(window->vekButtonBewaarInstellingen());
             sent();
         },
         longestDelays,
         {}},
        {"a reset of the settings before its read-back",
         [&] {
             tellDelays(10, 20);
             answer(53, {1});
             sent();
         },
         longestDelays,
         {}},
        {"12.7 s each read, then 1 s and 2 s read as the turn waits", [&] { tellDelays(127, 127); },
         longestDelays,
         [&] {
             answerPolls(1s, 3000, [](double) { return 0.0; });
             tellDelays(10, 20);
         }},
    };
    for (const auto& [what, before, delays, meanwhile] : cases) {
        SCOPED_TRACE(what);
        openWindow(services());
        connectByHand();
        before();
        window->vekSlDoel().setValue(13);
        click(window->vekPbStart());
        EXPECT_THAT(sent(), testing::HasSubstr("5[1,13]"));
        Milliseconds said{};
        if (meanwhile) {
            meanwhile();
            said += 1s;
        }
        said += untilNeverTurned(45s);
        EXPECT_GE(said, delays + startMargin);
        EXPECT_LE(said, delays + startMargin + 1s);
        // The controller is told to do nothing with the order, and the bridge watched until the longest
        // delays are over.
        EXPECT_THAT(sent(), testing::HasSubstr("8[]"));
        const Milliseconds left = longestDelays + startMargin - said;
        if (left > 1s) {
            answerPolls(left - 1s, 3000, [](double) { return 0.0; });
        }
        EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Repeating);
        answerPolls(1400ms, 3000, [](double) { return 0.0; });
        EXPECT_EQ(window->TimerBrug().mode(), Timer::Mode::Off);
        EXPECT_TRUE(dismissMessages().empty());
    }
}

} // namespace
} // namespace vek::test
