#pragma once

#include "mainwindow/program_state.h"

// A position is measured as the mean of ten samples. One run at a time: a new one ends the old.
namespace vek {

constexpr int firstSample = 1;
constexpr int samplesPerRun = 10;

// Returns the request for the first sample. A bridge that doesn't stand at the start counts against the run.
Datagram startAveraging(ProgramState& state, Procedure owner);

// Ends the run if it is this procedure's.
void endAveraging(ProgramState& state, Procedure owner);

// Adds the sample if it is the one that the run waits for: 1 first, then each next number, and any
// number from 10 up as the last.
bool addSample(ProgramState& state, int number, ValueTriple sample);

// The fraction is dropped. Samples on both sides of position 0 count as the neighbours that they are.
Position meanPosition(int highSum, int lowSum, const SampleSpread& samples);

// A run measured a standing bridge, and may lead on to a turn: no jog ran and no stop was pressed during
// it, and its samples lie close together. Otherwise its side is saved again.
bool measuredStandingBridge(const AveragingRun& run);

} // namespace vek
