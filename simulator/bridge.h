#pragma once

#include "protocol/command.h"
#include "protocol/position.h"

#include <chrono>
#include <optional>

namespace vek::sim {

// How the motor changes speed: from `minimum` to `maximum` over `length` positions on the way up, and
// back down over as many when it brakes. Speeds are positions a second. A bridge slower than the minimum
// starts and stops at once, and so does any bridge on a ramp of no length.
struct Ramp {
    double minimum = 0;
    double maximum = 0;
    double length = 0;

    // Positions a second, each second; nothing where the speed changes at once.
    std::optional<double> acceleration() const;
};

// The bridge and its motor. Right is the way that positions grow.
class Bridge {
public:
    explicit Bridge(Position position) : position_(position) {}

    Ramp ramp;

    // Sets off at the ramp's minimum speed, or at once at a speed below it, and rises to this speed.
    void run(Direction direction, double speed);
    // The same, braking in time to arrive at the target at the ramp's minimum speed, and stopping there.
    void runTo(Position target, Direction direction, double speed);
    // Brakes along the ramp to a standstill.
    void halt();
    void advance(std::chrono::milliseconds time);

    Position position() const;
    bool moving() const { return velocity_ != 0; }
    bool braking() const { return braking_; }
    double speed() const;

private:
    void step(double seconds);

    double position_;
    double velocity_ = 0; // positions a second, less than nothing to the left
    double cruise_ = 0;   // the speed that it rises to
    bool braking_ = false;
    std::optional<double> wayLeft_;
};

// How far it is from one position to the other, going right.
int distanceRight(int from, int to);

} // namespace vek::sim
