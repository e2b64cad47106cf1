#pragma once

#include "protocol/datagram.h"

#include <string>

namespace vek::sim {

// The device's end of a pseudo-terminal. Destroying it hangs up on whoever has the port open.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    std::string portName() const;

    // Neither blocks. As on a real line, bytes for which the other end has no room are lost;
    // write returns how many were not.
    Bytes read() const;
    std::size_t write(std::span<const Byte> bytes) const;

private:
    int device_ = -1;
    int port_ = -1; // held open, or the device's end would fail between two connections
};

} // namespace vek::sim
