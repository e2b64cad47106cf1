// The communication log, the two exit lists and the position read-outs.
#include "mainwindow/regions/regions.h"

namespace vek::regions {
namespace {

// clang-format off
constexpr ControlRow rows[] = {
    RoundRectangleRow{.number = 95, .at = {"RoundRectangle9", "TabPanel1", {472, 89, 540, 286}, 0, 3},
        .fill = qRgb(204, 204, 204)},
    CheckBoxRow{.number = 96,
        .at = {"vekCheckBoxCommunicatieScherm", "RoundRectangle9", {481, 347, 111, 20}, 0},
        .text = "Communicatie", .style = {.size = 11},
        .action = &WinHoofd::vekCheckBoxCommunicatieScherm_Action},
    PushButtonRow{.number = 97, .at = {"vekPbCommunicatieScherm1", "RoundRectangle9", {627, 347, 80, 20}, 1},
        .text = "Wis", .style = {.size = 11}, .isDefault = true,
        .action = &WinHoofd::vekPbCommunicatieScherm1_Action},
    ListboxRow{.number = 98, .at = {"vekListboxCommunicatie", "TabPanel1", {482, 92, 518, 249}, 3, 3},
        .style = {.size = 11, .bold = true}, .open = &WinHoofd::vekListboxCommunicatie_Open},
    RoundRectangleRow{.number = 99,
        .at = {"RoundRectangle11", "TabPanel1", {472, 383, 538, 308}, 4, 3},
        .fill = qRgb(204, 204, 204)},
    ListboxRow{.number = 100, .at = {"Listbox1", "RoundRectangle11", {482, 403, 240, 120}, 0}},
    ListboxRow{.number = 101, .at = {"Listbox2", "RoundRectangle11", {747, 403, 253, 256}, 1}},
    PushButtonRow{.number = 102,
        .at = {"vekPbCommunicatieScherm", "RoundRectangle11", {482, 527, 80, 20}, 2},
        .text = "Wis", .style = {.size = 11}, .isDefault = true,
        .action = &WinHoofd::vekPbCommunicatieScherm_Action},
    PushButtonRow{.number = 103,
        .at = {"vekPbCommunicatieScherm2", "RoundRectangle11", {747, 662, 80, 20}, 3},
        .text = "Wis", .style = {.size = 11}, .isDefault = true,
        .action = &WinHoofd::vekPbCommunicatieScherm2_Action},
    PushButtonRow{.number = 104, .at = {"PushButton1", "RoundRectangle11", {482, 639, 24, 20}, 4},
        .text = "R", .isDefault = true, .action = &WinHoofd::PushButton1_Action},
    TextFieldRow{.number = 105, .at = {"tfBrugStandHi", "RoundRectangle11", {518, 638, 59, 22}, 5},
        .style = {.bold = false}, .align = Qt::AlignLeft, .background = qRgb(204, 204, 204)},
    TextFieldRow{.number = 106, .at = {"tfBrugStandLo", "RoundRectangle11", {581, 638, 59, 22}, 6},
        .style = {.bold = false}, .align = Qt::AlignLeft, .background = qRgb(204, 204, 204)},
    TextFieldRow{.number = 107, .at = {"tfBrugStandWo", "RoundRectangle11", {663, 639, 59, 22}, 7},
        .align = Qt::AlignLeft, .readOnly = false},
    LabelRow{.number = 108, .at = {"Label1", "RoundRectangle11", {518, 616, 59, 20}, 8},
        .text = "Hi byte", .align = Qt::AlignHCenter},
    LabelRow{.number = 109, .at = {"Label3", "RoundRectangle11", {581, 616, 59, 20}, 9},
        .text = "Lo byte", .align = Qt::AlignHCenter},
    LabelRow{.number = 110, .at = {"Label4", "RoundRectangle11", {663, 616, 59, 20}, 10},
        .text = "Word", .align = Qt::AlignHCenter},
};
// clang-format on

} // namespace

// Three rows hang directly on TabPanel1 and so name page 3 themselves: the two rounded rectangles
// and vekListboxCommunicatie. That list is drawn within the bounds of RoundRectangle9 but is not
// its child, so moving the rectangle in this table means moving the list's row too. The list also
// repeats `.bold = true` beside its size, because a style given in a row replaces the class
// default whole. tfBrugStandHi and tfBrugStandLo keep the read-only default and have the grey of
// the rectangle behind them; tfBrugStandWo turns read-only off.
Region communicationPage() {
    return rows;
}

} // namespace vek::regions
