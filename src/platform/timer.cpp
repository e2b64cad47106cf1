/*
 * Runs a ticker according to the mode and passes its ticks on as action.
 */
#include "platform/timer.h"

namespace vek {

Timer::Timer(Clock& clock, Milliseconds period)
    : period_(period), ticker_(clock.makeTicker([this] { tick(); })) {}

void Timer::setMode(Mode mode) {
    if (mode != Mode::Repeating || mode_ != Mode::Repeating) {
        mode_ = mode;
        restart();
    }
}

void Timer::restart() {
    if (mode_ == Mode::Off) {
        ticker_->stop();
    } else {
        ticker_->start(period_);
    }
}

void Timer::tick() {
    if (mode_ == Mode::Single) {
        // Stopped before the action, so that a handler which restarts the timer isn't undone.
        ticker_->stop();
    }
    action.raise();
}

} // namespace vek
