// The factory reset.
#include "mainwindow/regions/regions.h"

namespace vek::regions {
namespace {

// clang-format off
constexpr ControlRow rows[] = {
    RoundRectangleRow{.number = 181,
        .at = {"RoundRectangle18", "TabPanel1", {470, 74, 540, 618}, 0, 4},
        .fill = qRgb(240, 240, 240), .border = qRgb(192, 192, 192)},
    LabelRow{.number = 182, .at = {"lblFabrieksInstelling", "RoundRectangle18", {490, 105, 500, 85}, 0},
        .text = "Hiermee kan de VEk gereset worden naar Fabrieksinstellingen. Dan kan zowel voor "
                "motorinstellingen, vertragingen en afritten. ", .multiline = true},
    CheckBoxRow{.number = 183, .at = {"CboxFabriekMotor", "RoundRectangle18", {490, 202, 240, 20}, 1},
        .text = "Motor en vertragingsinstellingen", .action = &WinHoofd::CboxFabriekMotor_Action},
    CheckBoxRow{.number = 184, .at = {"CboxFabriekAfritten", "RoundRectangle18", {490, 234, 228, 20}, 2},
        .text = "Afritten", .action = &WinHoofd::CboxFabriekAfritten_Action},
    BevelButtonRow{.number = 185, .at = {"PbFabrieksInstelling", "RoundRectangle18", {899, 214, 91, 40}, 3},
        .state = disabled, .text = "RESET", .style = {.size = 12},
        .action = &WinHoofd::PbFabrieksInstelling_Action},
    LabelRow{.number = 186,
        .at = {"lblFabrieksInstellingVerificatie", "RoundRectangle18", {490, 278, 265, 38}, 4},
        .state = hidden, .text = "Het resetten is onomkeerbaar. Voer de verificatiecode 739 in:",
        .multiline = true},
    TextFieldRow{.number = 187,
        .at = {"tfFabrieksInstellingenVerificatie", "RoundRectangle18", {899, 286, 91, 22}, 5},
        .state = hidden, .readOnly = false,
        .selChange = &WinHoofd::tfFabrieksInstellingenVerificatie_SelChange},
};
// clang-format on

} // namespace

// The frame starts at x 470 and the RESET button at 899. With its width of 91 the button ends at
// 990, inside the frame's right edge of 1010, so positions count from the window's corner and not
// from the parent: moving the frame means moving every row in it by the same amount.
Region factoryPage() {
    // RESET starts disabled, and the verification label and its field start hidden, so at first
    // only the two check boxes can be used. The field sets readOnly to false because the code has
    // to be typed into it. The code in the label is plain text: editing it alters only what the
    // user is told.
    return rows;
}

} // namespace vek::regions
