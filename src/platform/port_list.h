#pragma once

#include <QStringList>

#include <filesystem>
#include <functional>

namespace vek {

using PortList = std::function<QStringList()>;

// The serial ports of this machine; cheap enough to ask twice a second.
PortList systemPorts();

// Remembers what a slow list said, and asks it again only when a device may have come or gone.
PortList cachedUntilChange(PortList slowList, const std::filesystem::path& deviceFolder);

} // namespace vek
