// Across the top: the link to the controller, and the flags.
#include "mainwindow/regions/regions.h"

namespace vek::regions {
namespace {

// clang-format off
constexpr ControlRow rows[] = {
    RoundRectangleRow{.number = 1, .at = {"RoundRectangle1", onWindow, {0, 3, 1017, 40}, 0}},
    PushButtonRow{.number = 2, .at = {"comPBStart", "RoundRectangle1", {7, 11, 99, 24}, 0},
        .state = disabled, .text = "Verbind", .isDefault = true, .action = &WinHoofd::comPBStart_Action},
    OvalRow{.number = 3, .at = {"comLedKWP", "RoundRectangle1", {282, 11, 10, 10}, 2}, .fill = led::red},
    LabelRow{.number = 4, .at = {"comLblKWP", "RoundRectangle1", {276, 23, 22, 14}, 3},
        .text = "VEk", .style = {.size = 11}},
    OvalRow{.number = 5, .at = {"comLedIn", "RoundRectangle1", {318, 11, 10, 10}, 4}},
    LabelRow{.number = 6, .at = {"comLblIn", "RoundRectangle1", {312, 23, 22, 14}, 5},
        .text = "IN", .style = {.size = 11}, .align = Qt::AlignHCenter},
    OvalRow{.number = 7, .at = {"comLedOut", "RoundRectangle1", {340, 11, 10, 10}, 6}},
    LabelRow{.number = 8, .at = {"comLblOut", "RoundRectangle1", {333, 23, 23, 14}, 7},
        .text = "OUT", .style = {.size = 11}, .align = Qt::AlignHCenter},
    LabelRow{.number = 9, .at = {"comLabelVersie", "RoundRectangle1", {362, 17, 59, 14}, 8},
        .text = "Versie", .style = {.size = 11}, .align = Qt::AlignHCenter},
    TextFieldRow{.number = 10, .at = {"comTfVersie", "RoundRectangle1", {417, 12, 108, 22}, 9},
        .align = Qt::AlignLeft, .background = qRgb(192, 192, 192)},
    CanvasRow{.number = 11, .at = {"CanvasDuits", "RoundRectangle1", {907, 16, 26, 16}, 11},
        .backdrop = &Pictures::duitsevlag, .accessibleName = "Deutsch",
        .mouseDown = &WinHoofd::CanvasDuits_MouseDown},
    CanvasRow{.number = 12, .at = {"CanvasEngels", "RoundRectangle1", {967, 16, 28, 16}, 13},
        .backdrop = &Pictures::engelsevlag, .accessibleName = "English",
        .mouseDown = &WinHoofd::CanvasEngels_MouseDown},
    RoundRectangleRow{.number = 13, .at = {"RectDebug", "RoundRectangle1", {874, 11, 21, 21}, 14},
        .state = hidden, .fill = qRgb(255, 255, 255), .border = qRgb(0, 0, 0), .cornerOval = 8,
        .mouseDown = &WinHoofd::RectDebug_MouseDown},
    LabelRow{.number = 14, .at = {"Label2", "RectDebug", {880, 12, 8, 14}, 0},
        .text = "D", .transparent = false},
    ProgressBarRow{.number = 15, .at = {"ProgressBarAfritten", "RoundRectangle1", {537, 18, 314, 10}}},
    PopupMenuRow{.number = 16, .at = {"comPopmPoort", "RoundRectangle1", {110, 9, 150, 22}, 1},
        .change = &WinHoofd::comPopmPoort_Change, .open = &WinHoofd::comPopmPoort_Open},
    CanvasRow{.number = 188, .at = {"CanvasNederlands", onWindow, {937, 16, 26, 16}, 4},
        .backdrop = &Pictures::nederlandsevlag, .accessibleName = "Nederlands",
        .mouseDown = &WinHoofd::CanvasNederlands_MouseDown, .open = &WinHoofd::CanvasNederlands_Open},
};
// clang-format on

} // namespace

// Neither the row order nor `number` is the tab order: comPopmPoort is number 16 but has tab index
// 1, straight after comPBStart. CanvasNederlands has number 188, far from its neighbours, and the
// window as its parent, though at 937 it stands between the German flag at 907 and the English one
// at 967. Its row must therefore be moved separately when the bar moves. RectDebug starts hidden
// and holds Label2, whose position still counts from the window. comLedKWP starts red, while
// comLedIn and comLedOut take the grey default.
Region connectionBar() {
    return rows;
}

} // namespace vek::regions
