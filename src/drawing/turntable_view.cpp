/*
 * Redraws the whole canvas from the state, whatever areas are passed in.
 */
#include "drawing/turntable.h"
#include "mainwindow/win_hoofd.h"

namespace vek {

void WinHoofd::canvasInStelling_Paint(Canvas& canvas, QPainter& graphics, Canvas::Areas) {
    drawTurntable(graphics, canvas.size(), state);
}

} // namespace vek
