#pragma once

#include "protocol/command.h"
#include "protocol/value_triple.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace vek {

using Byte = std::uint8_t;
using Bytes = std::vector<Byte>;

constexpr int startByte = 193;
// Inside a frame every byte lies below this.
constexpr int byteLimit = 128;
constexpr int maxDataBytes = 8;

template <class T>
concept DataField = std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, ValueTriple>;

// The data bytes of a datagram, written as the protocol lists them: {direction, target}.
class Payload {
public:
    Payload() = default;

    template <DataField... Fields>
    Payload(Fields... fields) {
        (append(fields), ...);
    }

    // Throws rather than let a ninth byte, or a number that is no byte, reach the line.
    void append(int value);
    void append(ValueTriple triple);

    template <class Code, std::enable_if_t<std::is_enum_v<Code>, bool> = true>
    void append(Code code) {
        append(static_cast<int>(code));
    }

    // Data byte k, counted from 1; nothing when the datagram is too short to carry it.
    template <class T = int>
    std::optional<T> byte(int k) const {
        if (k < 1 || k > count_) {
            return std::nullopt;
        }
        return static_cast<T>(bytes_[k - 1]);
    }

    // The value triple that starts at data byte k.
    std::optional<ValueTriple> triple(int k) const;

    int count() const { return count_; }
    std::span<const Byte> bytes() const { return std::span(bytes_).first(count_); }
    bool operator==(const Payload&) const = default;

private:
    std::array<Byte, maxDataBytes> bytes_{};
    int count_ = 0;
};

struct Datagram {
    Command command{};
    Payload data{};

    bool operator==(const Datagram&) const = default;
};

inline const Datagram jogStop{Command::JogOrder, {JogSpeed::Stop, Direction::None}};
inline const Datagram keyJogStop{Command::Position, {Direction::None, KeyJog::Released}};

// What a datagram does to the controller. The queue, a stop, the end of a connection and the resends all
// decide by this one table what may go ahead, what is dropped, what crosses to the next connection and
// what may be sent twice.
enum class Effect {
    Asks,     // a question that changes nothing, so that asking it twice is harmless
    Links,    // makes or ends the connection
    Moves,    // sets the bridge moving: a turn, the program's move, a jog's start
    Halts,    // stops the bridge
    SetsUp,   // tells the controller what a procedure's step needs: the teach mode, the jog range
    Writes,   // acts on the controller's memory, so that it must not go twice unasked
    Switches, // the relay
};

Effect effectOf(const Datagram& datagram);

bool isStopOrder(const Datagram& datagram);

// A jog order or an arrow-key jog that sets the bridge moving.
bool isJogStart(const Datagram& datagram);

// A question that changes nothing in the controller, so that asking it twice at once is asking it once.
bool isRequest(const Datagram& datagram);

// The low seven bits of the XOR of every byte before the checksum.
Byte checksum(const Datagram& datagram);

// The datagram as it travels: start byte, command, count, data, checksum.
Bytes frame(const Datagram& datagram);

} // namespace vek
