#pragma once

#include <optional>
#include <string>

namespace vek {

// Why no window can be shown, in one line: there is no X server for Qt to take, or it can't be reached.
// Nothing when there is one, or when Qt is to use another platform, which then speaks for itself.
// QApplication can't be made without a display, so this is asked before.
std::optional<std::string> missingDisplay();

} // namespace vek
