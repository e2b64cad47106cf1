#include "link/bridge_motion.h"

#include "link/owed_stops.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vek {
namespace {

// The answers kept: enough for the window of a standing bridge and the speed. At 19200 baud a position
// answer takes 3.6 ms, so the line carries fewer than 340 in a standing window; the most kept leave room
// for a burst that waited in the port, and only a flood beyond them loses its oldest answers.
constexpr std::chrono::seconds readingsKept{3};
constexpr std::ptrdiff_t mostReadingsKept = 1024;
// The turn or move that was sent or reported has had the controller's delays to set off, and more.
bool startWaitedFor(const ProgramState& state, std::chrono::microseconds now) {
    const std::chrono::milliseconds patience = std::max(longestStart(state), state.bridge.startPatience);
    return state.bridge.motionSince && now - *state.bridge.motionSince >= patience;
}
void markMotion(ProgramState& state, std::chrono::microseconds now) {
    state.bridge.motionSince = now;
    state.bridge.startPatience = longestStart(state);
}
// A bridge this close to the exit that it was sent to, in positions, has arrived.
constexpr int nearTarget = 10;
// The answer 32 to a jog order or stop comes this soon after it left, or the line lost it.
constexpr std::chrono::milliseconds jogAnswerPatience{1000};
// A line on which this many polls in a row, three seconds, brought no position tells nothing of the bridge.
constexpr int mostUnansweredPolls = 15;

// The shorter way from one position to the other, either way round.
int distanceBetween(Position from, Position to) {
    const int right = (to - from + fullTurn) % fullTurn;
    return std::min(right, fullTurn - right);
}

// Where a reading lies from the newest one, either way round, in counts.
int offsetFrom(Position newest, Position position) {
    return (position - newest + fullTurn + halfTurn) % fullTurn - halfTurn;
}

const Reading& numbered(const Readings& readings, std::int64_t number) {
    return readings.kept[static_cast<std::size_t>(number - readings.firstNumber)];
}

std::int64_t endNumber(const Readings& readings) {
    return readings.firstNumber + std::ssize(readings.kept);
}

// The newest answer kept that came at least `span` before the newest, or nothing. Time only goes on, so it
// is never older than the one found for the answer before, `since`.
std::optional<std::int64_t> newestBefore(const Readings& readings, std::optional<std::int64_t> since,
                                         std::chrono::microseconds span) {
    const auto latest = readings.kept.back().at - span;
    std::int64_t number = since && *since >= readings.firstNumber ? *since : readings.firstNumber - 1;
    while (number + 1 < endNumber(readings) && numbered(readings, number + 1).at <= latest) {
        ++number;
    }
    return number >= readings.firstNumber ? std::optional(number) : std::nullopt;
}

void dropOldest(Readings& readings) {
    readings.kept.pop_front();
    ++readings.firstNumber;
    for (std::deque<std::int64_t>* extreme : {&readings.highs, &readings.lows}) {
        if (extreme->front() < readings.firstNumber) {
            extreme->pop_front();
        }
    }
}

// Where the standing window of the newest answer starts: the later of the window start and the sixth
// answer back. Nothing until both are kept.
std::optional<std::int64_t> standingFrom(const Readings& readings) {
    if (!readings.windowStart || std::ssize(readings.kept) < standingAnswers) {
        return std::nullopt;
    }
    return std::min(*readings.windowStart, endNumber(readings) - standingAnswers);
}

void addReading(Readings& readings, Position position, std::chrono::microseconds now) {
    const std::int64_t track =
        readings.kept.empty()
            ? position
            : readings.kept.back().track + offsetFrom(readings.kept.back().position, position);
    const std::int64_t number = endNumber(readings);
    readings.kept.push_back({.position = position, .at = now, .track = track});
    while (!readings.highs.empty() && numbered(readings, readings.highs.back()).track <= track) {
        readings.highs.pop_back();
    }
    readings.highs.push_back(number);
    while (!readings.lows.empty() && numbered(readings, readings.lows.back()).track >= track) {
        readings.lows.pop_back();
    }
    readings.lows.push_back(number);
    while (now - readings.kept.front().at > readingsKept || std::ssize(readings.kept) > mostReadingsKept) {
        dropOldest(readings);
    }
    readings.windowStart = newestBefore(readings, readings.windowStart, standingWindow);
    readings.speedFrom = newestBefore(readings, readings.speedFrom, speedSpan);
    // The windows of later answers start no earlier, so what lies before this one is read no more.
    if (const std::optional<std::int64_t> from = standingFrom(readings)) {
        while (readings.firstNumber < *from) {
            dropOldest(readings);
        }
    }
}

// How far the answers from this one to the newest spread. Only the few answers between the oldest kept and
// `from` are passed over.
std::int64_t spreadFrom(const Readings& readings, std::int64_t from) {
    const auto since = [&](std::int64_t number) { return number >= from; };
    const std::int64_t highest = *std::ranges::find_if(readings.highs, since);
    const std::int64_t lowest = *std::ranges::find_if(readings.lows, since);
    return numbered(readings, highest).track - numbered(readings, lowest).track;
}

bool isKeyJogStart(const Datagram& datagram) {
    return datagram.command == Command::Position && isJogStart(datagram);
}

bool isButtonJogStart(const Datagram& datagram) {
    return datagram.command == Command::JogOrder && isJogStart(datagram);
}

bool startsMotion(const Datagram& datagram) {
    return isJogStart(datagram) || datagram.command == Command::TurnOrder ||
           datagram.command == Command::TurnToPosition;
}

// The stops that are sent again when the line seems to have lost them. An emergency stop while one is in
// force already is the user's own second press, and goes once.
bool isCheckedStop(const Datagram& datagram) {
    return datagram == jogStop || datagram == keyJogStop ||
           (datagram.command == Command::StopOrder &&
            datagram.data.byte<StopKind>(1) != StopKind::EmergencyAgain);
}

// The kind of motion that a stop ends, and that ends the stop's debt when a newer one of it leaves.
MotionKind stopKind(const Datagram& stop) {
    if (stop == jogStop) {
        return MotionKind::ButtonJog;
    }
    return stop == keyJogStop ? MotionKind::KeyJog : MotionKind::Turn;
}

MotionKind motionKind(const Datagram& motion) {
    if (isButtonJogStart(motion)) {
        return MotionKind::ButtonJog;
    }
    return isKeyJogStart(motion) ? MotionKind::KeyJog : MotionKind::Turn;
}

OwedStop* findOwed(BridgeMotion& bridge, const Datagram& stop) {
    const auto owed = std::ranges::find(bridge.owedStops, stop, &OwedStop::stop);
    return owed == bridge.owedStops.end() ? nullptr : &*owed;
}

void owe(BridgeMotion& bridge, const Datagram& stop) {
    if (OwedStop* owed = findOwed(bridge, stop)) {
        // Queued again after its resends were used up: by a press, or as a connection starts or ends.
        if (owed->gaveUp) {
            owed->gaveUp = false;
            owed->resends = 0;
        }
    } else {
        bridge.owedStops.push_back({.stop = stop,
                                    .sentAt = {},
                                    .resends = 0,
                                    .speedAfter = {},
                                    .gaveUp = false,
                                    .heldBy = {},
                                    .overtaken = false});
    }
}

int copiesQueued(const ProgramState& state, const Datagram& stop) {
    return static_cast<int>(
        std::count(state.outData.begin(), state.outData.begin() + state.outBufferTeller, stop));
}

// The jog bar's jog, or one that the controller reported, has stopped, if its order reached the controller.
void buttonJogStopped(BridgeMotion& bridge, Ended& ended) {
    ended.jog = std::exchange(bridge.jogReported, false);
    if (bridge.jog && bridge.jogDelivered && !bridge.jogEnded) {
        bridge.jogEnded = ended.jog = true;
    }
}

// The controller says that the bridge stopped, whatever moved it: each jog whose order it got is over.
void jogsStopped(BridgeMotion& bridge, const ProgramState& state, Ended& ended) {
    buttonJogStopped(bridge, ended);
    if (state.toetsIngedrukt && bridge.keyJogDelivered && !bridge.keyJogEnded) {
        bridge.keyJogEnded = ended.keyJog = true;
    }
}

void noteJogAnswer(ProgramState& state, const Payload& data, Ended& ended, std::chrono::microseconds now) {
    BridgeMotion& bridge = state.bridge;
    const auto speed = data.byte<JogSpeed>(1);
    if (!speed || *speed > JogSpeed::Fast) {
        return;
    }
    std::vector<BridgeMotion::OnTheWire>& awaited = bridge.jogAnswersAwaited;
    std::erase_if(awaited,
                  [&](const BridgeMotion::OnTheWire& sent) { return now - sent.leftAt > jogAnswerPatience; });
    // The answer repeats the speed and direction of the order that it answers.
    const auto answered = std::ranges::find_if(awaited, [&](const BridgeMotion::OnTheWire& sent) {
        return sent.order.data.byte(1) == data.byte(1) && sent.order.data.byte(2) == data.byte(2);
    });
    const bool unasked = answered == awaited.end();
    if (!unasked) {
        awaited.erase(answered);
    }
    if (*speed != JogSpeed::Stop) {
        // The controller says, unasked, that the bridge jogs: it doesn't stand, whoever started it.
        if (unasked) {
            bridge.jogEnded = false;
            bridge.jogReported = !bridge.jog;
        }
        return;
    }
    // While an order on the wire has yet to be answered, a stop's answer is that order's, not the end of
    // the jog that runs.
    if (awaited.empty()) {
        buttonJogStopped(bridge, ended);
    } else {
        ended.jog = std::exchange(bridge.jogReported, false);
    }
}

// Whatever turn or move runs by the record is over, without the controller's word.
void turnAndMoveOver(BridgeMotion& bridge, Ended& ended) {
    ended.turn = std::exchange(bridge.turn, false) || ended.turn;
    bridge.turnOrdered = false;
    ended.move = std::exchange(bridge.move, false);
    bridge.moveHalted = false;
}

bool motionRuns(const ProgramState& state) {
    return jogRuns(state) || state.bridge.turn || state.bridge.move;
}

bool kindRuns(const ProgramState& state, MotionKind kind) {
    switch (kind) {
    case MotionKind::ButtonJog:
        return jogRuns(state);
    case MotionKind::KeyJog:
        return keyJogRuns(state);
    case MotionKind::Turn:
        return state.bridge.turn || moveHoldsBridge(state);
    }
    return false;
}

void noteTurnStatus(ProgramState& state, const Payload& data, Ended& ended, std::chrono::microseconds now) {
    BridgeMotion& bridge = state.bridge;
    const auto status = data.byte<TurntableStatus>(1);
    if (status == TurntableStatus::TurningRight || status == TurntableStatus::TurningLeft) {
        bridge.turn = true;
        markMotion(state, now);
        if (bridge.givenUp && bridge.givenUp->order.command == Command::TurnOrder) {
            ended.setOffLate = std::exchange(bridge.givenUp, std::nullopt);
        }
    } else if (status == TurntableStatus::Stopped || status == TurntableStatus::EmergencyStop) {
        // A turn that ends at its exit has come to rest there; one that an emergency stop ended may coast.
        const bool turned = std::exchange(bridge.turn, false);
        bridge.turnOrdered = false;
        ended.turn = turned && status == TurntableStatus::EmergencyStop;
        jogsStopped(bridge, state, ended);
    }
}

// Only the answers to the move's own order count: one that says moving after the end was said is a copy.
void noteMoveAnswer(BridgeMotion& bridge, const Payload& data, Ended& ended) {
    const auto move = data.byte<MoveState>(1);
    if (!move) {
        return;
    }
    if (*move == MoveState::Stopped) {
        ended.move = std::exchange(bridge.move, false);
        bridge.moveHalted = false;
        bridge.moveStartAwaited = false;
    } else if (std::exchange(bridge.moveStartAwaited, false)) {
        bridge.move = true;
    }
}

void noteRangeLeft(ProgramState& state, const Payload& data, Ended& ended) {
    const auto first = data.byte<RangeReport>(1);
    if (first && *first != RangeReport::Fine) {
        jogsStopped(state.bridge, state, ended);
    }
}

} // namespace

