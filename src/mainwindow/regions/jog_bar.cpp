// Across the top of the exits page: seven buttons, each under its lamp.
#include "mainwindow/regions/regions.h"

namespace vek::regions {
namespace {

// clang-format off
constexpr ControlRow rows[] = {
    RoundRectangleRow{.number = 111,
        .at = {"RectBedienInstelingen", "TabPanel1", {470, 74, 540, 50}, 0, 2}, .state = disabled},
    RectangleRow{.number = 112, .at = {"rec", "RectBedienInstelingen", {705, 83, 60, 12}, 0}},
    RectangleRow{.number = 113, .at = {"VekRect00", "rec", {714, 85, 42, 8}, 0},
        .fill = led::red, .bottomRightEdge = qRgb(128, 128, 128)},
    RectangleRow{.number = 114, .at = {"Rectangle11", "RectBedienInstelingen", {767, 83, 38, 12}, 1}},
    RectangleRow{.number = 115, .at = {"VekRect11", "Rectangle11", {778, 85, 19, 8}, 0},
        .fill = led::grey, .bottomRightEdge = qRgb(128, 128, 128)},
    PushButtonRow{.number = 116, .at = {"VekPushBInstelStop", "RectBedienInstelingen", {704, 95, 62, 22}, 2},
        .text = "Stop", .style = {.size = 11}, .action = &WinHoofd::VekPushBInstelStop_Action,
        .outOfReach = &WinHoofd::VekPushBInstelStop_OutOfReach},
    PushButtonRow{.number = 117, .at = {"VekPushBInstel", "RectBedienInstelingen", {766, 95, 40, 22}, 3},
        .text = ">", .style = {.size = 13}, .mouseDown = &WinHoofd::VekPushBInstel_MouseDown,
        .mouseUp = &WinHoofd::VekPushBInstel_MouseUp},
    PushButtonRow{.number = 118, .at = {"VekPushBInstel1", "RectBedienInstelingen", {806, 95, 40, 22}, 4},
        .text = ">>", .style = {.size = 13}, .action = &WinHoofd::VekPushBInstel1_Action},
    PushButtonRow{.number = 119, .at = {"VekPushBInstel2", "RectBedienInstelingen", {846, 95, 40, 22}, 5},
        .text = ">>>", .style = {.size = 13}, .action = &WinHoofd::VekPushBInstel2_Action},
    RectangleRow{.number = 120, .at = {"Rectangle12", "RectBedienInstelingen", {807, 83, 38, 12}, 6}},
    RectangleRow{.number = 121, .at = {"VekRect21", "Rectangle12", {818, 85, 19, 8}, 0},
        .fill = led::grey, .bottomRightEdge = qRgb(128, 128, 128)},
    RectangleRow{.number = 122, .at = {"Rectangle13", "RectBedienInstelingen", {847, 83, 38, 12}, 7}},
    RectangleRow{.number = 123, .at = {"VekRect31", "Rectangle13", {856, 85, 19, 8}, 0},
        .fill = led::grey, .bottomRightEdge = qRgb(128, 128, 128)},
    PushButtonRow{.number = 124, .at = {"VekPushBInstel4", "RectBedienInstelingen", {664, 95, 40, 22}, 8},
        .text = "<", .style = {.size = 13}, .mouseDown = &WinHoofd::VekPushBInstel4_MouseDown,
        .mouseUp = &WinHoofd::VekPushBInstel4_MouseUp},
    PushButtonRow{.number = 125, .at = {"VekPushBInstel3", "RectBedienInstelingen", {624, 95, 40, 22}, 9},
        .text = "<<", .style = {.size = 13}, .action = &WinHoofd::VekPushBInstel3_Action},
    RectangleRow{.number = 126, .at = {"Rectangle10", "RectBedienInstelingen", {665, 83, 38, 12}, 11}},
    RectangleRow{.number = 127, .at = {"VekRect12", "Rectangle10", {675, 85, 19, 8}, 0},
        .fill = qRgb(191, 191, 191), .bottomRightEdge = qRgb(128, 128, 128)},
    RectangleRow{.number = 128, .at = {"Rectangle9", "RectBedienInstelingen", {625, 83, 38, 12}, 12}},
    RectangleRow{.number = 129, .at = {"VekRect22", "Rectangle9", {635, 85, 19, 8}, 0},
        .fill = qRgb(179, 179, 179), .bottomRightEdge = qRgb(128, 128, 128)},
    RectangleRow{.number = 130, .at = {"Rectangle8", "RectBedienInstelingen", {585, 83, 38, 12}, 13},
        .fill = qRgb(76, 76, 76), .topLeftEdge = qRgb(76, 76, 76), .bottomRightEdge = qRgb(76, 76, 76)},
    RectangleRow{.number = 131, .at = {"VekRect32", "Rectangle8", {595, 85, 19, 8}, 0},
        .fill = led::grey, .bottomRightEdge = qRgb(128, 128, 128)},
    PushButtonRow{.number = 132, .at = {"VekPushInstelB", "RectBedienInstelingen", {584, 95, 40, 22}, 10},
        .text = "<<<", .style = {.size = 13}, .action = &WinHoofd::VekPushInstelB_Action},
};
// clang-format on

} // namespace

// The buttons form one strip from x 584 to 886 without gaps: "<<<", "<<", "<", Stop, ">", ">>",
// ">>>". Their names do not follow that order, since VekPushBInstel4 is "<", VekPushBInstel3 is
// "<<" and VekPushInstelB is "<<<". A lamp is a child of its own small frame, not of the button,
// and only its place ties the two together: Rectangle11 at 767, 38 wide, fits one pixel inside the
// ">" button at 766, 40 wide, and ends at y 95, where the button begins. Move a button and its
// frame and lamp have to move too.
Region jogBar() {
    // The single arrows "<" and ">" bind mouseDown and mouseUp, so that pressing and letting go
    // reach separate handlers; the other five bind one action, and Stop also binds outOfReach. The
    // whole bar starts disabled through its outer frame, with the Stop lamp red. The number after
    // each rectangle is the place among controls with the same parent, which need not be the order
    // of the rows: VekPushInstelB is listed last but has place 10, while Rectangle8 before it has
    // 13. A new button needs a place that is still free.
    return rows;
}

} // namespace vek::regions
