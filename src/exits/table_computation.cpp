#include "exits/table_computation.h"

namespace vek {
namespace {

// The nominal position of slot s lies this many times s past the first taught exit.
constexpr int gridSpacing = 334;

void setSlot(ExitTable& table, int slot, ExitEntry green, ExitEntry red) {
    table[slot] = green;
    table[redSideOf(slot)] = red;
}

// Each exit takes the first free slot whose nominal position is not below its own.
// Returns the first exit that the grid had no slot for.
int placeOnGrid(ExitTable& table, const TaughtExits& taught) {
    int next = 1;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const auto nominal = static_cast<Position>(taught[1].green.position + gridSpacing * slot);
        const auto& [green, red] = taught[next];
        if (green.taught() && nominal >= green.position) {
            setSlot(table, slot, green, {wrapPosition(red.position), red.state});
            ++next;
        } else {
            setSlot(table, slot, {nominal}, {wrapLimit(nominal + halfTurn)});
        }
    }
    return next;
}

// The exit takes the last slot; those in its way move down into the last free one.
void squeezeIn(ExitTable& table, const TaughtExit& exit) {
    int free = slotCount;
    while (table[free].taught()) {
        --free;
    }
    for (int slot = free; slot < slotCount; ++slot) {
        setSlot(table, slot, table[slot + 1], table[redSideOf(slot + 1)]);
    }
    setSlot(table, slotCount, exit.green, exit.red);
}

// Spreads the slots between two rows evenly, and returns the step from one slot to the next.
int spreadBetween(ExitTable& table, int fromRow, int toRow) {
    const int from = table[fromRow].position;
    const int to = table[toRow].position;
    const int step = (to - from + (from < to ? 0 : fullTurn)) / (toRow - fromRow);
    for (int slot = fromRow + 1; slot < toRow; ++slot) {
        const Position green = wrapPosition(from + step * (slot - fromRow));
        setSlot(table, slot, {green}, {opposite(green)});
    }
    return step;
}

} // namespace

ComputedTable computeExitTable(const TaughtExits& taught) {
    ExitTable table{};
    for (int next = placeOnGrid(table, taught); next <= slotCount && taught[next].green.taught(); ++next) {
        squeezeIn(table, taught[next]);
    }

    int lastTaught = 1;
    for (int slot = 2; slot <= slotCount; ++slot) {
        if (table[slot].taught()) {
            spreadBetween(table, lastTaught, slot);
            lastTaught = slot;
        }
    }
    // Around the pit, the red side of slot 1 follows the green side of slot 24.
    const int tailStep = spreadBetween(table, lastTaught, redSideOf(1));
    return {table, lastTaught, tailStep};
}

} // namespace vek