bool jogRuns(const ProgramState& state) {
    return (state.bridge.jog && !state.bridge.jogEnded) || state.bridge.jogReported;
}

bool jogRunsOn(const ProgramState& state) {
    const std::optional<Datagram>& jog = state.bridge.jog;
    return jog && jog->data.byte<JogSpeed>(1) > JogSpeed::Slow;
}

bool keyJogRuns(const ProgramState& state) {
    return state.toetsIngedrukt && !state.bridge.keyJogEnded;
}

// A motion order that has yet to leave will set the bridge moving.
bool motionOwed(const ProgramState& state) {
    return std::ranges::any_of(state.waits, [](const Wait& wait) {
        return wait.untilDelivered && effectOf(wait.request) == Effect::Moves;
    });
}

bool bridgeStands(const ProgramState& state) {
    const BridgeMotion& bridge = state.bridge;
    return !jogRuns(state) && !keyJogRuns(state) && !bridge.turn && !bridge.move && !bridge.settling &&
           !motionOwed(state);
}

bool moveHoldsBridge(const ProgramState& state) {
    return state.bridge.move && !state.bridge.moveHalted;
}

bool pollingWanted(const ProgramState& state) {
    return motionRuns(state) || state.bridge.settling || state.bridge.givenUp ||
           std::ranges::any_of(state.bridge.owedStops, &OwedStop::heldByTurn);
}

