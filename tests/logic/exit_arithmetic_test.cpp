/*
 * Checks the arithmetic on bridge positions: the mean of samples, the ranges for teaching and
 * changing an exit, and the computed exit table. Positions run from 0 to 16383 and start again, so
 * many rows put their inputs on both sides of zero, where plain integer arithmetic would go wrong.
 * Each test walks a table of cases with expected values worked out to the single count.
 */
#include "exits/averaging.h"
#include "exits/ranges.h"
#include "exits/table_computation.h"

#include <gmock/gmock.h>

#include <map>

namespace vek::test {
namespace {

// Ten samples make a mean, `others` of them at the other position. Nine at 10000 and one at 10009
// average 10000.9, which gives 10000. Five at 16382 and five at 4 average 1, because 4 counts as
// 16388 and 16385 wraps to 1.
TEST(Mean, DropsTheFractionAndCrossesZero) {
    const struct {
        Position usual, other;
        int others;
        Position mean;
    } cases[] = {{10000, 10009, 1, 10000}, {16383, 16383, 0, 16383}, {255, 256, 5, 255},
                 {8190, 8196, 5, 8193},    {16382, 4, 5, 1},         {16380, 1, 1, 16380},
                 {3, 16383, 1, 2},         {16383, 1, 5, 0}};
    for (const auto& [usual, other, others, mean] : cases) {
        // A fresh state for each case keeps the samples of the one before out of the mean.
        ProgramState state;
        startAveraging(state, Procedure::TeachAll);
        for (int number = 1; number <= 10; ++number) {
            ASSERT_TRUE(addSample(state, number, ValueTriple::of(number <= others ? other : usual)));
        }
        EXPECT_EQ(meanPosition(state.waardeHiGem, state.waardeLoGem, state.averagingRun->samples), mean)
            << usual << " and " << other;
    }
}

// The two wraps differ by one count. The range from 5000 ends 8391 further on; from 10000 that is
// 18391, and less 16383 it is 2008. A target takes off the full 16384, so the opposite of 10000 is
// 18191 - 16384 = 1807.
TEST(TeachRange, WrapsLimitsOneStepShortAndTargetsByAFullTurn) {
    EXPECT_EQ(firstTeachRange(10000), (JogRange{10000, 2008}));
    EXPECT_EQ(firstTeachRange(5000), (JogRange{5000, 13391}));
    EXPECT_EQ(opposite(10000), 1807);
    EXPECT_EQ(opposite(8192), 16383);
    EXPECT_EQ(teachMaximumBefore(30), 16373);
    EXPECT_EQ(teachMaximumBefore(31), 1);
    EXPECT_EQ(teachMinimumAfter(16360), 7);
    EXPECT_EQ(startOfNextExit(16300), 16);
}

// The range keeps 45 counts away from each neighbour. Above 16370 that is 16415, which wraps by
// 16383 to 32; below 30 it is -15, which wraps by 16384 to 16369. The exit numbers form a ring, so
// 1 lies between 48 and 2.
TEST(ChangeRange, LiesBetweenTheNeighboursAroundThePit) {
    const struct {
        int number, rowBelow, rowAbove;
        Position below, above;
        JogRange range;
    } cases[] = {{3, 2, 4, 2000, 3000, {2045, 2955}},
                 {1, 48, 2, 16370, 700, {32, 655}},
                 {24, 23, 25, 15000, 30, {15045, 16369}},
                 {25, 24, 26, 100, 900, {145, 855}},
                 {48, 47, 1, 16338, 45, {16383, 0}}};
    for (const auto& [number, rowBelow, rowAbove, below, above, range] : cases) {
        ExitTable table;
        // Every other row holds a position that fits no expected range, so reading a wrong
        // neighbour fails the test.
        table.fill({7777});
        table[rowBelow].position = below;
        table[rowAbove].position = above;
        EXPECT_EQ(rangeBetween(neighboursOf(table, number)), range) << number;
    }
}

// Neighbours less than 90 counts apart leave no room between the margins. From 16360 to 40 is 64
// counts, and the limits cross over to 22 and 16379; the angles between those numbers must still
// count as outside.
TEST(ChangeRange, ExcludesItsEndsAndRunsFromTheLowerNeighbourUp) {
    const struct {
        Neighbours neighbours;
        std::vector<Position> inside, outside;
    } cases[] = {
        {{2000, 3000}, {2046, 2500, 2954}, {2045, 2955, 12000}},
        {{16300, 300}, {16346, 0, 254}, {16345, 255, 8000}},
        {{16370, 500}, {33, 454}, {32, 455, 16380, 8000}},
        {{15000, 30}, {15046, 16368}, {15045, 16369, 10, 8000}},
        {{16360, 40}, {}, {0, 16383, 21, 22, 8000, 16378}},
        {{1000, 1090}, {}, {1045, 1000, 8000}},
        {{5000, 5000}, {}, {5000, 5045, 4955, 12000}},
    };
    for (const auto& [neighbours, inside, outside] : cases) {
        const JogRange range = rangeBetween(neighbours);
        for (const bool expected : {true, false}) {
            for (const Position angle : expected ? inside : outside) {
                // The neighbours go in as counts, the limits and the angle as degrees, so the ends
                // also test that the conversion does not blur a single count.
                EXPECT_EQ(insideRange(neighbours, toDegrees(range.minimum), toDegrees(angle),
                                      toDegrees(range.maximum)),
                          expected)
                    << neighbours.below << " to " << neighbours.above << ": " << angle;
            }
        }
    }
}

// The exits are pairs of green and red positions in teaching order, and `slots` gives the slot
// expected for each in turn. The placeholders are keyed by exit number, so keys above 24 are red
// sides.
struct Layout {
    const char* what;
    std::vector<std::pair<Position, Position>> exits;
    std::vector<int> slots;
    std::map<int, Position> placeholders;
    int tailStep;
};

// In the first layout slot 2 lies a fifth of the way from 1000 to 3000, at 1400. The tail runs
// from the last exit to the red side of the first: (9190 - 6000) / 10 is 319. With the last exit
// at 9200 in slot 24 the step is -10, held as 16374.
const Layout layouts[] = {
    {"three exits",
     {{1000, 9190}, {3000, 11195}, {6000, 14188}},
     {1, 6, 15},
     {{2, 1400},
      {5, 2600},
      {26, 9591},
      {29, 10791},
      {7, 3333},
      {14, 5664},
      {16, 6319},
      {24, 8871},
      {46, 40},
      {48, 678}},
     319},
    {"two beyond the grid",
     {{1000, 9190}, {5000, 13190}, {9050, 849}, {9200, 1000}},
     {1, 12, 23, 24},
     {{13, 5368}, {22, 8680}},
     16374},
    {"across zero",
     {{12000, 3807}, {15000, 6807}, {200, 8391}, {1500, 9691}},
     {1, 9, 10, 11},
     {{2, 12375}, {8, 14625}, {12, 1664}},
     164},
    {"one exit, its placeholders across zero", {{16000, 7807}}, {1}, {{2, 16341}, {3, 298}, {27, 8489}}, 341},
    {"exactly on the grid", {{1000, 9191}, {2002, 10193}}, {1, 3}, {{2, 1501}}, 326},
    {"30 and 75 degrees past the first",
     {{1000, 9191}, {2365, 10556}, {4413, 12604}},
     {1, 5, 11},
     {{2, 1341}, {12, 4754}, {24, 8846}, {48, 653}},
     341},
    {"the same, the last across zero",
     {{13653, 5460}, {15018, 6825}, {682, 8873}},
     {1, 5, 6},
     {{4, 14676}, {7, 933}, {24, 5200}, {31, 9124}, {48, 13391}},
     251},
};

TEST(ExitTable, GivesEachExitItsSlotAndSpreadsTheRest) {
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        TaughtExits taught{};
        // Rows after the last exit stay empty, which is what ends the scan of the taught exits.
        for (int row = 1; const auto& [green, red] : layout.exits) {
            taught[row++] = {{green, ExitState::Taught}, {red, ExitState::Taught}};
        }
        const auto [table, lastTaughtSlot, tailStep] = computeExitTable(taught);

        for (int row = 1; const int slot : layout.slots) {
            EXPECT_EQ(table[slot], taught[row].green) << slot;
            // The row moves on only here, after both sides of the exit are compared, state
            // included.
            EXPECT_EQ(table[slot + 24], taught[row++].red) << slot;
        }
        for (const auto& [number, position] : layout.placeholders) {
            EXPECT_EQ(table[number].position, position) << number;
        }
        // Counts over the whole table, so a placeholder wrongly marked as taught shows up even
        // where no position is listed.
        EXPECT_EQ(std::ranges::count_if(table, &ExitEntry::taught), 2 * std::ssize(layout.slots));
        EXPECT_EQ(lastTaughtSlot, layout.slots.back());
        EXPECT_EQ(tailStep, layout.tailStep);
    }
}

} // namespace
} // namespace vek::test
