#pragma once

#include "platform/clock.h"

#include <vector>

namespace vek::test {

// Time passes only when a test says so.
class ManualClock : public Clock {
public:
    std::unique_ptr<Ticker> makeTicker(std::function<void()> onTick) override;

    // Ticks in the order of their time, and of their tickers' making where that is the same.
    void advance(Milliseconds time);

private:
    class ManualTicker;

    Milliseconds now_{};
    std::vector<ManualTicker*> tickers_;
};

} // namespace vek::test