bool onlySettling(const ProgramState& state) {
    return (state.bridge.settling || state.bridge.givenUp) && !motionRuns(state);
}

bool noteOrderQueued(ProgramState& state, const Datagram& datagram) {
    BridgeMotion& bridge = state.bridge;
    if (isCheckedStop(datagram)) {
        owe(bridge, datagram);
    } else if (startsMotion(datagram)) {
        // A resend never stops what the user started after the stop.
        const MotionKind kind = motionKind(datagram);
        for (OwedStop& owed : bridge.owedStops) {
            if (std::ranges::find(owed.heldBy, kind) == owed.heldBy.end()) {
                owed.heldBy.push_back(kind);
            }
        }
    }
    if (state.averagingRun && isJogStart(datagram)) {
        state.averagingRun->jogged = true;
    }
    if (datagram == jogStop) {
        bridge.jog.reset();
        bridge.jogEnded = false;
    } else if (isButtonJogStart(datagram)) {
        bridge.jog = datagram;
        bridge.jogEnded = false;
    } else if (isKeyJogStart(datagram)) {
        bridge.keyJogEnded = false;
    } else if (datagram.command == Command::TurnOrder) {
        bridge.turn = true;
        bridge.turnOrdered = true;
        bridge.turnOrder = datagram;
        const std::optional<int> exit = datagram.data.byte(2);
        bridge.turnTarget.reset();
        if (exit && *exit >= firstExit && *exit <= lastExit) {
            bridge.turnTarget = state.afrit[*exit].position;
        }
    } else if (datagram.command == Command::TurnToPosition) {
        bridge.move = true;
        bridge.moveHalted = false;
        bridge.moveStartAwaited = true;
        const std::optional<ValueTriple> target = datagram.data.triple(1);
        bridge.moveTarget = target ? std::optional<Position>(target->value()) : std::nullopt;
    } else if (datagram.command == Command::StopOrder) {
        // The operating panel's stops: whatever turned, the bridge is followed to rest.
        if (takesOrders(state)) {
            followToRest(state);
        }
    } else {
        return false;
    }
    return true;
}

