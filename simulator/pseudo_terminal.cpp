/*
 * Opens a pseudo-terminal pair and passes bytes through its device end, while another program can
 * open the port end by name.
 */
#include "simulator/pseudo_terminal.h"

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace vek::sim {

PseudoTerminal::PseudoTerminal() {
    termios raw{};
    // Without raw mode the terminal would echo and translate bytes of the binary frames.
    cfmakeraw(&raw);
    if (openpty(&device_, &port_, nullptr, &raw, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "no pseudo-terminal");
    }
    fcntl(device_, F_SETFL, O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal() {
    close(port_);
    close(device_);
}

std::string PseudoTerminal::portName() const {
    return ttyname(port_);
}

Bytes PseudoTerminal::read() const {
    std::array<Byte, 256> buffer{};
    const ssize_t count = ::read(device_, buffer.data(), buffer.size());
    // When nothing waits, read returns -1, which becomes an empty result.
    return {buffer.begin(), buffer.begin() + std::max<ssize_t>(count, 0)};
}

std::size_t PseudoTerminal::write(std::span<const Byte> bytes) const {
    return bytes.empty() ? 0 : std::max<ssize_t>(::write(device_, bytes.data(), bytes.size()), 0);
}

} // namespace vek::sim
