// Under the settings: logo, contact lines and version. The contact lines are placeholders.
#include "mainwindow/regions/regions.h"

namespace vek::regions {
namespace {

// clang-format off
constexpr ControlRow rows[] = {
    RoundRectangleRow{.number = 133,
        .at = {"RoundRectangle14", "TabPanel1", {472, 468, 540, 216}, 9, 1},
        .fill = qRgb(235, 235, 235), .border = qRgb(192, 192, 192)},
    CanvasRow{.number = 134, .at = {"Canvas1", "RoundRectangle14", {492, 481, 265, 119}, 0},
        .acceptsFocus = false, .backdrop = &Pictures::Quorvanemail, .accessibleName = "Quorvane"},
    LabelRow{.number = 135, .at = {"Label5", "RoundRectangle14", {770, 481, 193, 20}, 1},
        .text = "Voorbeeldstraat 1"},
    LabelRow{.number = 136, .at = {"Label6", "RoundRectangle14", {770, 502, 193, 20}, 2},
        .text = "0000 XX Voorbeeldstad"},
    LabelRow{.number = 137, .at = {"Label7", "RoundRectangle14", {770, 523, 193, 20}, 3},
        .text = "Voorbeeldland"},
    LabelRow{.number = 138, .at = {"Label8", "RoundRectangle14", {770, 544, 229, 20}, 4},
        .text = "000 000 0000 / 000 000 0001"},
    LabelRow{.number = 139, .at = {"Label9", "RoundRectangle14", {770, 565, 193, 20}, 5},
        .text = "www.example.com"},
    LabelRow{.number = 140, .at = {"Label10", "RoundRectangle14", {770, 586, 193, 20}, 6},
        .text = "info@example.com"},
    LabelRow{.number = 141, .at = {"vekLblVersie", "RoundRectangle14", {492, 630, 500, 34}, 7},
        .text = "Versie", .style = {.size = 18}},
};
// clang-format on

} // namespace

// The contact lines stand 21 pixels apart, from y 481 to 586. One more line would go at 607 and,
// being 20 high, end at 627, just above the version label at 630; a second would run into it.
Region makerGroup() {
    // The logo is a member of Pictures, named by pointer, so this constant table holds no image
    // itself. A canvas has no text to read out, hence the accessible name. "Versie" is only the
    // caption the label starts with; the window title carries its own version text.
    return rows;
}

} // namespace vek::regions
