/*
 * Works out jog limits and start places on a circle of positions, where a range may run through 0.
 * Teaching derives them from sides already saved; changing takes both neighbours from the table,
 * whose first and last exits adjoin.
 */
#include "exits/ranges.h"

namespace vek {
namespace {

constexpr int firstRangeSlack = 200;
constexpr int teachMargin = 30;
constexpr Position maximumBeforeZero = 16373;
constexpr int nextExitLead = 100;
constexpr int neighbourMargin = 45;

// From the lower neighbour up to this position, which may lie past 0.
int wayUp(Neighbours neighbours, int position) {
    // Adding fullTurn keeps the remainder from going negative when the position lies past 0.
    return (position - neighbours.below + fullTurn) % fullTurn;
}

} // namespace

JogRange firstTeachRange(Position firstGreen) {
    return {firstGreen, wrapLimit(firstGreen + halfTurn + firstRangeSlack)};
}

Position teachMinimumAfter(Position previousGreen) {
    return wrapLimit(previousGreen + teachMargin);
}

// A first red of 100 gives 70; at 30 or less the subtraction would reach 0 or below.
Position teachMaximumBefore(Position firstRed) {
    return firstRed > teachMargin ? firstRed - teachMargin : maximumBeforeZero;
}

Position startOfNextExit(Position previousGreen) {
    return wrapPosition(previousGreen + nextExitLead);
}

Neighbours neighboursOf(const ExitTable& table, int exitNumber) {
    return {table.at(exitNumber == firstExit ? lastExit : exitNumber - 1).position,
            table.at(exitNumber == lastExit ? firstExit : exitNumber + 1).position};
}

JogRange rangeBetween(Neighbours neighbours) {
    const int above = neighbours.above;
    return {wrapLimit(neighbours.below + neighbourMargin),
            wrapLimit(above - neighbourMargin + (above < neighbourMargin ? fullTurn : 0))};
}

// With neighbours at 100 and 400, positions 146 to 354 pass.
bool liesInside(Neighbours neighbours, Position position) {
    const int way = wayUp(neighbours, neighbours.above);
    const int up = wayUp(neighbours, position);
    return up > neighbourMargin && up < way - neighbourMargin;
}

bool insideRange(Neighbours neighbours, double lower, double angle, double upper) {
    const int way = wayUp(neighbours, neighbours.above);
    // Here the ends cross, and if only the lower one wrapped, the last comparison would accept
    // nearly everything.
    if (way <= 2 * neighbourMargin) {
        return false;
    }
    const int lowerEnd = neighbours.below + neighbourMargin;
    const int upperEnd = neighbours.below + way - neighbourMargin;
    // Only the upper end has wrapped: between 350 and 10 degrees, 355 and 5 pass, 180 fails.
    if (lowerEnd <= lastPosition && upperEnd > lastPosition) {
        return angle > lower || angle < upper;
    }
    return lower < angle && angle < upper;
}

} // namespace vek
