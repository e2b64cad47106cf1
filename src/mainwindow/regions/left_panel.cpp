// The turntable view, and the hidden switch between operating panel and jog bar.
#include "mainwindow/regions/regions.h"

namespace vek::regions {
namespace {

// clang-format off
constexpr ControlRow rows[] = {
    RoundRectangleRow{.number = 21, .at = {"RoundRectangle2", onWindow, {3, 55, 447, 638}, 1}},
    RoundRectangleRow{.number = 22, .at = {"RoundRectangle3", "RoundRectangle2", {12, 64, 429, 373}, 0}},
    CanvasRow{.number = 23, .at = {"canvasInStelling", "RoundRectangle3", {46, 70, 360, 360}, 0},
        .acceptsFocus = false, .paint = &WinHoofd::canvasInStelling_Paint},
    TextFieldRow{.number = 24, .at = {"tfBrugStand", "canvasInStelling", {53, 86, 59, 22}, 0},
        .style = {.bold = false}, .align = Qt::AlignLeft, .background = qRgb(204, 204, 204)},
    LabelRow{.number = 25, .at = {"LblAfrit1", "canvasInStelling", {57, 70, 50, 20}, 1},
        .state = hidden, .text = "Graden", .style = {.size = 11}, .align = Qt::AlignHCenter},
    CheckBoxRow{.number = 54, .at = {"CboxSchermen", "RoundRectangle2", {415, 462, 15, 20}, 2},
        .state = hidden, .action = &WinHoofd::CboxSchermen_Action, .open = &WinHoofd::CboxSchermen_Open},
    TextFieldRow{.number = 55, .at = {"tfBrugStandWoSensor", "RoundRectangle2", {23, 449, 80, 22}, 3},
        .state = hidden, .style = {.bold = false}, .align = Qt::AlignLeft, .readOnly = false},
};
// clang-format on

} // namespace

// Place 1 inside RoundRectangle2 is left open here, because RectBedienscherm of the operating
// panel takes it; for the same reason the numbers jump from 25 to 54. A control added to this
// frame must avoid both that place and those numbers.
Region leftPanel() {
    // LblAfrit1, CboxSchermen and tfBrugStandWoSensor start hidden. CboxSchermen still binds its
    // open handler beside its action, so it takes part in start-up without being seen.
    return rows;
}

} // namespace vek::regions
