// Where a window goes on the screen's free area: where designed when it fits, otherwise moved the
// least that brings it inside, never resized.
#include <vcl/desktop/Placement.h>

#include <gtest/gtest.h>

namespace {

// Expected is a corner, not a rectangle, since the function under test answers with a position and
// leaves the size alone.
struct TPlacementCase {
    const char* What;
    QRect Frame;
    QRect Area;
    QPoint Expected;
};

// Each axis is fitted by itself. With the frame at 177 and 544 wide, the right edge is 721; an
// area ending at 640 moves it to 640 - 544 = 96. On the second screen the right edge is 640 + 800
// = 1440, so the frame goes to 1440 - 330 = 1110.
const TPlacementCase PlacementCases[] = {
    {"fits: stays", {177, 134, 544, 356}, {0, 0, 800, 600}, {177, 134}},
    {"touches the edges: stays", {96, 124, 544, 356}, {0, 0, 640, 480}, {96, 124}},
    {"off the right and bottom", {177, 134, 544, 356}, {0, 0, 640, 480}, {96, 124}},
    {"off the right only", {345, 177, 330, 180}, {0, 0, 640, 480}, {310, 177}},
    {"off the left and top", {-50, -20, 330, 180}, {0, 0, 640, 480}, {0, 0}},
    {"below a panel and beside a dock", {10, 5, 330, 180}, {48, 32, 592, 448}, {48, 32}},
    {"off a second screen's right and bottom", {1300, 700, 330, 180}, {640, 0, 800, 600}, {1110, 420}},
    {"wider and taller than the area: its top left corner on the area's", {177, 134, 544, 356}, {0, 0, 400, 300}, {0, 0}},
};

class Placement : public ::testing::TestWithParam<TPlacementCase> {};

} // namespace

TEST_P(Placement, MovesTheFrameTheLeastThatFitsIt)
{
    const TPlacementCase& Case = GetParam();
    // What is printed on failure because the generated test name carries just the case's index.
    EXPECT_EQ(FittedPosition(Case.Frame, Case.Area), Case.Expected) << Case.What;
}

INSTANTIATE_TEST_SUITE_P(Cases, Placement, ::testing::ValuesIn(PlacementCases));
