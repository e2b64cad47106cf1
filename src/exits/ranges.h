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

// Changing: the exit numbers before and after this one around the pit.
Neighbours neighboursOf(const ExitTable& table, int exitNumber);

// Changing: a margin inside each neighbour, as the controller gets it and the window shows it.
JogRange rangeBetween(Neighbours neighbours);

// In degrees against the ends shown, the ends excluded, on the way up from the lower neighbour to the
// upper one, which may run through 0. Neighbours two margins apart or closer leave nothing inside.
bool insideRange(Neighbours neighbours, double lower, double angle, double upper);

// The same for a measured position, in counts: the margin inside each neighbour excluded.
bool liesInside(Neighbours neighbours, Position position);

} // namespace vek
