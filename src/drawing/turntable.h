#pragma once

#include "mainwindow/program_state.h"

class QPainter;
class QSize;

namespace vek {

// Draws the whole picture from the state alone: the normal, the teaching or the change drawing.
// Position 0 points left, and positions grow clockwise.
void drawTurntable(QPainter& painter, QSize size, const ProgramState& state);

} // namespace vek
