/*
 * Moves a simulated bridge through time. run and runTo set its direction and speed, and advance
 * cuts the time that passes into short steps, each of which changes the speed along the ramp and
 * then the position. The sign of the velocity is the direction, and a velocity of zero means
 * standing still.
 */
#include "simulator/bridge.h"

#include <algorithm>
#include <cmath>

namespace vek::sim {
namespace {

// Small enough that a bridge at full speed stops within a position or two of where it should.
constexpr double stepSeconds = 0.002;

} // namespace

int distanceRight(int from, int to) {
    // The remainder of a negative number is negative, so a turn is added and the remainder taken
    // again: from 10 to 4 gives fullTurn - 6.
    return ((to - from) % fullTurn + fullTurn) % fullTurn;
}

std::optional<double> Ramp::acceleration() const {
    if (length <= 0 || maximum <= minimum) {
        return std::nullopt;
    }
    // From v² = u² + 2as: 600 to 2400 over 1000 positions gives 2700.
    return (maximum * maximum - minimum * minimum) / (2 * length);
}

void Bridge::run(Direction direction, double speed) {
    const double start = ramp.acceleration() ? std::min(speed, ramp.minimum) : speed;
    velocity_ = direction == Direction::Left ? -start : start;
    cruise_ = speed;
    braking_ = false;
    wayLeft_.reset();
}

void Bridge::runTo(Position target, Direction direction, double speed) {
    run(direction, speed);
    // Drops the fraction and whole turns, so that the whole number of positions left ends on the
    // target itself.
    position_ = position();
    wayLeft_ =
        direction == Direction::Left ? distanceRight(target, position()) : distanceRight(position(), target);
    // Already there: it stays, rather than making a full turn.
    if (*wayLeft_ == 0) {
        velocity_ = 0;
        wayLeft_.reset();
    }
}

void Bridge::halt() {
    wayLeft_.reset();
    braking_ = velocity_ != 0;
    // At or below the minimum there is no ramp left to follow, so it stands still at once.
    if (!ramp.acceleration() || speed() <= ramp.minimum) {
        velocity_ = 0;
        braking_ = false;
    }
}

void Bridge::advance(std::chrono::milliseconds time) {
    for (double left = std::chrono::duration<double>(time).count(); left > 0 && moving();
         left -= stepSeconds) {
        // The last step takes what is left: 5 ms runs as 2, 2 and 1.
        step(std::min(left, stepSeconds));
    }
}

void Bridge::step(double seconds) {
    const std::optional<double> acceleration = ramp.acceleration();
    double speed = this->speed();
    if (braking_) {
        speed -= *acceleration * seconds;
        if (speed <= ramp.minimum) {
            velocity_ = 0;
            braking_ = false;
            return;
        }
    } else if (acceleration) {
        // On its way to a target it brakes where the ramp down from here ends there.
        const double brakingWay = (speed * speed - ramp.minimum * ramp.minimum) / (2 * *acceleration);
        // With that same ramp, 1500 positions a second need 350 positions to brake.
        if (wayLeft_ && *wayLeft_ <= brakingWay) {
            // Never below the minimum, or it could stand still short of the target.
            speed = std::max(ramp.minimum, speed - *acceleration * seconds);
        } else {
            speed = std::min(cruise_, speed + *acceleration * seconds);
        }
    }
    const double reach = speed * seconds;
    // No further than the target, even if the step would reach past it.
    const double way = std::min(reach, wayLeft_.value_or(reach));
    position_ += std::copysign(way, velocity_);
    velocity_ = std::copysign(speed, velocity_);
    // It stops on its target, as a turn to an exit must.
    if (wayLeft_ && (*wayLeft_ -= way) <= 0) {
        velocity_ = 0;
        wayLeft_.reset();
    }
}

double Bridge::speed() const {
    return std::abs(velocity_);
}

Position Bridge::position() const {
    return static_cast<Position>(distanceRight(0, static_cast<int>(std::lround(position_))));
}

} // namespace vek::sim
