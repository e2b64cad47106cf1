#pragma once

#include "protocol/datagram.h"

#include <chrono>
#include <optional>

namespace vek {

// Where the motor settings (51) and the delay settings (52) carry each value, counted from data byte 1.
// Speeds are in percent, the ramp in degrees, durations and delays in tenths of a second.
namespace motorByte {
constexpr int minimumSpeed = 1;
constexpr int maximumSpeed = 2;
constexpr int rampLength = 5;
constexpr int kickSpeed = 6;
constexpr int kickDuration = 7;
constexpr int pwm = 8;
} // namespace motorByte

namespace delayByte {
constexpr int start = 1;
constexpr int bell = 2;
constexpr int sensorStop = 3;
constexpr int switchOff = 4;
} // namespace delayByte

constexpr std::chrono::milliseconds tenth{100};

// How long the controller waits before it sets the bridge off on a turn or its move: its start delay, and
// then its bell's.
inline std::optional<std::chrono::milliseconds> delaysBeforeTurn(const Payload& delays) {
    const std::optional<int> start = delays.byte(delayByte::start);
    const std::optional<int> bell = delays.byte(delayByte::bell);
    if (!start || !bell) {
        return std::nullopt;
    }
    return (*start + *bell) * tenth;
}

} // namespace vek
