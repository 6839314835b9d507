// The primitive family on a recording target: loop counts, direction, the
// end points it leaves in the pen variables, and the rounding of points.

#include "board/glyph.h"
#include "board/primitives.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <vector>

using namespace zib;

namespace {

struct Recorder : PenTarget {
    double step = 1;
    std::vector<std::pair<float, float>> points;
    double PenStep() override { return step; }
    void PenPlot(float x, float y) override { points.push_back({x, y}); }
};

struct Pen : ::testing::Test {
    Recorder rec;
    Primitives p{rec};
    void SetUp() override { PenLastX = PenLastY = RayEndX = RayEndY = RayLength = -7; }
};

} // namespace

TEST_F(Pen, LinesCountTheirPointsFromStartToEnd)
{
    const struct {
        const char* name;
        std::function<void(Primitives&)> draw;
        size_t count;
        std::pair<float, float> first, last;
    } cases[] = {
        {"right 400..1200", [](Primitives& q) { q.DrawLineRight(400, 50, 1200); }, 801, {400, 50}, {1200, 50}},
        {"left 1200..400", [](Primitives& q) { q.DrawLineLeft(400, 50, 1200); }, 801, {1200, 50}, {400, 50}},
        {"down 150..350", [](Primitives& q) { q.DrawLineDown(425, 150, 350); }, 201, {425, 150}, {425, 350}},
        {"up 275..150", [](Primitives& q) { q.DrawLineUp(575, 275, 150); }, 126, {575, 275}, {575, 150}},
        {"right 10..12.5", [](Primitives& q) { q.DrawLineRight(10, 0, 12.5); }, 3, {10, 0}, {12, 0}},
    };
    for (const auto& c : cases) {
        rec.points.clear();
        c.draw(p);
        ASSERT_EQ(rec.points.size(), c.count) << c.name;
        EXPECT_EQ(rec.points.front(), c.first) << c.name;
        EXPECT_EQ(rec.points.back(), c.last) << c.name;
    }
}

TEST_F(Pen, ALineGivenTheWrongWayRoundPlotsNothing)
{
    p.DrawLineRight(1200, 50, 400);
    p.DrawLineDown(400, 350, 150);
    p.DrawLineLeft(1200, 50, 400);
    p.DrawLineUp(400, 150, 350);
    EXPECT_TRUE(rec.points.empty());
}

TEST_F(Pen, TheCounterAccumulatesItsStepSoTheEndIsPlottedOnlyWhenReached)
{
    // 0.1 added ten times is 0.9999999999999999 (<= 1): eleven points.
    rec.step = 0.1;
    p.DrawLineRight(0, 0, 1);
    EXPECT_EQ(rec.points.size(), 11u);
    // 0.1 added three times is 0.30000000000000004 (> 0.3): three points.
    rec.points.clear();
    p.DrawLineDown(0, 0, 0.3);
    EXPECT_EQ(rec.points.size(), 3u);
    EXPECT_FLOAT_EQ(rec.points.back().second, 0.2f);
}

TEST_F(Pen, ArcsTurnByTheirDirectionAndLeaveTheirLastPoint)
{
    // Right half of a circle, top to bottom, clockwise on screen.
    p.DrawArc(-1, 0, 90, -90, 100, 100, 50);
    ASSERT_EQ(rec.points.size(), 181u);
    EXPECT_NEAR(rec.points.front().first, 100, 1e-3);
    EXPECT_NEAR(rec.points.front().second, 50, 1e-3);
    EXPECT_NEAR(rec.points[90].first, 150, 1e-3); // angle 0: right of the centre
    EXPECT_NEAR(rec.points[90].second, 100, 1e-3);
    EXPECT_NEAR(rec.points.back().second, 150, 1e-3);
    for (size_t k = 1; k < rec.points.size(); ++k) {
        EXPECT_GE(rec.points[k].first, 99.99f);
        EXPECT_GT(rec.points[k].second, rec.points[k - 1].second);
    }
    EXPECT_NEAR(PenLastX, 100, 1e-3);
    EXPECT_NEAR(PenLastY, 150, 1e-3);

    // Counter-clockwise from the right: the next point is above the centre line.
    rec.points.clear();
    p.DrawArc(1, 0, 0, 10, 0, 0, 100);
    ASSERT_EQ(rec.points.size(), 11u);
    EXPECT_LT(rec.points[1].second, 0);

    // More than one turn: -360 to 90 is one and a quarter circles.
    rec.points.clear();
    p.DrawArc(1, 0, -360, 90, 0, 0, 10);
    EXPECT_EQ(rec.points.size(), 451u);
}

