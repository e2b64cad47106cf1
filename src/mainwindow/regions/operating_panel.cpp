// Under the turntable view: target, direction, start, emergency stop and relay.
#include "mainwindow/regions/regions.h"

namespace vek::regions {
namespace {

// clang-format off
constexpr ControlRow rows[] = {
    RoundRectangleRow{.number = 26, .at = {"RectBedienscherm", "RoundRectangle2", {12, 481, 429, 205}, 1},
        .state = disabled},
    TextFieldRow{.number = 27, .at = {"vekTfHuidig", "RectBedienscherm", {17, 507, 69, 51}, 0},
        .style = {.size = 30}, .background = qRgb(192, 192, 192)},
    LabelRow{.number = 28, .at = {"vekLabelHuidig", "RectBedienscherm", {19, 484, 69, 20}, 1},
        .text = "Huidig", .style = {.size = 13}, .align = Qt::AlignHCenter},
    TextFieldRow{.number = 29, .at = {"vekTfDoel", "RectBedienscherm", {17, 589, 69, 51}, 2},
        .style = {.size = 30}, .background = qRgb(192, 192, 192)},
    LabelRow{.number = 30, .at = {"vekLabelDoel", "RectBedienscherm", {19, 566, 69, 20}, 3},
        .text = "Doel", .style = {.size = 13}, .align = Qt::AlignHCenter},
    SliderRow{.number = 31, .at = {"vekSlDoel", "RectBedienscherm", {17, 645, 67, 21}, 4},
        .minimum = 1, .maximum = 48, .value = 1, .ticks = false,
        .valueChanged = &WinHoofd::vekSlDoel_ValueChanged, .mouseMove = &WinHoofd::vekSlDoel_MouseMove,
        .open = &WinHoofd::vekSlDoel_Open},
    PushButtonRow{.number = 32, .at = {"vekPbLinks", "RectBedienscherm", {143, 557, 50, 22}, 5},
        .text = "<<<", .style = {.size = 16}, .action = &WinHoofd::vekPbLinks_Action},
    RectangleRow{.number = 33, .at = {"Rectangle4", "RectBedienscherm", {143, 547, 50, 12}, 6}},
    RectangleRow{.number = 34, .at = {"vekLedLinks", "Rectangle4", {154, 549, 28, 8}, 0},
        .fill = led::grey, .bottomRightEdge = qRgb(128, 128, 128)},
    PushButtonRow{.number = 35, .at = {"vekPbKeren", "RectBedienscherm", {194, 557, 56, 22}, 7},
        .text = "Keren", .style = {.size = 10}, .action = &WinHoofd::vekPbKeren_Action},
    RectangleRow{.number = 36, .at = {"Rectangle5", "RectBedienscherm", {194, 547, 56, 12}, 8}},
    RectangleRow{.number = 37, .at = {"vekLedKeren", "Rectangle5", {207, 549, 28, 8}, 0}, .fill = led::grey},
    PushButtonRow{.number = 38, .at = {"vekPbRechts", "RectBedienscherm", {251, 557, 50, 22}, 9},
        .text = ">>>", .style = {.size = 16}, .action = &WinHoofd::vekPbRechts_Action},
    RectangleRow{.number = 39, .at = {"Rectangle7", "RectBedienscherm", {251, 547, 50, 12}, 10}},
    RectangleRow{.number = 40, .at = {"vekLedRechts", "Rectangle7", {262, 549, 28, 8}, 0},
        .fill = led::orange, .bottomRightEdge = qRgb(128, 128, 128)},
    PushButtonRow{.number = 41, .at = {"vekPbStart", "RectBedienscherm", {194, 520, 56, 22}, 11},
        .text = "Start", .style = {.size = 11}, .action = &WinHoofd::vekPbStart_Action},
    RectangleRow{.number = 42, .at = {"Rectangle1", "RectBedienscherm", {194, 510, 56, 12}, 12}},
    RectangleRow{.number = 43, .at = {"vekLedStart", "Rectangle1", {207, 512, 28, 8}, 0},
        .fill = led::grey, .bottomRightEdge = qRgb(128, 128, 128)},
    RectangleRow{.number = 44, .at = {"Rectangle6", "RectBedienscherm", {194, 584, 56, 12}, 13},
        .state = hidden},
    RectangleRow{.number = 45, .at = {"vekLedStop", "Rectangle6", {207, 586, 28, 8}, 0},
        .state = hidden, .fill = led::grey, .bottomRightEdge = qRgb(128, 128, 128)},
    PushButtonRow{.number = 46, .at = {"vekPbStop", "RectBedienscherm", {194, 594, 56, 22}, 14},
        .state = disabledAndHidden, .text = "Stop", .style = {.size = 11},
        .action = &WinHoofd::vekPbStop_Action},
    RectangleRow{.number = 47, .at = {"Rectangle2", "RectBedienscherm", {143, 621, 158, 12}, 15}},
    RectangleRow{.number = 48, .at = {"vekLedNoodstop", "Rectangle2", {208, 623, 28, 8}, 0},
        .fill = led::grey, .bottomRightEdge = qRgb(128, 128, 128)},
    PushButtonRow{.number = 49, .at = {"vekPbNoodstop", "RectBedienscherm", {143, 632, 158, 22}, 16},
        .text = "Noodstop", .style = {.size = 11}, .action = &WinHoofd::vekPbNoodstop_Action},
    TextFieldRow{.number = 50, .at = {"vekTfRelais", "RectBedienscherm", {363, 507, 69, 51}, 19},
        .style = {.size = 30}, .background = qRgb(192, 192, 192)},
    LabelRow{.number = 51, .at = {"vekLabelDoel1", "RectBedienscherm", {363, 484, 69, 20}, 20},
        .text = "Relais", .style = {.size = 13}, .align = Qt::AlignHCenter},
    SliderRow{.number = 52, .at = {"vekSlRelais", "RectBedienscherm", {363, 566, 67, 21}, 21},
        .maximum = 48, .ticks = false, .valueChanged = &WinHoofd::vekSlRelais_ValueChanged,
        .mouseMove = &WinHoofd::vekSlRelais_MouseMove, .open = &WinHoofd::vekSlRelais_Open},
    PushButtonRow{.number = 53, .at = {"PushButton6", "RectBedienscherm", {363, 588, 69, 22}, 22},
        .text = "Relais", .action = &WinHoofd::PushButton6_Action},
};
// clang-format on

} // namespace

// RectBedienscherm hangs in RoundRectangle2, which the left panel declares, and all() lists that
// region before this one. The panel falls into three columns: current and target position from x
// 17, the motion buttons from 143, the relay from 363. Names mislead in the last column:
// vekLabelDoel1 is the caption "Relais" and PushButton6 is the relay button. The target slider
// runs from 1 to 48 and starts at 1. The relay slider sets only its maximum, also 48, and takes
// its lower end and starting value from the defaults of SliderRow.
Region operatingPanel() {
    // Only the outer frame starts disabled; the rows in it carry no disabled state of their own,
    // except vekPbStop, which is disabled and hidden. Enabling the frame is therefore not enough
    // for that button: it must be enabled and shown itself, and its lamp frame Rectangle6 and lamp
    // vekLedStop, each hidden by its own row, must be shown with it. Lamps are separate rectangles
    // inside a frame above their button, so nothing lights by pressing alone. All start grey but
    // vekLedRechts, which starts orange to mark the direction in force before a choice is made.
    return rows;
}

} // namespace vek::regions
