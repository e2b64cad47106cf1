#pragma once

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/serial.h"

#include <QString>

#include <functional>

namespace vek {

// All that a window takes from the machine.
struct Services {
    Clock& clock;
    SerialDriver& serial;
    std::function<void()> beep;
    QString resourcesFolder;
    KeyDownQuery keyDown = xKeyDown;
};

} // namespace vek
