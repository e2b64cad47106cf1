#pragma once

#include <cstdint>

// The protocol's vocabulary. docs/protocol.md gives the data bytes of each command.
namespace vek {

// An answer carries the number of the request that it answers. Any value 0..127 can arrive.
enum class Command : std::uint8_t {
    Connect = 1,
    Disconnect = 2,
    Status = 3,
    Report4 = 4,
    TurnOrder = 5,
    RelayOrder = 6,
    StopOrder = 8,
    Report9 = 9,
    TurnStatus = 10,
    Version = 20,
    Position = 30, // with two data bytes: the arrow-key jog
    ExitTableRead = 31,
    JogOrder = 32,
    SensorPosition = 33,
    Report34 = 34,
    PositionSample = 35,
    TurnToPosition = 36,
    ExitTableWrite = 37,
    ExitEntryChange = 38,
    TeachMode = 40,
    JogRange = 41,
    MotorSettings = 51,
    DelaySettings = 52,
    FactoryReset = 53,
};

enum class Direction : std::uint8_t { None = 0, Right = 1, Left = 2 };
enum class JogSpeed : std::uint8_t { Stop = 0, Slow = 1, Medium = 2, Fast = 3 };
enum class KeyJog : std::uint8_t { Released = 0, Pressed = 1 };
enum class TurntableStatus : std::uint8_t {
    Stopped = 0,
    TurningRight = 1,
    TurningLeft = 2,
    EmergencyStop = 3
};
enum class StopKind : std::uint8_t { Emergency = 1, EmergencyAgain = 3 };
enum class RelayAction : std::uint8_t { Switch = 1 };
enum class TeachMode : std::uint8_t { Off = 0, On = 1 };
enum class ResetMode : std::uint8_t { None = 0, Settings = 1, Exits = 2, Both = 3 };

// The answer to TurnToPosition. Every value but Stopped means moving.
enum class MoveState : std::uint8_t { Stopped = 0, Moving = 1 };

// The two data bytes of the answer to JogRange. In the first, every value but Fine means halted.
enum class RangeReport : std::uint8_t { Fine = 0, OutsideByFirstByte = 1, OutsideBySecondByte = 2 };

constexpr bool resetsSettings(ResetMode mode) {
    return mode == ResetMode::Settings || mode == ResetMode::Both;
}

constexpr bool resetsExits(ResetMode mode) {
    return mode == ResetMode::Exits || mode == ResetMode::Both;
}

} // namespace vek
