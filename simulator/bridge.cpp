#include "simulator/bridge.h"

#include <algorithm>
#include <cmath>

namespace vek::sim {

int distanceRight(int from, int to) {
    return ((to - from) % fullTurn + fullTurn) % fullTurn;
}

void Bridge::run(Direction direction, double speed) {
    velocity_ = direction == Direction::Left ? -speed : speed;
    wayLeft_.reset();
}

void Bridge::runTo(Position target, Direction direction, double speed) {
    run(direction, speed);
    position_ = position();
    wayLeft_ =
        direction == Direction::Left ? distanceRight(target, position()) : distanceRight(position(), target);
}

void Bridge::advance(std::chrono::milliseconds time) {
    const double reach = std::abs(velocity_) * std::chrono::duration<double>(time).count();
    const double way = std::min(reach, wayLeft_.value_or(reach));
    position_ += std::copysign(way, velocity_);
    if (wayLeft_ && (*wayLeft_ -= way) <= 0) {
        halt();
    }
}

Position Bridge::position() const {
    return static_cast<Position>(distanceRight(0, static_cast<int>(std::lround(position_))));
}

} // namespace vek::sim
