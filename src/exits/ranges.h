#pragma once

#include "protocol/exit_table.h"

// How far the bridge may be jogged, and where it is sent, in the two exit procedures.
namespace vek {

// Teaching: the half turn that starts at the green side of the first exit, and a little more.
JogRange firstTeachRange(Position firstGreen);

// Teaching: every later exit lies after the one before it, and before the red side of the first.
Position teachMinimumAfter(Position previousGreen);
Position teachMaximumBefore(Position firstRed);

// Teaching: a place just inside the range for the next exit.
Position startOfNextExit(Position previousGreen);

// Changing: between the two neighbours of this exit number around the pit.
JogRange rangeBetweenNeighbours(const ExitTable& table, int exitNumber);

// In degrees, the ends excluded. A range may run through 0 if it is shorter than half a turn.
bool insideRange(double lower, double angle, double upper);

} // namespace vek
