#pragma once

#include "mainwindow/texts.h"

namespace vek {

// Stores every message text in every language.
void fillMessageTexts(TextTable& table);

} // namespace vek
