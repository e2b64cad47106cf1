#include "exits/ranges.h"

namespace vek {
namespace {

constexpr int firstRangeSlack = 200;
constexpr int teachMargin = 30;
constexpr Position maximumBeforeZero = 16373;
constexpr int nextExitLead = 100;
constexpr int neighbourMargin = 45;
constexpr double fullCircle = 360;

} // namespace

JogRange firstTeachRange(Position firstGreen) {
    return {firstGreen, wrapLimit(firstGreen + halfTurn + firstRangeSlack)};
}

Position teachMinimumAfter(Position previousGreen) {
    return wrapLimit(previousGreen + teachMargin);
}

Position teachMaximumBefore(Position firstRed) {
    return firstRed > teachMargin ? firstRed - teachMargin : maximumBeforeZero;
}

Position startOfNextExit(Position previousGreen) {
    return wrapPosition(previousGreen + nextExitLead);
}

JogRange rangeBetweenNeighbours(const ExitTable& table, int exitNumber) {
    const int below = table.at(exitNumber == firstExit ? lastExit : exitNumber - 1).position;
    const int above = table.at(exitNumber == lastExit ? firstExit : exitNumber + 1).position;
    return {wrapLimit(below + neighbourMargin),
            wrapLimit(above - neighbourMargin + (above < neighbourMargin ? fullTurn : 0))};
}

bool insideRange(double lower, double angle, double upper) {
    if (lower > upper && upper + fullCircle - lower < fullCircle / 2) {
        return angle > lower || angle < upper;
    }
    return lower < angle && angle < upper;
}

} // namespace vek
