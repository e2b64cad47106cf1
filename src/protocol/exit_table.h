#pragma once

#include "protocol/position.h"

#include <array>
#include <cstdint>

namespace vek {

// Exit number k is slot k with the green side of the bridge, k + 24 the same slot with the red side.
constexpr int slotCount = 24;
constexpr int firstExit = 1;
constexpr int lastExit = 2 * slotCount;

// The controller may report other states; they are kept as they come.
enum class ExitState : std::uint16_t { Placeholder = 0, Taught = 1 };

struct ExitEntry {
    Position position = 0;
    ExitState state = ExitState::Placeholder;

    constexpr bool taught() const { return state == ExitState::Taught; }
    bool operator==(const ExitEntry&) const = default;
};

// Indexed by exit number; rows 0 and 49 hold no exit.
using ExitTable = std::array<ExitEntry, lastExit + 2>;

// The exits on either side of one around the pit: the way from `below` up to `above` passes it.
struct Neighbours {
    Position below = 0;
    Position above = 0;
};

// Both sides of one exit as the user measured them.
struct TaughtExit {
    ExitEntry green;
    ExitEntry red;
};

// In teaching order from row 1; row 25 stays empty and so ends every scan.
using TaughtExits = std::array<TaughtExit, slotCount + 2>;

constexpr int redSideOf(int slot) {
    return slot + slotCount;
}

// The exit number of the same slot seen with the other side of the bridge.
constexpr int turnedAround(int exitNumber) {
    return exitNumber > slotCount ? exitNumber - slotCount : exitNumber + slotCount;
}

} // namespace vek
