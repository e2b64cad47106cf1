#pragma once

#include "mainwindow/controls.h"
#include "mainwindow/texts.h"

namespace vek {

// Gives every translated control and tab its caption, and changes nothing else.
void applyCaptions(const Controls& window, Language language);

} // namespace vek
