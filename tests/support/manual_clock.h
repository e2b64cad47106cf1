#pragma once

#include "platform/clock.h"

#include <vector>

namespace vek::test {

// Time passes only when a test says so.
class ManualClock : public Clock {
public:
    std::unique_ptr<Ticker> makeTicker(std::function<void()> onTick) override;
    Microseconds now() const override { return now_; }

    // Ticks in the order of their time, and of their tickers' making where that is the same.
    void advance(Milliseconds time);
    // The event loop is busy: time passes, and what falls due meanwhile ticks once, late, at the next
    // advance. A late ticker then keeps its beat where it can, as Qt's do.
    void holdUp(Milliseconds time) { now_ += time; }

private:
    class ManualTicker;

    Milliseconds now_{};
    std::vector<ManualTicker*> tickers_;
};

} // namespace vek::test