void noteOrdersDropped(ProgramState& state, const std::vector<Datagram>& dropped) {
    BridgeMotion& bridge = state.bridge;
    for (const Datagram& datagram : dropped) {
        // No jog runs if none reached the controller, or if the stop of the one that did waits to leave.
        if (bridge.jog == datagram && (!bridge.jogDelivered || copiesQueued(state, jogStop) > 0)) {
            bridge.jog.reset();
            bridge.jogEnded = false;
        } else if (datagram.command == Command::TurnOrder) {
            bridge.turn = false;
            bridge.turnOrdered = false;
            bridge.turnTarget.reset();
            followToRest(state);
        } else if (datagram.command == Command::TurnToPosition) {
            bridge.move = false;
            bridge.moveHalted = false;
            bridge.moveStartAwaited = false;
        }
    }
}

void noteOrderDelivered(ProgramState& state, const Datagram& datagram, std::chrono::microseconds now) {
    BridgeMotion& bridge = state.bridge;
    if (isCheckedStop(datagram)) {
        owe(bridge, datagram);
        OwedStop& owed = *findOwed(bridge, datagram);
        owed.sentAt = now;
        owed.speedAfter.reset();
    } else if (startsMotion(datagram)) {
        // Only a motion ordered after the stop ends it, and only once it has left; one of another kind
        // overtakes it.
        const MotionKind kind = motionKind(datagram);
        std::erase_if(bridge.owedStops, [&](OwedStop& owed) {
            const bool newer = std::ranges::find(owed.heldBy, kind) != owed.heldBy.end();
            owed.overtaken |= newer;
            return newer && stopKind(owed.stop) == kind;
        });
    }
    if (datagram.command == Command::JogOrder) {
        bridge.jogAnswersAwaited.push_back({.order = datagram, .leftAt = now});
        bridge.jogDelivered = datagram != jogStop;
    } else if (datagram.command == Command::Position && datagram.data.count() > 0) {
        bridge.keyJogDelivered = datagram != keyJogStop;
    }
    if (datagram.command == Command::TurnOrder || datagram.command == Command::TurnToPosition) {
        markMotion(state, now);
    }
    // Only what the bridge does from here on can show it standing, and it answers to this order only.
    if (startsMotion(datagram)) {
        bridge.readings = {};
        bridge.seenMoving = false;
        bridge.givenUp.reset();
    }
}

