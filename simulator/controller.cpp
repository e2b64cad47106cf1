/*
 * Plays the turntable's controller at the far end of the line. receive gathers bytes into frames
 * and serve hands each request to the method for its command, which checks the data, changes the
 * memory or the motion and answers. advance moves the clock: it lets a waiting bridge depart,
 * moves it, and ends a move that has left its range or come to rest. At most one move runs at a
 * time; begin ends the one before, and endMove sends the message that closes it.
 */
#include "simulator/controller.h"

#include "protocol/settings.h"

#include <algorithm>
#include <utility>

namespace vek::sim {
namespace {

constexpr int firstSlotPosition = 1000;
constexpr int slotSpacing = fullTurn / lastExit;

// Positions a second.
constexpr std::array jogSpeeds{0, 40, 400, 1500};
constexpr int keyJogSpeed = 300;
constexpr int speedPerPercent = 30;
constexpr int slowestPercent = 10;

// Between arriving and saying so: long enough for one more position request.
constexpr std::chrono::milliseconds settlingTime{400};

// By sample number. It adds up to nothing, so a whole run gives the true position.
constexpr std::array sampleNoise{0, 1, -1, 2, -2, 1, 0, -1, 2, -2};
// By report, for the positions that it answers.
constexpr std::array reportNoise{0, 1, -1, 2, 0, -2, 1, -1, 2, -2};

// Start byte, command, count and checksum; the data lies between the last two.
constexpr int frameOverhead = 4;
constexpr int countIndex = 2;
constexpr double degreesPerTurn = 360;

int within(int value, int limit) {
    // A limit of 1 turns an offset of 2 into 1, and a limit of 0 removes it. The limit must not be
    // negative.
    return std::clamp(value, -limit, limit);
}

bool isExit(std::optional<int> number) {
    // A number missing from the request counts as no exit.
    return number && *number >= firstExit && *number <= lastExit;
}

// Takes the next good frame off the input, and whatever noise lies before it.
std::optional<Datagram> takeRequest(Bytes& input) {
    // Drops one byte at a time, not a whole bad frame, since a good one may start inside it.
    for (; input.size() >= frameOverhead; input.erase(input.begin())) {
        const int count = input[countIndex];
        if (input[0] != startByte || count > maxDataBytes) {
            continue;
        }
        // The rest may still be on its way, so what has come stays in the input for the next call.
        if (std::ssize(input) < frameOverhead + count) {
            break;
        }
        Datagram request{static_cast<Command>(input[1])};
        for (int index = 1; index <= count; ++index) {
            request.data.append(input[countIndex + index]);
        }
        // With two data bytes the frame is six long and its checksum stands at index 5.
        if (input[frameOverhead + count - 1] == checksum(request)) {
            input.erase(input.begin(), input.begin() + frameOverhead + count);
            return request;
        }
    }
    return std::nullopt;
}

} // namespace

Memory Memory::fromFactory() {
    Memory memory{
        .motorSettings = {20, 80, 15, 0, 15, 50, 5, 10}, .delaySettings = {10, 20, 30, 5, 0, 1}, .exits = {}};
    for (int slot = 1; slot <= slotCount; ++slot) {
        // Slots lie evenly from the first, wrapped at the end of the turn; the red side of each is
        // half a turn away.
        const Position green = wrapPosition(firstSlotPosition + (slot - 1) * slotSpacing);
        memory.exits[slot] = {green};
        memory.exits[redSideOf(slot)] = {opposite(green)};
    }
    return memory;
}

Memory Memory::inUse() {
    Memory memory = fromFactory();
    for (const int slot : {1, 3, 5, 7, 13, 20}) {
        memory.exits[slot].state = ExitState::Taught;
        memory.exits[redSideOf(slot)].state = ExitState::Taught;
    }
    return memory;
}

void Controller::receive(std::span<const Byte> bytes) {
    if (line.hungUp()) {
        return;
    }
    // A frame may come in pieces over several calls, and one call may bring several frames.
    input_.insert(input_.end(), bytes.begin(), bytes.end());
    while (const auto request = takeRequest(input_)) {
        if (line.arrives(*request)) {
            serve(*request);
        }
    }
}

void Controller::advance(std::chrono::milliseconds time) {
    line.advance(time);
    // A bridge that departs here moves in this same call, for the whole of its time.
    if (departure_ && (departure_->left -= time) <= std::chrono::milliseconds{}) {
        depart();
    }
    // Taken before the bridge moves, since only the crossing from inside to outside ends a jog.
    const bool wasInside = insideJogRange();
    bridge.advance(time);
    // A jog that starts outside the range is free: that is how the other side of the bridge is adjusted.
    if ((move_ == Move::Jog || move_ == Move::KeyJog) && wasInside && !insideJogRange()) {
        // First, so that the message that ends a jog goes out ahead of the range report.
        endMove();
        line.send({Command::JogRange, {RangeReport::OutsideByFirstByte, RangeReport::Fine}});
    } else if (move_ != Move::None && !bridge.moving() && !departure_ && (atRest_ += time) >= settlingTime) {
        // Rest adds up over calls, and only while the bridge stands still with no departure
        // waiting: two calls of 200 ms are enough.
        endMove();
    }
}

std::optional<Datagram> Controller::jog() const {
    // jogOrder_ outlives its move, so move_ decides whether it still holds.
    return move_ == Move::Jog || move_ == Move::KeyJog ? std::optional(jogOrder_) : std::nullopt;
}

void Controller::endJog() {
    if (jog()) {
        endMove();
    }
}

void Controller::beQuickAndExact() {
    // Keeps later moves without delays and ramp too; without it applyRamp would load the ramp from
    // memory again. A departure already waiting keeps its time.
    quick_ = true;
    noise = 0;
    bridge.ramp = {};
}

void Controller::serve(const Datagram& request) {
    if (beforeServing) {
        // Called before the request has any effect, so it finds the state as it was.
        beforeServing(request);
    }
    // A command that is neither here nor handled below gets no answer.
    static const std::map<Command, void (Controller::*)(const Payload&)> services{
        {Command::Status, &Controller::reportStatus},
        {Command::TurnOrder, &Controller::turnToExit},
        {Command::RelayOrder, &Controller::switchRelay},
        {Command::StopOrder, &Controller::stop},
        {Command::Position, &Controller::positionOrKeyJog},
        {Command::ExitTableRead, &Controller::readExit},
        {Command::JogOrder, &Controller::jog},
        {Command::PositionSample, &Controller::sample},
        {Command::TurnToPosition, &Controller::turnToPosition},
        {Command::ExitTableWrite, &Controller::writeExit},
        {Command::ExitEntryChange, &Controller::changeExit},
        {Command::TeachMode, &Controller::switchTeachMode},
        {Command::JogRange, &Controller::limitJog},
        {Command::MotorSettings, &Controller::motorSettings},
        {Command::DelaySettings, &Controller::delaySettings},
        {Command::FactoryReset, &Controller::factoryReset},
    };
    if (request.command == Command::Connect || request.command == Command::Disconnect) {
        line.send({request.command});
    } else if (request.command == Command::Version) {
        line.send({Command::Version, {2, 0, 9}});
    } else if (const auto service = services.find(request.command); service != services.end()) {
        (this->*service->second)(request.data);
    }
}

void Controller::reportStatus(const Payload&) {
    line.send({Command::Status, {status_, nearestExit()}});
}

void Controller::turnToExit(const Payload& data) {
    const auto direction = data.byte<Direction>(1);
    const auto target = data.byte(2);
    if (direction && isExit(target)) {
        // Ends the earlier move first, so its closing messages precede the answer to this order.
        begin(Move::ToExit);
        setOff(memory.exits[*target].position, *direction);
        line.send({Command::TurnOrder, data});
        setStatus(direction == Direction::Left ? TurntableStatus::TurningLeft
                                               : TurntableStatus::TurningRight);
    }
}

void Controller::switchRelay(const Payload& data) {
    if (const auto relay = data.byte(2); relay && *relay <= lastExit) {
        // The answer is all there is to it: no state of the relay is kept.
        line.send({Command::RelayOrder, data});
    }
}

// The second form of the emergency stop lifts it.
void Controller::stop(const Payload& data) {
    line.send({Command::StopOrder, data});
    // A controller whose fault sets the bridge off late doesn't hear a stop before then either.
    if (departure_ && setsOffAfter) {
        return;
    }
    if (move_ == Move::ToExit) {
        // Otherwise endMove would send a sensor position and a status of its own before the one
        // below.
        move_ = Move::None; // its end is the status below
    }
    endMove();
    // Any other kind, or none, gives the plain stopped status.
    const bool emergency = data.byte<StopKind>(1) == StopKind::Emergency;
    setStatus(emergency ? TurntableStatus::EmergencyStop : TurntableStatus::Stopped);
}

void Controller::positionOrKeyJog(const Payload& data) {
    const auto direction = data.byte<Direction>(1);
    // Without a direction this is a plain position request, which leaves a running move alone.
    // With one, it starts a key jog if pressed and otherwise ends it. The position is sent in each
    // case.
    if (direction && data.byte<KeyJog>(2) == KeyJog::Pressed) {
        begin(Move::KeyJog);
        jogOrder_ = {Command::Position, data};
        applyRamp();
        bridge.run(*direction, std::min<double>(keyJogSpeed, turningSpeed()));
    } else if (direction && move_ == Move::KeyJog) {
        endMove();
    }
    line.send({Command::Position, {ValueTriple::of(reported())}});
}

void Controller::readExit(const Payload& data) {
    const auto number = data.byte(1);
    if (!isExit(number)) {
        return;
    }
    // Every procedure ends with a read of the table, and its range with it.
    if (number == firstExit) {
        jogRange_.reset();
    }
    const ExitEntry& entry = memory.exits[*number];
    line.send({Command::ExitTableRead, {*number, ValueTriple::of(entry.position), entry.state}});
}

void Controller::jog(const Payload& data) {
    const auto speed = data.byte(1);
    const auto direction = data.byte<Direction>(2);
    // The speed is an index into jogSpeeds, so 4 and above are ignored without an answer.
    if (!speed || !direction || *speed >= std::ssize(jogSpeeds)) {
        return;
    }
    if (move_ == Move::Jog) {
        move_ = Move::None; // its end is the answer below
    }
    // Speed 0 still goes through begin, which halts the bridge, but leaves no move behind that
    // would have to be ended.
    begin(jogSpeeds[*speed] == 0 ? Move::None : Move::Jog);
    jogOrder_ = {Command::JogOrder, data};
    // A stop lets the bridge coast, as any end of a move does.
    if (jogSpeeds[*speed] > 0) {
        applyRamp();
        // No jog runs faster than the maximum speed.
        bridge.run(*direction, std::min<double>(jogSpeeds[*speed], turningSpeed()));
    }
    line.send({Command::JogOrder, data});
}

void Controller::sample(const Payload& data) {
    if (const auto number = data.byte(1)) {
        // The offset hangs on the sample number alone, so asking again for the same number at the
        // same position gives the same answer. Wrapping keeps an offset below position 0 within
        // the turn.
        const int noisy =
            distanceRight(0, bridge.position() + within(sampleNoise[*number % sampleNoise.size()], noise));
        line.send({Command::PositionSample, {*number, ValueTriple::of(noisy)}});
    }
}

void Controller::turnToPosition(const Payload& data) {
    if (const auto target = data.triple(1)) {
        // At exactly half a turn both ways are as long, and it goes right.
        const bool rightIsShorter = distanceRight(bridge.position(), target->value()) <= halfTurn;
        begin(Move::ToPosition);
        setOff(target->value(), rightIsShorter ? Direction::Right : Direction::Left);
        line.send({Command::TurnToPosition, {MoveState::Moving}});
    }
}

void Controller::writeExit(const Payload& data) {
    if (const auto number = storeExit(data)) {
        line.send({Command::ExitTableWrite, {*number}});
    }
}

void Controller::changeExit(const Payload& data) {
    if (const auto number = storeExit(data)) {
        line.send({Command::ExitEntryChange, {*number}});
    }
}

void Controller::switchTeachMode(const Payload& data) {
    // Anything but On switches it off, a missing byte included.
    teachMode = data.byte<TeachMode>(1) == TeachMode::On;
    line.send({Command::TeachMode, data});
}

void Controller::limitJog(const Payload& data) {
    const auto minimum = data.triple(1);
    const auto maximum = data.triple(4);
    if (minimum && maximum) {
        const JogRange range{minimum->value(), maximum->value()};
        // A minimum past the last position lifts the range, so jogs are free again.
        jogRange_ = range.minimum > lastPosition ? std::nullopt : std::optional(range);
        line.send({Command::JogRange, {RangeReport::Fine, RangeReport::Fine}});
    }
}

void Controller::motorSettings(const Payload& data) {
    // Only a full set is stored. A request of another length, such as an empty one, changes
    // nothing and so reads the settings.
    if (data.count() == memory.motorSettings.count()) {
        memory.motorSettings = data;
    }
    line.send({Command::MotorSettings, memory.motorSettings});
}

void Controller::delaySettings(const Payload& data) {
    if (data.count() == memory.delaySettings.count()) {
        memory.delaySettings = data;
    }
    line.send({Command::DelaySettings, memory.delaySettings});
}

void Controller::factoryReset(const Payload& data) {
    // A missing or unknown mode is answered as None.
    const ResetMode mode = data.byte<ResetMode>(1).value_or(ResetMode::None);
    const Memory factory = Memory::fromFactory();
    if (resetsSettings(mode)) {
        memory.motorSettings = factory.motorSettings;
        memory.delaySettings = factory.delaySettings;
    }
    if (resetsExits(mode)) {
        memory.exits = factory.exits;
    }
    line.send({Command::FactoryReset, {mode}});
}

void Controller::begin(Move move) {
    // Before the new move is set, since endMove clears move_ and tells by it which closing message
    // to send.
    endMove();
    move_ = move;
    // Or the rest gathered by the last move would shorten the settling time of this one.
    atRest_ = {};
}

// The bell rings out the delays before the bridge sets off.
void Controller::setOff(Position target, Direction direction) {
    // setsOffAfter, when set, goes before these delays, even in quick mode.
    const std::chrono::milliseconds delays =
        quick_ ? std::chrono::milliseconds{}
               : delaysBeforeTurn(memory.delaySettings).value_or(std::chrono::milliseconds{});
    departure_ = Departure{.left = setsOffAfter.value_or(delays), .target = target, .direction = direction};
    // With no delay it departs now, not at the next advance.
    if (departure_->left <= std::chrono::milliseconds{}) {
        depart();
    }
}

void Controller::depart() {
    const Departure departure = *std::exchange(departure_, std::nullopt);
    // Before runTo, which takes its starting speed from the ramp. Settings changed during the
    // delay therefore count for this turn.
    applyRamp();
    bridge.runTo(departure.target, departure.direction, turningSpeed());
}

// What its memory says of the motor, read as each motion starts.
void Controller::applyRamp() {
    if (quick_) {
        bridge.ramp = {};
        return;
    }
    const Payload& motor = memory.motorSettings;
    // The ramp's length is stored in degrees: 15 become a 24th of a turn in positions. A minimum
    // at or above the maximum leaves no acceleration, and speeds change at once.
    bridge.ramp = {.minimum =
                       static_cast<double>(motor.byte(motorByte::minimumSpeed).value_or(0) * speedPerPercent),
                   .maximum = turningSpeed(),
                   .length = motor.byte(motorByte::rampLength).value_or(0) * fullTurn / degreesPerTurn};
}

Position Controller::reported() {
    // Each report takes the next offset, so a bridge that stands still can report different
    // positions.
    const int offset = within(reportNoise[reports_++ % reportNoise.size()], noise);
    return static_cast<Position>(distanceRight(0, bridge.position() + offset));
}

void Controller::endMove() {
    // Also with no move running this cancels a waiting departure and halts the bridge, which may
    // coast on along its ramp after the closing message.
    departure_.reset();
    bridge.halt();
    switch (std::exchange(move_, Move::None)) {
    case Move::ToExit:
        line.send({Command::SensorPosition, {ValueTriple::of(reported())}});
        setStatus(TurntableStatus::Stopped);
        break;
    case Move::ToPosition:
        line.send({Command::TurnToPosition, {MoveState::Stopped}});
        break;
    case Move::Jog:
        line.send(jogStop);
        break;
    case Move::KeyJog:
    case Move::None:
        break;
    }
}

void Controller::setStatus(TurntableStatus status) {
    status_ = status;
    line.send({Command::TurnStatus, {status, nearestExit()}});
}

std::optional<int> Controller::storeExit(const Payload& data) {
    const auto number = data.byte(1);
    const auto position = data.triple(2);
    const auto state = data.byte<ExitState>(5);
    // All three are checked before anything is written, so a bad request leaves the entry as it
    // was.
    if (!isExit(number) || !position || !state) {
        return std::nullopt;
    }
    memory.exits[*number] = {position->value(), *state};
    return number;
}

bool Controller::insideJogRange() const {
    // Measured to the right from the minimum, so a range may run across position 0: from fullTurn
    // - 100 to 50 is 150 long, and position 20, at 120, lies inside.
    return !jogRange_ || distanceRight(jogRange_->minimum, bridge.position()) <=
                             distanceRight(jogRange_->minimum, jogRange_->maximum);
}

double Controller::turningSpeed() const {
    // A setting below 10, or a missing one, counts as 10, which makes 300 positions a second.
    return std::max(slowestPercent, memory.motorSettings.byte(motorByte::maximumSpeed).value_or(0)) *
           speedPerPercent;
}

int Controller::nearestExit() const {
    const auto distance = [this](const ExitEntry& entry) {
        const int right = distanceRight(bridge.position(), entry.position);
        // The shorter way round: fullTurn - 30 to the right is 30 to the left.
        return std::min(right, fullTurn - right);
    };
    // The table is indexed by exit number, so the search starts at firstExit, which is added back
    // below. Exits count whatever their state, and of two equally near the lower number wins.
    const auto exits = std::span(memory.exits).subspan(firstExit, lastExit);
    return firstExit + static_cast<int>(std::ranges::min_element(exits, {}, distance) - exits.begin());
}

} // namespace vek::sim
