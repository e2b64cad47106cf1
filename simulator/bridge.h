#pragma once

#include "protocol/command.h"
#include "protocol/position.h"

#include <chrono>
#include <optional>

namespace vek::sim {

// The bridge and its motor. Speeds are positions a second, and right is the way that positions grow.
class Bridge {
public:
    explicit Bridge(Position position) : position_(position) {}

    void run(Direction direction, double speed);
    void runTo(Position target, Direction direction, double speed);
    void halt() { velocity_ = 0; }
    void advance(std::chrono::milliseconds time);

    Position position() const;
    bool moving() const { return velocity_ != 0; }

private:
    double position_;
    double velocity_ = 0;
    std::optional<double> wayLeft_;
};

// How far it is from one position to the other, going right.
int distanceRight(int from, int to);

} // namespace vek::sim
