#include "platform/serial.h"

namespace vek {

Serial::~Serial() {
    // The driver outlives the window whose handlers these are.
    driver_.dataAvailable.bind(nullptr);
    driver_.error.bind(nullptr);
    driver_.close();
}

bool Serial::open(const QString& portName) {
    if (isOpen()) {
        return true;
    }
    if (!driver_.open(portName, baud_)) {
        return false;
    }
    driver_.discardInput();
    return true;
}

} // namespace vek
