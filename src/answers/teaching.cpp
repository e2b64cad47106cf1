#include "answers/answers.h"
#include "exits/averaging.h"
#include "exits/change_one.h"
#include "exits/jog.h"
#include "exits/stopping.h"
#include "exits/teach_all.h"
#include "exits/upload.h"
#include "link/awaited.h"
#include "link/owed_stops.h"

namespace vek::answers {

void jogState(WinHoofd& window, const Payload& data) {
    const auto speed = data.byte<JogSpeed>(1);
    if (!speed || *speed > JogSpeed::Fast) {
        return;
    }
    takeReport(window, {Command::JogOrder, data});
    if (*speed == JogSpeed::Stop) {
        showJog(window, JogSpeed::Stop, Direction::None);
    } else if (const auto direction = data.byte<Direction>(2)) {
        showJog(window, *speed, *direction == Direction::Right ? Direction::Right : Direction::Left);
    }
}

// Each sample asks for the next; the last hands the mean to the procedure that asked for it.
void positionSample(WinHoofd& window, const Payload& data) {
    ProgramState& state = window.state;
    const auto number = data.byte(1);
    const auto sample = data.triple(2);
    // What follows a sample can't be sent while a disconnect is awaited; the end of the connection
    // offers the side again.
    if (!takesOrders(state)) {
        return;
    }
    if (!number || !sample || !addSample(state, *number, *sample)) {
        return;
    }
    endWait(state, {Command::PositionSample, data});
    if (*number < samplesPerRun) {
        window.askFor({Command::PositionSample, {*number + 1}});
        return;
    }
    const AveragingRun run = std::exchange(state.averagingRun, std::nullopt).value();
    state.waardeWGem = meanPosition(state.waardeHiGem, state.waardeLoGem, run.samples);
    const bool standing = measuredStandingBridge(run);
    if (run.owner == Procedure::ChangeOne) {
        takeChangedSide(window, state.waardeWGem, standing);
    } else if (standing) {
        WinHoofd::instellenAfritten(state.waardeWGem);
    } else {
        showTeachSteps(window);
    }
}

void programMove(WinHoofd& window, const Payload& data) {
    takeReport(window, {Command::TurnToPosition, data});
}

// The upload counts its own resends; an acknowledgement after it gave up still answers what was said.
void entryStored(WinHoofd& window, const Payload& data) {
    endWait(window.state, {Command::ExitTableWrite, data});
    if (const auto exitNumber = data.byte(1)) {
        acknowledgeEntry(window, *exitNumber);
    }
}

void jogRange(WinHoofd& window, const Payload& data) {
    takeReport(window, {Command::JogRange, data});
    const auto first = data.byte<RangeReport>(1);
    if (first == RangeReport::OutsideByFirstByte) {
        window.showMessage(window.messageText(Message::OutsideRange));
    }
    if (data.byte<RangeReport>(2) == RangeReport::OutsideBySecondByte) {
        window.showMessage(window.messageText(Message::OutsideRange));
    }
}

} // namespace vek::answers
