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

    // How long the bridge runs on after halt(), slowing evenly to a standstill: at full speed v it comes
    // to rest v * coasting / 2 further on. None stops it dead, where it stands.
    std::chrono::milliseconds coasting{};

    void run(Direction direction, double speed);
    void runTo(Position target, Direction direction, double speed);
    void halt();
    void advance(std::chrono::milliseconds time);

    Position position() const;
    bool moving() const { return velocity_ != 0; }

private:
    double position_;
    double velocity_ = 0;
    double slowing_ = 0; // positions a second, each second, while it coasts
    std::optional<double> wayLeft_;
};

// How far it is from one position to the other, going right.
int distanceRight(int from, int to);

} // namespace vek::sim
