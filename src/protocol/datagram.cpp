/*
 * Fills and reads the data bytes of a datagram, sorts datagrams by their effect on the controller,
 * and turns them into bytes for the line. The yes-or-no questions about a datagram all go through
 * the one effect table, so a changed row there changes their answers too.
 */
#include "protocol/datagram.h"

#include <stdexcept>
#include <utility>

namespace vek {

void Payload::append(int value) {
    // Both checks come before the write, so a refused value leaves the payload as it was.
    if (count_ == maxDataBytes || !std::in_range<Byte>(value)) {
        throw std::out_of_range("the value does not fit in the datagram");
    }
    bytes_[count_++] = static_cast<Byte>(value);
}

void Payload::append(ValueTriple triple) {
    append(triple.high);
    append(triple.flag);
    append(triple.low);
}

std::optional<ValueTriple> Payload::triple(int k) const {
    const auto high = byte(k);
    const auto flag = byte(k + 1);
    const auto low = byte(k + 2);
    // Tests whether the bytes are present, not their values: a triple of three zeros is valid.
    if (!high || !flag || !low) {
        return std::nullopt;
    }
    return ValueTriple{*high, *flag, *low};
}

Effect effectOf(const Datagram& datagram) {
    const bool asks = datagram.data.count() == 0;
    switch (datagram.command) {
    case Command::Connect:
    case Command::Disconnect:
        return Effect::Links;
    case Command::TurnOrder:
    case Command::TurnToPosition:
        return Effect::Moves;
    case Command::StopOrder:
        return Effect::Halts;
    case Command::Position:
        // Without data this asks for the position; {0, 0} ends the key jog, and other data starts
        // one.
        return asks ? Effect::Asks : datagram == keyJogStop ? Effect::Halts : Effect::Moves;
    case Command::JogOrder:
        // A jog order without data counts as a stop.
        return datagram.data.byte<JogSpeed>(1).value_or(JogSpeed::Stop) == JogSpeed::Stop ? Effect::Halts
                                                                                          : Effect::Moves;
    case Command::TeachMode:
    case Command::JogRange:
        return Effect::SetsUp;
    case Command::ExitTableWrite:
    case Command::ExitEntryChange:
    case Command::FactoryReset:
        return Effect::Writes;
    case Command::MotorSettings:
    case Command::DelaySettings:
        return asks ? Effect::Asks : Effect::Writes;
    case Command::RelayOrder:
        return Effect::Switches;
    // Also takes command numbers that have no name in the enum.
    default:
        return Effect::Asks;
    }
}

bool isStopOrder(const Datagram& datagram) {
    return effectOf(datagram) == Effect::Halts;
}

bool isJogStart(const Datagram& datagram) {
    return effectOf(datagram) == Effect::Moves &&
           (datagram.command == Command::JogOrder || datagram.command == Command::Position);
}

bool isRequest(const Datagram& datagram) {
    return effectOf(datagram) == Effect::Asks;
}

Byte checksum(const Datagram& datagram) {
    // For jogStop: 193 ^ 32 ^ 2 is 227, the two zero bytes change nothing, and 227 % 128 gives 99.
    int sum = startByte ^ static_cast<int>(datagram.command) ^ datagram.data.count();
    for (const Byte byte : datagram.data.bytes()) {
        sum ^= byte;
    }
    return static_cast<Byte>(sum % byteLimit);
}

Bytes frame(const Datagram& datagram) {
    Bytes bytes{startByte, static_cast<Byte>(datagram.command), static_cast<Byte>(datagram.data.count())};
    for (const Byte byte : datagram.data.bytes()) {
        bytes.push_back(byte);
    }
    bytes.push_back(checksum(datagram));
    return bytes;
}

} // namespace vek
