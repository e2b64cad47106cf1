#pragma once

#include <cstdint>

namespace vek {

// The angle of the bridge's green side as the controller counts it.
using Position = std::uint16_t;

constexpr int fullTurn = 16384;
constexpr int lastPosition = fullTurn - 1;
// One short of a true half: tables in the field were computed with it.
constexpr int halfTurn = 8191;
constexpr double positiesPerGraad = 45.51111;

struct JogRange {
    Position minimum;
    Position maximum;

    bool operator==(const JogRange&) const = default;
};

// As both ends of a jog range this lifts the limits.
constexpr Position noLimit = 20000;

constexpr double toDegrees(int position) {
    return position / positiesPerGraad;
}

// Brings a position that has run past 0 back into the turn.
constexpr Position wrapPosition(int position) {
    return static_cast<Position>(position > lastPosition ? position - fullTurn : position);
}

// The same for the end of a jog range, which wraps one step short of a full turn.
constexpr Position wrapLimit(int position) {
    return static_cast<Position>(position > lastPosition ? position - lastPosition : position);
}

// Where the bridge stands when its other side is at the same place.
constexpr Position opposite(Position position) {
    return wrapPosition(position + halfTurn);
}

} // namespace vek
