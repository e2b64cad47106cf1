// The inner tab panel of the exits page, and on its first page the teaching of all exits.
#include "mainwindow/regions/regions.h"

namespace vek::regions {
namespace {

// clang-format off
constexpr ControlRow rows[] = {
    TabPanelRow{.number = 142, .at = {"TabPanel2", "TabPanel1", {470, 128, 540, 558}, 3, 2},
        .pages = {"Nieuw", "Wijzig"}, .style = {.bold = true}},
    RoundRectangleRow{.number = 143,
        .at = {"RoundRAfritInstel", "TabPanel2", {470, 154, 540, 532}, 0, 1}},
    PushButtonRow{.number = 144, .at = {"pbStartInstellen", "RoundRAfritInstel", {877, 248, 113, 40}, 1},
        .state = disabled, .text = "Start instellen", .isDefault = true, .action = &WinHoofd::pbStartInstellen_Action},
    LabelRow{.number = 145, .at = {"LblAfrit", "RoundRAfritInstel", {479, 228, 37, 20}, 3},
        .text = "Afrit", .style = {.size = 11}, .align = Qt::AlignHCenter},
    TextFieldRow{.number = 146, .at = {"TfAfritInstel", "RoundRAfritInstel", {479, 248, 42, 40}, 4},
        .state = disabled, .text = "0", .style = {.size = 24}, .align = Qt::AlignRight},
    PushButtonRow{.number = 147, .at = {"PbAfritGereed", "RoundRAfritInstel", {877, 293, 113, 40}, 6},
        .state = disabled, .text = "Gereed", .isDefault = true, .action = &WinHoofd::PbAfritGereed_Action},
    CheckBoxRow{.number = 148, .at = {"CBoxAfritGroen", "RoundRAfritInstel", {533, 300, 70, 20}, 9},
        .state = disabled, .text = "Actief", .style = {.bold = false}, .value = true},
    BevelButtonRow{.number = 149, .at = {"PbAfritBewarenGroen", "RoundRAfritInstel", {533, 248, 91, 40}, 11},
        .state = disabled, .text = "Bewaren", .style = {.size = 12}, .background = colour::ready,
        .action = &WinHoofd::PbAfritBewarenGroen_Action},
    BevelButtonRow{.number = 150, .at = {"PbAfritBewarenRood", "RoundRAfritInstel", {636, 248, 91, 40}, 12},
        .state = disabled, .text = "Bewaren", .style = {.size = 12},
        .action = &WinHoofd::PbAfritBewarenRood_Action},
    PushButtonRow{.number = 151, .at = {"PbAfritAnnuleren", "RoundRAfritInstel", {877, 338, 113, 40}, 13},
        .state = disabled, .text = "Annuleren", .isDefault = true,
        .action = &WinHoofd::PbAfritAnnuleren_Action},
    CheckBoxRow{.number = 152, .at = {"CBoxAfritRood", "RoundRAfritInstel", {636, 300, 70, 20}, 14},
        .state = disabled, .text = "Actief", .style = {.bold = false}, .value = true},
    BevelButtonRow{.number = 153, .at = {"PbAfritNoodstop", "RoundRAfritInstel", {739, 248, 126, 40}, 16},
        .state = disabledAndHidden, .text = "Noodstop", .style = {.size = 12},
        .background = qRgb(255, 255, 0), .action = &WinHoofd::PbAfritNoodstop_Action},
    LabelRow{.number = 154, .at = {"lblAfritNieuw", "RoundRAfritInstel", {479, 164, 504, 64}, 19},
        .text = "Untitled", .multiline = true, .open = &WinHoofd::lblAfritNieuw_Open},
};
// clang-format on

} // namespace

// The last number of a position is the page of the tab panel, counted from 1: TabPanel2 sits on
// page 2 of TabPanel1, and RoundRAfritInstel on page 1 of TabPanel2, "Nieuw". The panel starts at
// y 128, below the jog bar that ends at 124, and its page frame at 154, which leaves 26 pixels for
// the tabs; both end at 686.
Region teachAllPage() {
    return rows;
}

} // namespace vek::regions