Ended noteReport(ProgramState& state, const Datagram& answer, std::chrono::microseconds now) {
    Ended ended;
    switch (answer.command) {
    case Command::JogOrder:
        noteJogAnswer(state, answer.data, ended, now);
        break;
    case Command::TurnStatus:
        noteTurnStatus(state, answer.data, ended, now);
        break;
    case Command::TurnToPosition:
        noteMoveAnswer(state.bridge, answer.data, ended);
        break;
    case Command::JogRange:
        noteRangeLeft(state, answer.data, ended);
        break;
    default:
        break;
    }
    return ended;
}

Ended noteBridgeAt(ProgramState& state, Position position, std::chrono::microseconds now) {
    BridgeMotion& bridge = state.bridge;
    Ended ended;
    bridge.pollsUnanswered = 0;
    addReading(bridge.readings, position, now);
    const bool stands = readingsStand(bridge);
    const bool moves = readingsMove(bridge);
    bridge.seenMoving |= moves;
    // A stop that has left is owed no more once the bridge is seen standing, unless a turn or move may yet
    // set off: while it waits out its delays the bridge stands whether or not the stop arrived.
    const bool mayYetSetOff =
        (bridge.turn || bridge.move) && !bridge.seenMoving && !startWaitedFor(state, now);
    std::erase_if(bridge.owedStops, [&](OwedStop& owed) {
        if (owed.sentAt && !owed.speedAfter) {
            owed.speedAfter = bridgeSpeed(bridge);
        }
        return owed.sentAt && stands && !mayYetSetOff;
    });
    if (bridge.settling && stands) {
        bridge.settling.reset();
        ended.settled = true;
    }
    // A turn or move given up on that sets off after all runs again by the record, with its target.
    if (bridge.givenUp && moves) {
        if (bridge.givenUp->order.command == Command::TurnOrder) {
            bridge.turn = true;
        } else {
            bridge.move = true;
            bridge.moveHalted = false;
        }
        markMotion(state, now);
        ended.setOffLate = std::exchange(bridge.givenUp, std::nullopt);
    }
    if (stands) {
        jogsStopped(bridge, state, ended);
    }
    // A turn to where the bridge stands already may never be reported at all.
    const bool atTarget = bridge.turnTarget && distanceBetween(*bridge.turnTarget, position) <= nearTarget;
    if (bridge.turn && atTarget && stands) {
        bridge.turn = false;
        bridge.turnOrdered = false;
        ended.turn = true;
    }
    // A move that stands where it was sent has ended there, as a turn at its exit does.
    const bool atMoveTarget =
        bridge.moveTarget && distanceBetween(*bridge.moveTarget, position) <= nearTarget;
    if (bridge.move && atMoveTarget && stands) {
        bridge.move = false;
        bridge.moveHalted = false;
        ended.move = true;
    }
    if (stands && (bridge.seenMoving || startWaitedFor(state, now))) {
        const bool running = bridge.turn || (bridge.move && !bridge.moveHalted);
        turnAndMoveOver(bridge, ended);
        ended.neverSetOff = running && !bridge.seenMoving;
    }
    ended.foundAtRest = ended.jog || ended.keyJog || ended.turn || ended.move;
    return ended;
}

