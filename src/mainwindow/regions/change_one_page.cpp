// The second inner page of the exits page: changing one exit.
#include "mainwindow/regions/regions.h"

namespace vek::regions {
namespace {

// clang-format off
constexpr ControlRow rows[] = {
    RoundRectangleRow{.number = 155,
        .at = {"RoundRectangle16", "TabPanel2", {470, 151, 540, 532}, 0, 2},
        .border = qRgb(221, 221, 221)},
    RoundRectangleRow{.number = 156,
        .at = {"RoundRectangle17", "RoundRectangle16", {490, 348, 346, 122}, 19},
        .fill = qRgb(192, 192, 192), .border = qRgb(192, 192, 192)},
    LabelRow{.number = 157, .at = {"lblWijzigAfritInstelbereik", "RoundRectangle17", {490, 348, 341, 20}, 0},
        .text = "Instelbereik in graden", .align = Qt::AlignHCenter},
    PopupMenuRow{.number = 158, .at = {"PopMenuWijzigen", "RoundRectangle16", {490, 248, 53, 22}, 0},
        .change = &WinHoofd::PopMenuWijzigen_Change},
    LabelRow{.number = 159, .at = {"LblAfritten1", "RoundRectangle16", {490, 228, 76, 20}, 1},
        .text = "Afritten", .style = {.size = 11}},
    LabelRow{.number = 160, .at = {"Label13", "RoundRectangle16", {546, 236, 20, 33}, 2},
        .text = "+", .style = {.size = 26}},
    TextFieldRow{.number = 161, .at = {"TfWijzigenAfritten", "RoundRectangle16", {566, 248, 36, 23}, 3},
        .state = disabled, .align = Qt::AlignLeft},
    PushButtonRow{.number = 162, .at = {"pbStartWijzigen", "RoundRectangle16", {888, 239, 113, 40}, 4},
        .state = disabled, .text = "Start wijzigen", .isDefault = true, .action = &WinHoofd::pbStartWijzigen_Action},
    LabelRow{.number = 163, .at = {"LblWijzigAfrit", "RoundRectangle16", {490, 170, 510, 47}, 5},
        .text = "Text", .multiline = true, .open = &WinHoofd::LblWijzigAfrit_Open},
    PushButtonRow{.number = 164, .at = {"PbAfritWijzigGereed", "RoundRectangle16", {888, 283, 113, 40}, 6},
        .state = disabled, .text = "Gereed", .isDefault = true,
        .action = &WinHoofd::PbAfritWijzigGereed_Action},
    PushButtonRow{.number = 165,
        .at = {"PbAfritWijzigAnnuleren", "RoundRectangle16", {888, 328, 113, 40}, 7},
        .state = disabled, .text = "Annuleren", .isDefault = true,
        .action = &WinHoofd::PbAfritWijzigAnnuleren_Action},
    BevelButtonRow{.number = 166, .at = {"PbAfritWijzigStart", "RoundRectangle16", {490, 283, 91, 40}, 8},
        .state = disabled, .text = "Start", .style = {.size = 12}, .background = qRgb(128, 128, 255),
        .action = &WinHoofd::PbAfritWijzigStart_Action},
    BevelButtonRow{.number = 167,
        .at = {"PbAfritWijzigNoodstop", "RoundRectangle16", {762, 283, 126, 40}, 9},
        .state = disabledAndHidden, .text = "Noodstop", .style = {.size = 12},
        .background = qRgb(255, 255, 0), .action = &WinHoofd::PbAfritWijzigNoodstop_Action},
    BevelButtonRow{.number = 168,
        .at = {"PbAfritWijzigBewarenRood", "RoundRectangle16", {671, 283, 91, 40}, 10},
        .state = disabled, .text = "Bewaren", .style = {.size = 12},
        .action = &WinHoofd::PbAfritWijzigBewarenRood_Action},
    BevelButtonRow{.number = 169,
        .at = {"PbAfritWijzigBewarenGroen", "RoundRectangle16", {580, 283, 91, 40}, 11},
        .state = disabled, .text = "Bewaren", .style = {.size = 12}, .background = colour::ready,
        .action = &WinHoofd::PbAfritWijzigBewarenGroen_Action},
    LineRow{.number = 170, .at = {"Line1", "RoundRectangle16"}, .ends = {671, 392, 701, 392}},
    TextFieldRow{.number = 171, .at = {"tfWijzigAfritMinimum", "RoundRectangle16", {593, 379, 60, 22}, 13},
        .style = {.bold = false}, .align = Qt::AlignLeft, .readOnly = false},
    LabelRow{.number = 172, .at = {"lblWijzigAfritMinimum", "RoundRectangle16", {493, 380, 95, 20}, 14},
        .text = "Minimum"},
    LabelRow{.number = 173, .at = {"lblWijzigAfritMaximum", "RoundRectangle16", {493, 419, 97, 20}, 15},
        .text = "Maximum"},
    TextFieldRow{.number = 174, .at = {"tfWijzigAfritMaximum", "RoundRectangle16", {593, 418, 60, 22}, 16},
        .style = {.bold = false}, .align = Qt::AlignLeft, .readOnly = false},
    LineRow{.number = 175, .at = {"Line2", "RoundRectangle16"}, .ends = {670, 427, 700, 427}},
    LineRow{.number = 176, .at = {"Line3", "RoundRectangle16"}, .ends = {702, 392, 702, 427}},
    LineRow{.number = 177, .at = {"Line4", "RoundRectangle16"}, .ends = {702, 409, 732, 409}},
    TextFieldRow{.number = 178, .at = {"tfWijzigAfritHuidig", "RoundRectangle16", {755, 398, 60, 22}, 17},
        .style = {.bold = false}, .align = Qt::AlignLeft, .readOnly = false,
        .textChange = &WinHoofd::tfWijzigAfritHuidig_TextChange},
    TextFieldRow{.number = 179,
        .at = {"tfWijzigAfritNieuwGroen", "RoundRectangle16", {888, 379, 80, 22}, 20},
        .state = hidden, .style = {.bold = false}, .align = Qt::AlignLeft, .readOnly = false},
    TextFieldRow{.number = 180, .at = {"tfWijzigAfritNieuwRood", "RoundRectangle16", {888, 404, 80, 22}, 21},
        .state = hidden, .style = {.bold = false}, .align = Qt::AlignLeft, .readOnly = false},
};
// clang-format on

} // namespace

// The view points into `rows`, which has static storage, so it stays valid for the whole run.
// Positions count from the window and not from the parent: the label numbered 157 has the same
// corner, 490 by 348, as the RoundRectangle17 that holds it. Only RoundRectangle16 names the page,
// 2; the others hang below it. The four lines form a bracket from the minimum and maximum fields
// to the current value: Line3 runs from 392 to 427 and Line4 leaves it at 409, about halfway. Move
// those fields and the lines must move along.
Region changeOnePage() {
    return rows;
}

} // namespace vek::regions
