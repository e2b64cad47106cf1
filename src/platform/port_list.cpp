/*
 * Wraps a slow port list in a function that repeats its last answer while the device folder's
 * modification time stays the same.
 */
#include "platform/port_list.h"

#include <QSerialPortInfo>

namespace vek {
namespace {

// A device's node comes and goes a moment before the system's own list follows.
constexpr int looksPerChange = 2;

QStringList askQt() {
    QStringList names;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        names.append(port.portName());
    }
    return names;
}

} // namespace

PortList systemPorts() {
    return cachedUntilChange(askQt, "/dev");
}

PortList cachedUntilChange(PortList slowList, const std::filesystem::path& deviceFolder) {
    return [slowList = std::move(slowList), deviceFolder, names = QStringList(),
            lastChange = std::filesystem::file_time_type::min(), looksLeft = 0]() mutable {
        std::error_code unknown;
        const auto change = std::filesystem::last_write_time(deviceFolder, unknown);
        // The exchange comes first, so the new time is stored even on an error. A time that can't
        // be read counts as a change. Each change buys two looks, on this call and the next.
        if (std::exchange(lastChange, change) != change || unknown) {
            looksLeft = looksPerChange;
        }
        if (looksLeft > 0) {
            --looksLeft;
            names = slowList();
        }
        return names;
    };
}

} // namespace vek