bool withinStandingSpread(int spread) {
    return std::min(spread, fullTurn - spread) <= standingSpread;
}

// Answers within the spread of one another lie the shorter way round from each other, so their track
// spreads just as far; any that don't spread it further.
bool readingsStand(const BridgeMotion& bridge) {
    const std::optional<std::int64_t> from = standingFrom(bridge.readings);
    return from && spreadFrom(bridge.readings, *from) <= standingSpread;
}

bool readingsMove(const BridgeMotion& bridge) {
    const Readings& readings = bridge.readings;
    return !readings.kept.empty() &&
           spreadFrom(readings, readings.windowStart.value_or(readings.firstNumber)) > standingSpread;
}

std::optional<double> bridgeSpeed(const BridgeMotion& bridge) {
    const Readings& readings = bridge.readings;
    if (!readings.speedFrom) {
        return std::nullopt;
    }
    const Reading& newest = readings.kept.back();
    const Reading& earlier = numbered(readings, *readings.speedFrom);
    const int covered = std::abs(offsetFrom(newest.position, earlier.position));
    const double seconds = std::chrono::duration<double>(newest.at - earlier.at).count();
    return std::max(0, covered - readingNoise) / seconds;
}

void followToRest(ProgramState& state) {
    state.bridge.settling = Settling{};
}

bool notePoll(ProgramState& state, std::chrono::microseconds now) {
    BridgeMotion& bridge = state.bridge;
    if (bridge.givenUp && now >= bridge.givenUp->watchUntil) {
        bridge.givenUp.reset();
    }
    if (++bridge.pollsUnanswered > mostUnansweredPolls) {
        bridge.jogEnded = bridge.jog.has_value();
        bridge.jogReported = false;
        bridge.keyJogEnded = state.toetsIngedrukt;
        Ended ended;
        turnAndMoveOver(bridge, ended);
        bridge.settling.reset();
        bridge.givenUp.reset();
        for (OwedStop& owed : bridge.owedStops) {
            owed.heldByTurn = false;
        }
        // A stop whose arrival a mute line couldn't show stays owed: it goes again before a disconnect or
        // a close, on the next connection, or once positions show the bridge not slowing.
        bridge.pollsUnanswered = 0;
        return false;
    }
    return true;
}

std::chrono::milliseconds longestStart(const ProgramState& state) {
    const std::optional<std::chrono::milliseconds>& read = state.delaysBeforeTurn;
    if (!read) {
        return longestDelays + startMargin;
    }
    return std::max(*read, state.delaysWritten.value_or(*read)) + startMargin;
}

std::chrono::microseconds longestBraking(const ProgramState& state, double speed) {
    const double rampCounts = state.rampDegrees.value_or(longestRamp) * fullTurn / 360.0;
    const std::chrono::duration<double> braking{2 * rampCounts / speed};
    return std::chrono::duration_cast<std::chrono::microseconds>(braking) + brakingMargin;
}

namespace {

// The bridge doesn't slow as a stop that arrived would have it: a second after the stop left it moves no
// slower than just after, or it still moves after the longest braking.
bool lost(const ProgramState& state, const OwedStop& owed, std::chrono::microseconds now) {
    const std::deque<Reading>& readings = state.bridge.readings.kept;
    if (!owed.sentAt || !owed.speedAfter || readings.empty() || now - *owed.sentAt < stopPatience) {
        return false;
    }
    const std::optional<double> speed = bridgeSpeed(state.bridge);
    const auto since = readings.back().at - *owed.sentAt;
    if (!speed || *speed == 0 || since < stopPatience) {
        return false;
    }
    // Slower by more than the noise of the readings can make it, and not yet braking for too long.
    const double noise = readingNoise / std::chrono::duration<double>(speedSpan).count();
    const bool slows = *speed < *owed.speedAfter - noise;
    const bool brakesTooLong = *owed.speedAfter > 0 && since >= longestBraking(state, *owed.speedAfter);
    return !slows || brakesTooLong;
}

} // namespace

