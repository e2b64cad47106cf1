#pragma once

#include <optional>
#include <string>

namespace vek {

// Has Qt take X11 unless QT_QPA_PLATFORM names a platform. Called before QApplication is made.
void chooseX11UnlessTold();

// Why no window can be shown, in one line: there is no X server for Qt to take, it can't be reached, or
// it lacks the screen that DISPLAY names. Nothing when there is one, or when Qt is to use another
// platform, which then speaks for itself. QApplication can't be made without a display, so this is asked
// before.
std::optional<std::string> missingDisplay();

} // namespace vek
