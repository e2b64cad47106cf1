/*
 * Draws a ProgramState into an off-screen image and compares single pixels with exact colours,
 * with no window opened. Each test fills a state by hand, draw paints it, and pixelAt turns a
 * position into a point on a circle round the centre, so that an expectation reads as a colour
 * seen in a direction. The state's flags choose between three views: the normal one, teaching, and
 * changing an exit. A change to the colours or proportions in drawTurntable has to be followed
 * here.
 */
#include "tests/support/window_test.h"

#include "drawing/turntable.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace vek::test {
namespace {

constexpr QRgb background = qRgb(239, 239, 239);
constexpr QRgb lightGreen = qRgb(209, 242, 235);
constexpr QRgb lightRed = qRgb(250, 219, 216);
constexpr QRgb darkGreen = qRgb(0, 102, 0);
constexpr QRgb brightRed = qRgb(255, 0, 64);
// Positions count 16384 to a full turn, from 0 at the left and clockwise on the screen, so a
// quarter turn is 4096.
constexpr Position up = 4096;
constexpr Position right = 8192;
constexpr Position down = 12288;

QImage draw(const ProgramState& state) {
    // The constructor leaves the pixels unset, so the background that the tests read must have
    // been painted by drawTurntable. RGB32 pixels read back with full alpha, as qRgb gives, so the
    // two can be compared directly.
    QImage image(360, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    drawTurntable(painter, image.size(), state);
    return image;
}

// Screen y grows downwards, so subtracting the sine puts 4096 at the top: radius 110 gives y 69.5,
// rounded to 70. The default radius reads the exits; the tests pass 40 for the bridge.
QRgb pixelAt(const QImage& image, int position, int radius = 110) {
    const double angle = 2 * std::numbers::pi * position / 16384;
    return image.pixel(qRound(179.5 - radius * std::cos(angle)), qRound(179.5 - radius * std::sin(angle)));
}

TEST(Drawing, NormalShowsTheHalvesTheBridgeAndTheExitsThatHaveAPosition) {
    ProgramState state;
    EXPECT_EQ(pixelAt(draw(state), up), lightRed);
    EXPECT_EQ(pixelAt(draw(state), down), background);

    // Entries 2 and 3 must leave no mark: one has a position but the state 9, the other is taught
    // but stands at 0. Their directions keep the colours of the halves.
    state.afrit[1] = {up, ExitState::Taught};
    state.afrit[25] = {down, ExitState::Taught};
    state.afrit[2] = {right, ExitState{9}};
    state.afrit[3] = {0, ExitState::Taught};
    // 90 degrees points the bridge up, so its ends lie on the rays of exits 1 and 25, and the ray
    // to the right misses it.
    state.brugGraden = 90;
    const QImage image = draw(state);
    EXPECT_EQ(pixelAt(image, up), darkGreen);
    EXPECT_EQ(pixelAt(image, down), brightRed);
    EXPECT_EQ(pixelAt(image, right), lightGreen);
    EXPECT_EQ(pixelAt(image, 0), lightRed);
    EXPECT_EQ(pixelAt(image, up, 40), qRgb(17, 122, 101));
    EXPECT_EQ(pixelAt(image, down, 40), qRgb(192, 57, 43));
    EXPECT_EQ(pixelAt(image, right, 40), qRgb(202, 207, 210));
}

TEST(Drawing, TeachingShowsWhatWasTaughtNotTheTable) {
    ProgramState state;
    state.InstelFase = TeachPhase::Running;
    // This table entry must not show while teaching runs.
    state.afrit[1] = {right, ExitState::Taught};
    state.instelAfrit[1] = {{up, ExitState::Taught}, {down, ExitState::Taught}};
    // The taught range goes from up through the right to down, so the pixel at the far left, read
    // below, lies outside it.
    state.instellenWaardeMinimum = up;
    state.instellenWaardeMaximum = down;
    const QImage image = draw(state);
    EXPECT_EQ(pixelAt(image, up), qRgb(0, 0, 255));
    EXPECT_EQ(pixelAt(image, down), qRgb(0, 0, 255));
    EXPECT_EQ(pixelAt(image, right), lightGreen);
    EXPECT_EQ(image.pixel(70, 179), qRgb(189, 195, 199)) << "the rows not yet taught";
}

TEST(Drawing, ChangingShowsOneExitAndTheSectorOfTheSideBeingChanged) {
    ProgramState state;
    // With both set, the change flag decides the view, not the teaching phase.
    state.wijzigenAfritFlag = true;
    state.InstelFase = TeachPhase::Running;
    state.wijzigenAfritNummer = 2;
    state.afrit[2] = {up, ExitState::Taught};
    state.afrit[3] = {down, ExitState::Taught};
    const QImage withoutRange = draw(state);
    for (int position = 100; position < 4000; position += 50) {
        // Blue alone is enough to find a sector: the two sector colours have blue 0 and 128,
        // against 239 in the background.
        ASSERT_NEAR(qBlue(pixelAt(withoutRange, position, 140)), qBlue(background), 4)
            << "a rim at " << position;
    }

    // A minimum above the maximum makes the range run through 0: 16000 to 500 covers 384 + 500 =
    // 884 positions. The rays at 600 and 15900 each lie 100 outside it, some 4 pixels at radius
    // 110.
    state.wijzigAfritMinimum = 16000;
    state.wijzigAfritMaximum = 500;
    const QImage green = draw(state);
    EXPECT_EQ(pixelAt(green, 0), qRgb(128, 255, 0));
    EXPECT_EQ(pixelAt(green, 600), background);
    EXPECT_EQ(pixelAt(green, 15900), background);
    EXPECT_EQ(pixelAt(green, up), darkGreen);
    EXPECT_EQ(pixelAt(green, down), background);

    // The limits stay as they were, but the red sector is drawn half a turn on: 16000 and 500
    // become 7808 and 8692, on either side of 8192.
    state.wijzigenAfritZijde = ChangeSide::Red;
    EXPECT_EQ(pixelAt(draw(state), right), qRgb(255, 128, 128));
    EXPECT_EQ(pixelAt(draw(state), 0), background);
}

// Each mode runs over the exits that it shows; the first and the last of them are drawn as the others.
TEST(Drawing, EachModeDrawsItsFirstAndLastExits) {
    constexpr QRgb blue = qRgb(0, 0, 255);
    constexpr Position upRight = 6144;
    constexpr Position downLeft = 14336;
    ProgramState normal;
    normal.afrit[1] = {up, ExitState::Taught};
    normal.afrit[24] = {right, ExitState::Taught};
    normal.afrit[25] = {down, ExitState::Taught};
    normal.afrit[48] = {downLeft, ExitState::Taught};

    ProgramState teaching;
    teaching.InstelFase = TeachPhase::Running;
    teaching.instelAfrit[1] = {{up, ExitState::Taught}, {down, ExitState::Taught}};
    teaching.instelAfrit[24] = {{right, ExitState::Taught}, {downLeft, ExitState::Taught}};

    // A change shows the chosen slot and its red side 24 entries on, so 24 goes with 48 and 1 with
    // 25.
    ProgramState changingLast = normal;
    changingLast.wijzigenAfritFlag = true;
    changingLast.wijzigenAfritNummer = 24;
    ProgramState changingFirst = changingLast;
    changingFirst.wijzigenAfritNummer = 1;

    const struct {
        const char* what;
        const ProgramState& state;
        std::vector<std::pair<Position, QRgb>> rays;
    } cases[] = {
        {"normal",
         normal,
         {{up, darkGreen},
          {right, darkGreen},
          {down, brightRed},
          {downLeft, brightRed},
          {upRight, lightGreen}}},
        {"teaching", teaching, {{up, blue}, {right, blue}, {down, blue}, {downLeft, blue}}},
        {"changing 24", changingLast, {{right, darkGreen}, {downLeft, brightRed}, {up, background}}},
        {"changing 1", changingFirst, {{up, darkGreen}, {down, brightRed}, {right, background}}},
    };
    for (const auto& [what, state, rays] : cases) {
        const QImage image = draw(state);
        for (const auto& [position, colour] : rays) {
            EXPECT_EQ(pixelAt(image, position), colour) << what << " at " << position;
        }
    }
}

} // namespace
} // namespace vek::test