StopsDue takeStopsDue(ProgramState& state, std::chrono::microseconds now) {
    StopsDue due;
    for (OwedStop& owed : state.bridge.owedStops) {
        if (!owed.heldBy.empty()) {
            std::erase_if(owed.heldBy, [&](MotionKind kind) { return !kindRuns(state, kind); });
            // What overtook it has ended: it goes again, and is judged as a new stop. A motion that never
            // left leaves it as it was.
            if (owed.heldBy.empty() && std::exchange(owed.overtaken, false)) {
                owed.resends = 0;
                owed.gaveUp = false;
                owed.sentAt.reset();
                owed.speedAfter.reset();
                due.again.push_back(owed.stop);
            }
            continue;
        }
        if (!owed.sentAt) {
            // A full queue may have made room with it.
            if (copiesQueued(state, owed.stop) == 0) {
                due.again.push_back(owed.stop);
            }
            continue;
        }
        // A jog's stop leaves a turn or move that the program ordered running, so a bridge that the turn
        // moves says nothing of it: it is judged from the moment that the turn has ended. A turn that only
        // the controller's word reports may be a stray, and hides nothing.
        if (owed.stop.command != Command::StopOrder &&
            ((state.bridge.turn && state.bridge.turnOrdered) || state.bridge.move)) {
            owed.heldByTurn = true;
            owed.sentAt = now;
            owed.speedAfter.reset();
            continue;
        }
        if (owed.gaveUp || !lost(state, owed, now)) {
            continue;
        }
        if (owed.resends == mostStopResends) {
            owed.gaveUp = true;
            due.gaveUp = true;
            continue;
        }
        ++owed.resends;
        owed.sentAt.reset();
        owed.speedAfter.reset();
        due.again.push_back(owed.stop);
    }
    return due;
}

void giveUpMotion(ProgramState& state, const Datagram& order, std::optional<ExitEntry> takenBackGreen) {
    const std::chrono::microseconds left = state.bridge.motionSince.value_or(std::chrono::microseconds{});
    state.bridge.givenUp = GivenUpMotion{
        .order = order, .watchUntil = left + longestDelays + startMargin, .takenBackGreen = takenBackGreen};
}

void noteLineLost(ProgramState& state) {
    BridgeMotion& bridge = state.bridge;
    // A jog that the controller was told to start and never told to end owes its stop.
    if (bridge.jog && bridge.jogDelivered) {
        owe(bridge, jogStop);
    }
    if (state.toetsIngedrukt && bridge.keyJogDelivered) {
        owe(bridge, keyJogStop);
    }
    // What this connection sent, and what ran on it, says nothing on the next.
    for (OwedStop& owed : bridge.owedStops) {
        owed = {.stop = owed.stop,
                .sentAt = {},
                .resends = 0,
                .speedAfter = {},
                .gaveUp = false,
                .heldBy = {},
                .overtaken = false};
    }
    bridge.movedAtLineLoss = !bridgeStands(state) || !bridge.owedStops.empty();
    bridge.jogAnswersAwaited.clear();
    bridge.jogReported = false;
    bridge.turn = false;
    bridge.turnOrdered = false;
    bridge.move = false;
    bridge.moveHalted = false;
    bridge.moveStartAwaited = false;
    bridge.settling.reset();
    bridge.readings = {};
    bridge.givenUp.reset();
    bridge.pollsUnanswered = 0;
    // An order that never left started nothing, so nothing needs its stop.
    if (!bridge.jogDelivered) {
        bridge.jog.reset();
    }
}

std::vector<Datagram> stopsOwed(const ProgramState& state) {
    std::vector<Datagram> stops;
    for (const OwedStop& owed : state.bridge.owedStops) {
        stops.push_back(owed.stop);
    }
    return stops;
}

std::vector<Datagram> stopCopiesBeforeLineEnds(const ProgramState& state) {
    constexpr int sendsBeforeLineEnds = 2;
    std::vector<Datagram> copies;
    for (const OwedStop& owed : state.bridge.owedStops) {
        // A send that a newer motion overtook, or that the bridge was seen not to obey, doesn't count.
        const bool leftUnjudged = owed.sentAt && !owed.overtaken && !owed.gaveUp;
        for (int sends = copiesQueued(state, owed.stop) + (leftUnjudged ? 1 : 0); sends < sendsBeforeLineEnds;
             ++sends) {
            copies.push_back(owed.stop);
        }
    }
    return copies;
}

} // namespace vek
