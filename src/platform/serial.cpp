#include "platform/serial.h"

namespace vek {

Serial::~Serial() {
    // The driver outlives the window whose handlers these are.
    driver_.dataAvailable.bind(nullptr);
    driver_.error.bind(nullptr);
    driver_.close();
}

} // namespace vek