TEST_F(Pen, AnArcThatDoesNotStartPlotsNothingAndLeavesTheOrigin)
{
    p.DrawArc(1, 0, 300, 60, 500, 250, 100);
    EXPECT_TRUE(rec.points.empty());
    EXPECT_EQ(PenLastX, 0);
    EXPECT_EQ(PenLastY, 0);
}

TEST_F(Pen, PiIsTakenAsThreePointOneFourOneFiveNine)
{
    // At 180 degrees sin(3.14159) = 2.65e-6, so the point lies 0.000265 above
    // the centre line of a radius-100 arc, not on it.
    p.DrawArc(1, 0, 180, 180, 0, 100, 100);
    ASSERT_EQ(rec.points.size(), 1u);
    EXPECT_EQ(rec.points[0].second, static_cast<float>(100 - 100 * std::sin(3.14159)));
    EXPECT_NE(rec.points[0].second, 100.0f);
}

TEST_F(Pen, PointsArePlacedAtSinglePrecision)
{
    p.PlotPoint(0.1, 1.0 / 3);
    ASSERT_EQ(rec.points.size(), 1u);
    EXPECT_EQ(rec.points[0].first, 0.1f);
    EXPECT_EQ(rec.points[0].second, 1.0f / 3);
}

TEST_F(Pen, TheDownLeftRayRecordsItsLastPointWithinOneHundredBelowItsStart)
{
    // Straight down from (100, 0) to y 250: 250 points; the pen keeps y 100.
    p.DrawRayDownLeft(0, 100, 0, 0, 250);
    EXPECT_EQ(rec.points.size(), 250u);
    EXPECT_EQ(rec.points.back(), std::make_pair(100.0f, 250.0f));
    EXPECT_EQ(PenLastX, 100);
    EXPECT_EQ(PenLastY, 100);
    EXPECT_EQ(RayEndX, -7); // the down-left ray leaves RayEnd alone

    // Slanting left: x falls as y grows.
    rec.points.clear();
    p.DrawRayDownLeft(45, 100, 0, 0, 200);
    EXPECT_LT(rec.points.back().first, 0);
}

TEST_F(Pen, TheDownLeftRaysLengthIsBoundedByItsEndY)
{
    // From y -100 at 60 degrees the ray would need length 500 to reach y 150;
    // its length parameter runs only to 150.
    p.DrawRayDownLeft(60, 0, -100, 0, 150);
    EXPECT_EQ(rec.points.size(), 150u);
    EXPECT_NEAR(rec.points.back().second, -100 + 150 * std::cos(60 * 3.14159 / 180), 1e-4);
}

TEST_F(Pen, TheDownRightAndUpwardRaysStopAtThreeHundred)
{
    p.DrawRayDownRight(0, 0, 0, 0, 1000);
    EXPECT_EQ(rec.points.size(), 300u);
    EXPECT_EQ(RayLength, 300);
    EXPECT_EQ(RayEndY, 100);
    EXPECT_EQ(PenLastX, -7); // the down-right ray leaves PenLast alone

    rec.points.clear();
    p.DrawRayUp(0, 0, 500, 0, -1000);
    EXPECT_EQ(rec.points.size(), 300u);
    EXPECT_EQ(rec.points.back().second, 200);
    EXPECT_EQ(RayEndY, 400);

    // A ray that reaches its end y first stops there.
    rec.points.clear();
    p.DrawRayUp(90 - 45, 0, 500, 0, 450);
    EXPECT_LE(rec.points.back().second, 450);
    EXPECT_GT(rec.points[rec.points.size() - 2].second, 450);
}

TEST_F(Pen, TheStepIsReadAtTheStartOfEachPrimitive)
{
    rec.step = 0.5;
    p.DrawLineRight(0, 0, 10);
    EXPECT_EQ(rec.points.size(), 21u);
    rec.step = 2;
    rec.points.clear();
    p.DrawArc(-1, 0, 10, 0, 0, 0, 1);
    EXPECT_EQ(rec.points.size(), 6u);
}

TEST_F(Pen, ARayStartingAtThePensLastPointIsStraight)
{
    PenLastX = 200;
    PenLastY = 100;
    p.DrawRayDownLeft(45, PenLastX, PenLastY, 0, 200);
    ASSERT_GE(rec.points.size(), 100u);
    // Every point lies on the line from (200, 100) at 45 degrees.
    for (const auto& [x, y] : rec.points)
        EXPECT_NEAR(x + y, 300, 1e-3);
}
