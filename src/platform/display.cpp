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

// Options follow a colon, and further platforms to try a semicolon.
bool qtTakesX11() {
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    return platform.find(';') == std::string_view::npos && platform.substr(0, platform.find(':')) == "xcb";
}

} // namespace

void chooseX11UnlessTold() {
    // Left to itself, Qt tries Wayland first in a Wayland session, and says so at every start where it
    // finds no Wayland plugin. The keys are polled from X, so X it is, which such a session also offers.
    setenv("QT_QPA_PLATFORM", "xcb", 0);
}

std::optional<std::string> missingDisplay() {
    if (!qtTakesX11()) {
        return std::nullopt;
    }
    const std::string_view display = environment("DISPLAY");
    if (display.empty()) {
        return "VEk Config needs a graphical desktop: DISPLAY is not set.";
    }
    const std::string prefix = "VEk Config needs a graphical desktop: DISPLAY=" + std::string(display);
    // As Qt will connect: to the server that DISPLAY names, with the user's authority, on its screen.
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        return prefix + " names a screen that its server doesn't have.";
    }
    if (error != 0) {
        return prefix + " can't be reached.";
    }
    return std::nullopt;
}

} // namespace vek
