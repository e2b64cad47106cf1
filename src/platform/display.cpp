#include "platform/display.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace vek {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Qt takes X11 unless it is told otherwise or finds a Wayland session, where it tries Wayland first.
bool qtTakesX11() {
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    if (!platform.empty()) {
        // Options follow a colon, and further platforms to try a semicolon.
        return platform.find(';') == std::string_view::npos &&
               platform.substr(0, platform.find(':')) == "xcb";
    }
    return environment("WAYLAND_DISPLAY").empty() && environment("XDG_SESSION_TYPE") != "wayland";
}

} // namespace

std::optional<std::string> missingDisplay() {
    if (!qtTakesX11()) {
        return std::nullopt;
    }
    const std::string_view display = environment("DISPLAY");
    if (display.empty()) {
        return "VEk Config needs a graphical desktop: DISPLAY is not set.";
    }
    // As Qt will connect: to the server that DISPLAY names, with the user's authority.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reached) {
        return std::nullopt;
    }
    return "VEk Config needs a graphical desktop: DISPLAY=" + std::string(display) + " can't be reached.";
}

} // namespace vek
