#include "simulator/bridge.h"

#include <algorithm>
#include <cmath>

namespace vek::sim {

int distanceRight(int from, int to) {
    return ((to - from) % fullTurn + fullTurn) % fullTurn;
}

void Bridge::run(Direction direction, double speed) {
    velocity_ = direction == Direction::Left ? -speed : speed;
    slowing_ = 0;
    wayLeft_.reset();
}

void Bridge::runTo(Position target, Direction direction, double speed) {
    run(direction, speed);
    position_ = position();
    wayLeft_ =
        direction == Direction::Left ? distanceRight(target, position()) : distanceRight(position(), target);
}

void Bridge::halt() {
    wayLeft_.reset();
    const double seconds = std::chrono::duration<double>(coasting).count();
    if (seconds <= 0 || velocity_ == 0) {
        velocity_ = 0;
    } else if (slowing_ == 0) {
        slowing_ = std::abs(velocity_) / seconds;
    }
}

void Bridge::advance(std::chrono::milliseconds time) {
    const double seconds = std::chrono::duration<double>(time).count();
    const double speed = std::abs(velocity_);
    if (slowing_ > 0) {
        const double slower = std::max(0.0, speed - slowing_ * seconds);
        const double way = slower > 0 ? (speed + slower) / 2 * seconds : speed * speed / (2 * slowing_);
        position_ += std::copysign(way, velocity_);
        velocity_ = std::copysign(slower, velocity_);
        if (slower == 0) {
            velocity_ = slowing_ = 0;
        }
        return;
    }
    const double reach = speed * seconds;
    const double way = std::min(reach, wayLeft_.value_or(reach));
    position_ += std::copysign(way, velocity_);
    // It stops on its target, as a turn to an exit must.
    if (wayLeft_ && (*wayLeft_ -= way) <= 0) {
        velocity_ = 0;
        wayLeft_.reset();
    }
}

Position Bridge::position() const {
    return static_cast<Position>(distanceRight(0, static_cast<int>(std::lround(position_))));
}

} // namespace vek::sim
