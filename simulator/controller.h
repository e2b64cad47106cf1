#pragma once

#include "protocol/exit_table.h"
#include "simulator/bridge.h"
#include "simulator/faulty_line.h"

#include <functional>

namespace vek::sim {

// What a controller keeps through a power cut.
struct Memory {
    Payload motorSettings;
    Payload delaySettings;
    ExitTable exits;

    static Memory fromFactory();
    // With the exits of a small engine shed taught.
    static Memory inUse();
};

// A turntable controller: bytes in, bytes out through `line`, and time passed in. It behaves as the
// settings in its memory say: a turn or the program's move sets off after its start and bell delays, a
// jog at once, and each rises from the minimum to the maximum speed over the ramp and brakes over it.
// Every position that it reports lies up to `noise` positions from where the bridge is. Its speeds are
// plausible, not those of a real one.
class Controller {
public:
    Memory memory = Memory::inUse();
    Bridge bridge{memory.exits[firstExit].position};
    FaultyLine line;
    bool teachMode = false;
    int noise = 2;
    // A fault of the controller's own: while set, a turn or move sets off this long after its order,
    // whatever its delays, and a stop before then leaves it waiting.
    std::optional<std::chrono::milliseconds> setsOffAfter;
    // Sees each request before it is served, so that a test can look at the controller then.
    std::function<void(const Datagram& request)> beforeServing;

    void receive(std::span<const Byte> bytes);
    void advance(std::chrono::milliseconds time);
    // The order that started the jog that runs, a button's or an arrow key's.
    std::optional<Datagram> jog() const;
    // The bridge is on its way to an exit or a position that it was sent to.
    bool turns() const { return (move_ == Move::ToExit || move_ == Move::ToPosition) && bridge.moving(); }
    // A turn or move waits out its delays.
    bool waitsToSetOff() const { return departure_.has_value(); }
    // A jog can end unasked, as at the edge of its range; this ends one so, and reports it so.
    void endJog();
    // For a test that needs a quick, exact controller: no delays before a turn, no braking, no noise.
    void beQuickAndExact();

private:
    // Why the bridge moves, which decides how its end is reported.
    enum class Move { None, ToExit, ToPosition, Jog, KeyJog };

    void serve(const Datagram& request);
    void reportStatus(const Payload& data);
    void turnToExit(const Payload& data);
    void switchRelay(const Payload& data);
    void stop(const Payload& data);
    void positionOrKeyJog(const Payload& data);
    void readExit(const Payload& data);
    void jog(const Payload& data);
    void sample(const Payload& data);
    void turnToPosition(const Payload& data);
    void writeExit(const Payload& data);
    void changeExit(const Payload& data);
    void switchTeachMode(const Payload& data);
    void limitJog(const Payload& data);
    void motorSettings(const Payload& data);
    void delaySettings(const Payload& data);
    void factoryReset(const Payload& data);

    // A turn or move that waits out its delays before it sets off.
    struct Departure {
        std::chrono::milliseconds left;
        Position target;
        Direction direction;
    };

    void begin(Move move);
    void setOff(Position target, Direction direction);
    void depart();
    void applyRamp();
    Position reported();
    void endMove();
    void setStatus(TurntableStatus status);
    std::optional<int> storeExit(const Payload& data);
    bool insideJogRange() const;
    double turningSpeed() const;
    int nearestExit() const;

    Bytes input_;
    Move move_ = Move::None;
    Datagram jogOrder_;
    std::chrono::milliseconds atRest_{};
    TurntableStatus status_ = TurntableStatus::Stopped;
    std::optional<JogRange> jogRange_;
    std::optional<Departure> departure_;
    int reports_ = 0;
    bool quick_ = false;
};

} // namespace vek::sim
