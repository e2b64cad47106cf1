/*
 * Paints the turntable and its exits from a state that it only reads. drawTurntable clears the
 * area and picks one drawing: a change goes before teaching, and the normal one is left for the
 * rest. Each drawing lays down the half discs first, then the pit and the bridge, then the rays
 * with their numbers, and this order matters because later shapes cover earlier ones. Angles stay
 * in the turntable's own degrees until screenDegrees converts them for the sine, the cosine and
 * Qt's arcs.
 */
#include "drawing/turntable.h"

#include "mainwindow/colours.h"
#include "platform/look.h"
#include "platform/number_text.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vek {
namespace {

struct Stroke {
    QRgb colour;
    int width;
};

constexpr QRgb background = colour::groupBox;
constexpr QRgb greenHalf = qRgb(209, 242, 235);
constexpr QRgb redHalf = qRgb(250, 219, 216);
constexpr QRgb greenSector = qRgb(128, 255, 0);
constexpr QRgb redSector = qRgb(255, 128, 128);
constexpr QRgb pitFloor = qRgb(202, 207, 210);

constexpr Stroke pitWall{qRgb(112, 123, 124), 8};
constexpr Stroke centreDot{colour::black, 3};
constexpr Stroke greenBridge{qRgb(17, 122, 101), 4};
constexpr Stroke redBridge{qRgb(192, 57, 43), 5};
constexpr Stroke placeholderRay{qRgb(189, 195, 199), 2};
constexpr Stroke greenRay{qRgb(0, 102, 0), 4};
constexpr Stroke redRay{qRgb(255, 0, 64), 4};
constexpr Stroke teachingRay{qRgb(0, 0, 255), 4};
// Wide enough to hide the anti-aliased rim of the half disc underneath.
constexpr Stroke coverEdge{background, 2};

constexpr int hubRadius = 1;
constexpr int bridgeRadius = 64;
constexpr int pitRadius = 72;
constexpr int discRadius = 140;
constexpr int rayRadius = 150;
constexpr int numberRadius = 160;
// drawText starts at the left end of the baseline; the shift left and down brings the middle of
// the number nearer to the ray's line.
constexpr QPoint numberOffset(-6, 6);
constexpr int numberSize = 12;

constexpr double halfCircle = 180;
constexpr double pi = 3.14159;
// Comes to about 179.91 degrees, just short of a half circle.
constexpr double halfDiscSweep = 3.14 * halfCircle / pi;

// Counted as on paper: from 3 o'clock, against the clock.
constexpr double screenDegrees(double degrees) {
    // 0 gives 180, the left; 90 gives 90, the top; 180 gives 0, the right.
    return halfCircle - degrees;
}

QPoint pointAt(QPoint centre, int radius, double degrees) {
    // The sine is subtracted below because y grows downwards on the screen. With centre (200,
    // 200), radius 100 and 90 degrees the point is (200, 100).
    const double angle = screenDegrees(degrees) * pi / halfCircle;
    return {static_cast<int>(centre.x() + radius * std::cos(angle)),
            static_cast<int>(centre.y() - radius * std::sin(angle))};
}

QPen penOf(Stroke stroke) {
    // A flat cap ends a line exactly at its radius; the other caps would lengthen it by half its
    // width.
    return {QColor(stroke.colour), static_cast<double>(stroke.width), Qt::SolidLine, Qt::FlatCap};
}

// Holds references to the painter and the state, so it must not outlive the call that made it.
class Drawing {
public:
    Drawing(QPainter& painter, QSize size, const ProgramState& state)
        : painter_(painter), centre_(size.width() / 2, size.height() / 2), state_(state) {}

    void normal() {
        halves(state_.afrit[firstExit].position, state_.afrit[redSideOf(firstExit)].position);
        pitAndBridge();
        for (int number = firstExit; number <= lastExit; ++number) {
            tableExit(number);
        }
    }

    void teaching() {
        halves(state_.instellenWaardeMinimum, state_.instellenWaardeMaximum);
        pitAndBridge();
        for (int slot = 1; slot <= slotCount; ++slot) {
            // Teaching draws its own entries, not the table's. Their positions are wrapped here,
            // before they become angles.
            const auto& [green, red] = state_.instelAfrit[slot];
            exitRay(slot, {wrapPosition(green.position), green.state}, teachingRay);
            exitRay(redSideOf(slot), {wrapPosition(red.position), red.state}, teachingRay);
        }
    }

