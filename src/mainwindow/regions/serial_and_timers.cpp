// The controls without a shape: the serial port, and the timers behind all that happens unasked.
#include "mainwindow/regions/regions.h"

namespace vek::regions {
namespace {

using namespace std::chrono_literals;
using enum Timer::Mode;

// clang-format off
constexpr ControlRow rows[] = {
    TimerRow{.number = 17, .name = "comPortListUpdater", .action = &WinHoofd::comPortListUpdater_Action},
    SerialRow{.number = 18, .name = "comSerial",
        .error = &WinHoofd::comSerial_Error, .dataAvailable = &WinHoofd::comSerial_DataAvailable},
    TimerRow{.number = 19, .name = "comTimerIn", .mode = Single, .period = 250ms,
        .action = &WinHoofd::comTimerIn_Action},
    TimerRow{.number = 20, .name = "comTimerOut", .mode = Single, .period = 100ms,
        .action = &WinHoofd::comTimerOut_Action},
    TimerRow{.number = 56, .name = "vekTimerOut", .period = 50ms, .action = &WinHoofd::vekTimerOut_Action},
    TimerRow{.number = 57, .name = "TimerToets", .period = 110ms, .action = &WinHoofd::TimerToets_Action},
    TimerRow{.number = 58, .name = "TimerBrug", .mode = Off, .period = 200ms,
        .action = &WinHoofd::TimerBrug_Action},
    TimerRow{.number = 189, .name = "TimerDatagram37", .mode = Off, .period = 1000ms,
        .action = &WinHoofd::TimerDatagram37_Action},
};
// clang-format on

} // namespace

// These rows have a name but no position, as nothing of them is drawn. TimerBrug and
// TimerDatagram37 start Off with their period already set, so they do nothing until a handler
// switches them on.
Region serialAndTimers() {
    // The 200 ms of TimerBrug makes the five position requests a second that showPolling speaks
    // of; change one and the other no longer holds. Rows without a mode or period take the
    // defaults of TimerRow.
    return rows;
}

} // namespace vek::regions
