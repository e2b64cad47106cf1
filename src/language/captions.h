#pragma once

#include "mainwindow/controls.h"
#include "mainwindow/texts.h"

namespace vek {

// What a language gives the connect button while no connection is open.
constexpr Translated languageConnectCaption{"Verbinden", "Connect", "Verbinden"};

// Gives every translated control and tab its caption, and changes nothing else.
void applyCaptions(const Controls& window, Language language);

} // namespace vek
