#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace vek {

using Milliseconds = std::chrono::milliseconds;
using Microseconds = std::chrono::microseconds;

// Calls back every period, from start until stop.
class Ticker {
public:
    virtual ~Ticker() = default;

    // Counts from now, also when it runs already.
    virtual void start(Milliseconds period) = 0;
    virtual void stop() = 0;
};

// The seam between the timers and time itself.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::unique_ptr<Ticker> makeTicker(std::function<void()> onTick) = 0;
    // Steady time since some moment before the first call.
    virtual Microseconds now() const = 0;
};

class QtClock : public Clock {
public:
    std::unique_ptr<Ticker> makeTicker(std::function<void()> onTick) override;
    Microseconds now() const override;
};

} // namespace vek
