#include "protocol/datagram.h"

#include <stdexcept>
#include <utility>

namespace vek {

void Payload::append(int value) {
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
    if (!high || !flag || !low) {
        return std::nullopt;
    }
    return ValueTriple{*high, *flag, *low};
}

bool isStopOrder(const Datagram& datagram) {
    return datagram.command == Command::StopOrder || datagram == jogStop || datagram == keyJogStop;
}

bool isJogStart(const Datagram& datagram) {
    const bool keyJog = datagram.command == Command::Position && datagram.data.count() > 0;
    return (datagram.command == Command::JogOrder || keyJog) && !isStopOrder(datagram);
}

bool isRequest(const Datagram& datagram) {
    switch (datagram.command) {
    case Command::Status:
    case Command::Version:
    case Command::ExitTableRead:
    case Command::PositionSample:
        return true;
    case Command::Position:
    case Command::MotorSettings:
    case Command::DelaySettings:
        return datagram.data.count() == 0;
    default:
        return false;
    }
}

Byte checksum(const Datagram& datagram) {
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