    void changing() {
        // Positions are those of the green side, so the red side's range lies opposite them.
        const bool green = state_.wijzigenAfritZijde == ChangeSide::Green;
        const double turn = green ? 0 : halfCircle;
        // The second half disc covers the first but for the sector between the two ends.
        halfDisc(toDegrees(state_.wijzigAfritMinimum) + turn, green ? greenSector : redSector);
        // With a minimum of 30 degrees and a maximum of 50, the first disc runs from 30 to about
        // 210 and this one from 50 to about 230, so only 30 to 50 stays coloured.
        halfDisc(toDegrees(wrapPosition(state_.wijzigAfritMaximum)) + turn, background, penOf(coverEdge));
        pitAndBridge();
        tableExit(state_.wijzigenAfritNummer);
        tableExit(redSideOf(state_.wijzigenAfritNummer));
    }

private:
    void halves(Position greenStart, Position redStart) {
        halfDisc(toDegrees(greenStart), greenHalf);
        halfDisc(toDegrees(wrapPosition(redStart)), redHalf);
    }

    void halfDisc(double startDegrees, QRgb fill, const QPen& edge = Qt::NoPen) {
        QPainterPath pie(centre_);
        // arcTo first draws a line from the centre to the start of the arc, and closing the path
        // leads back to the centre. The negative sweep runs clockwise, as positions do.
        pie.arcTo(QRectF(centre_ - QPoint(discRadius, discRadius), QSize(2 * discRadius, 2 * discRadius)),
                  screenDegrees(startDegrees), -halfDiscSweep);
        pie.closeSubpath();
        painter_.setPen(edge);
        painter_.setBrush(QColor(fill));
        painter_.drawPath(pie);
    }

    void pitAndBridge() {
        painter_.setBrush(QColor(pitFloor));
        painter_.setPen(penOf(pitWall));
        // The wall's pen is 8 wide and centred on radius 72, so it covers 68 to 76: the bridge
        // ends clear of it at 64, and the rays start on top of it.
        painter_.drawEllipse(centre_, pitRadius, pitRadius);
        painter_.setPen(penOf(centreDot));
        painter_.drawEllipse(centre_, hubRadius, hubRadius);
        spoke(greenBridge, hubRadius, bridgeRadius, state_.brugGraden);
        // The other half of the same bridge, opposite the first; a negative angle does no harm to
        // the sine and cosine.
        spoke(redBridge, hubRadius, bridgeRadius, state_.brugGraden - halfCircle);
    }

    // Position 0 marks an entry that has not been read or set.
    void tableExit(int number) {
        if (const ExitEntry& entry = state_.afrit.at(number); entry.position != 0) {
            exitRay(number, entry, number <= slotCount ? greenRay : redRay);
        }
    }

    void exitRay(int number, ExitEntry entry, Stroke taughtRay) {
        // An entry that is neither taught nor a placeholder gets no ray and no number.
        if (!entry.taught() && entry.state != ExitState::Placeholder) {
            return;
        }
        const double degrees = toDegrees(entry.position);
        // A placeholder has the same grey ray in each drawing; the colour passed in counts for
        // taught exits only.
        spoke(entry.taught() ? taughtRay : placeholderRay, pitRadius, rayRadius, degrees);
        painter_.setFont(entry.taught() ? bold_ : regular_);
        painter_.drawText(pointAt(centre_ + numberOffset, numberRadius, degrees), numberText(number));
    }

    void spoke(Stroke stroke, int innerRadius, int outerRadius, double degrees) {
        painter_.setPen(penOf(stroke));
        painter_.drawLine(pointAt(centre_, innerRadius, degrees), pointAt(centre_, outerRadius, degrees));
    }

    QPainter& painter_;
    QPoint centre_;
    const ProgramState& state_;
    QFont regular_ = fontFor({.size = numberSize, .bold = false});
    QFont bold_ = fontFor({.size = numberSize, .bold = true});
};

} // namespace

void drawTurntable(QPainter& painter, QSize size, const ProgramState& state) {
    painter.fillRect(QRect(QPoint(), size), QColor(background));
    painter.setRenderHint(QPainter::Antialiasing);
    Drawing drawing(painter, size, state);
    if (state.wijzigenAfritFlag) {
        drawing.changing();
    } else if (state.InstelFase == TeachPhase::Running) {
        drawing.teaching();
    } else {
        drawing.normal();
    }
}

} // namespace vek
