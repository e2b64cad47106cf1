#include "exits/averaging.h"

#include "link/awaited.h"
#include "link/bridge_motion.h"

#include <algorithm>

namespace vek {
namespace {

constexpr int middle = fullTurn / 2;

} // namespace

Datagram startAveraging(ProgramState& state, Procedure owner) {
    state.averagingRun = AveragingRun{.owner = owner, .jogged = !bridgeStands(state)};
    // Nothing of an earlier run is awaited any more: its answers would only be refused.
    endWaits(state, Command::PositionSample);
    return {Command::PositionSample, {firstSample}};
}

void endAveraging(ProgramState& state, Procedure owner) {
    if (state.averagingRun && state.averagingRun->owner == owner) {
        state.averagingRun.reset();
        endWaits(state, Command::PositionSample);
    }
}

bool addSample(ProgramState& state, int number, ValueTriple sample) {
    const Position position = sample.value();
    // No bridge stands beyond the last position: that is noise which slipped past the checksum.
    if (!state.averagingRun || position > lastPosition) {
        return false;
    }
    SampleSpread& samples = state.averagingRun->samples;
    // A repeated or stray answer, a 1 in mid-run among them, would put a value of its own in the mean.
    if (std::min(number, samplesPerRun) != samples.count + 1) {
        return false;
    }
    if (number == firstSample) {
        state.waardeHiGem = 0;
        state.waardeLoGem = 0;
    }
    state.waardeHiGem += sample.high;
    state.waardeLoGem += sample.lowByte();
    ++samples.count;
    samples.inFirstHalf += position < middle ? 1 : 0;
    samples.lowest = std::min(samples.lowest, position);
    samples.highest = std::max(samples.highest, position);
    return true;
}

bool measuredStandingBridge(const AveragingRun& run) {
    const SampleSpread& samples = run.samples;
    // The samples of a standing bridge differ by the noise of the sensor alone, as its positions do.
    return !run.jogged && !run.stopped && withinStandingSpread(samples.highest - samples.lowest);
}

Position meanPosition(int highSum, int lowSum, const SampleSpread& samples) {
    const bool acrossZero = samples.highest - samples.lowest > middle;
    const int sum =
        highSum * ValueTriple::highWeight + lowSum + (acrossZero ? samples.inFirstHalf * fullTurn : 0);
    return wrapPosition(sum / samples.count);
}

} // namespace vek
