/*
 * Moves time by hand: advance() goes to the earliest due time, ticks that ticker and looks again,
 * until nothing more is due by its end. Tickers enter themselves in the clock's list and leave it
 * when destroyed, so the clock must outlive them.
 */
#include "tests/support/manual_clock.h"

#include <algorithm>

namespace vek::test {

class ManualClock::ManualTicker : public Ticker {
public:
    ManualTicker(ManualClock& clock, std::function<void()> onTick)
        : clock_(clock), onTick_(std::move(onTick)) {
        clock_.tickers_.push_back(this);
    }
    ~ManualTicker() override { std::erase(clock_.tickers_, this); }

    void start(Milliseconds period) override {
        period_ = period;
        due_ = clock_.now_ + period;
    }
    void stop() override { due_ = Milliseconds::max(); }

    Milliseconds due() const { return due_; }
    void tick() {
        due_ += period_;
        // A 100 ms ticker due at 100 but held up until 350 ticks once and is next due at 450, not
        // 200.
        if (due_ < clock_.now_) {
            due_ = clock_.now_ + period_;
        }
        // Comes last, so that a start or stop in the callback stands.
        onTick_();
    }

private:
    ManualClock& clock_;
    std::function<void()> onTick_;
    Milliseconds period_{};
    Milliseconds due_ = Milliseconds::max();
};

std::unique_ptr<Ticker> ManualClock::makeTicker(std::function<void()> onTick) {
    return std::make_unique<ManualTicker>(*this, std::move(onTick));
}

void ManualClock::advance(Milliseconds time) {
    const Milliseconds end = now_ + time;
    while (!tickers_.empty()) {
        ManualTicker* next = std::ranges::min(tickers_, {}, &ManualTicker::due);
        if (next->due() > end) {
            break;
        }
        // After holdUp() the due time may lie in the past, and the clock must not go back to it.
        now_ = std::max(now_, next->due());
        next->tick();
    }
    now_ = end;
}

} // namespace vek::test
