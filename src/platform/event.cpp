/*
 * Writes an exception caught from an event handler to standard error.
 */
#include "platform/event.h"

#include <iostream>

namespace vek {

void reportUnhandledError(const std::exception& error) {
    std::cerr << "Unhandled error: " << error.what() << '\n';
}

} // namespace vek
