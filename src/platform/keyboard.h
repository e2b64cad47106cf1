#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

namespace vek {

// Whether the key with this native code is down at this moment; nothing where the system can't tell.
using KeyDownQuery = std::function<std::optional<bool>(quint32 nativeCode)>;

// Asks the X server that the application is connected to. Off screen and on Wayland there is none.
std::optional<bool> xKeyDown(quint32 nativeCode);

} // namespace vek
