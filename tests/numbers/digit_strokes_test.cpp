// Each tile of the numbers board plots exactly the points of its strokes:
// the strokes below are written out from the digits' and signs' stroke
// table (digits relative to their origin (x0, y0), signs in absolute
// pixels), turned into points here and compared, in order, with what the
// tile dispatch plots.

#include "board/letter_area.h"
#include "numbers/digit_strokes.h"
#include "numbers/maths_tiles.h"
#include "platform/runtime.h"
#include "tests/common/penrecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zib;

namespace {

// Stand for the pen's last arc or down-left ray point in a stroke's values.
constexpr double PenX = 1e9 + 1, PenY = 1e9 + 2;

// Expected reads v by kind. The brace lists in the table fill only the leading slots and leave the
// rest zero, so a Down or Right stroke carries three values and an arc all six.
struct Stroke {
    enum Kind { Down, Right, Left, RayUp, RayDownLeft, RayDownRight, Arc, DownFromPen } kind;
    // Down: x, from y, to y. Right: y, from x, to x. Left: y, from x (right), to x (left).
    // Rays: theta, x, y, end y. Arc: dir, from angle, to angle, cx, cy, r.
    // DownFromPen: length (a stem from the pen's point straight down).
    double v[6];
};

using S = Stroke;
const S::Kind Dn = S::Down, Rt = S::Right, Lf = S::Left, RU = S::RayUp, RDL = S::RayDownLeft, RDR = S::RayDownRight,
              Arc = S::Arc, DnPen = S::DownFromPen;

// One row per tile the dispatch draws: index goes into GlyphRec Index and alt into AltFlag. Only
// tiles 1, 3, 4 and 9 have a second row with alt 1.
struct Tile {
    int16_t index;
    int16_t alt;
    double x0; // the digit's origin on its own tile; 0 for the signs (absolute values)
    // Strokes are listed in drawing order, since ExpectPoints compares the plotted points position
    // by position.
    std::vector<Stroke> strokes;
};

// y of the digits is relative to y0 = 325.
const std::vector<Tile> Tiles = {
    {1, 0, 237.5, {{RU, {45, -37.5, 22.5, 0}}, {Dn, {-12.5, 0, 150}}, {Rt, {150, -37.5, 12.5}}}},
    {1, 1, 237.5, {{Dn, {-12.5, 0, 150}}}},
    {2, 0, 375, {{Arc, {-1, 180, -45, 85.5, 42, 42}}, {RDL, {45, PenX, PenY, 150}}, {Rt, {150, 37.5, 127.5}}}},
    {3, 0, 625, {{Arc, {-1, 135, -90, 85.5, 37.5, 37.5}}, {Arc, {-1, 90, -135, 85.5, 112.5, 37.5}}}},
    {3, 1, 625, {{Rt, {0, 37.5, 127.5}}, {RDL, {43, 127.5, 0, 44.25}}, {Arc, {-1, 90, -135, 85.5, 97.5, 54}}}},
    {4, 0, 925, {{RDL, {43, 70.833333, 0, 75}}, {Rt, {75, 0, 125}}, {Dn, {70.833333, 0, 150}}}},
    {4, 1, 925, {{Dn, {0, 0, 75}}, {Rt, {75, 0, 125}}, {Dn, {70.833333, 0, 150}}}},
    {5, 0, 137.5, {{Lf, {0, 127.5, 37.5}}, {Dn, {37.5, 0, 69.75}}, {Arc, {-1, 150, -140, 85.5, 97.5, 54}}}},
    {6, 0, 512.5,
     {{Arc, {1, 30, 150, 2, 49.5, 49.5}}, {Arc, {1, 150, 205, 43.25, 77.25, 99}}, {Arc, {1, 200, 560, 0, 99.75, 49.5}}}},
    {7, 0, 675, {{Rt, {0, 0, 105}}, {RDL, {35, 107.25, 0, 150}}}},
    {8, 0, 975,
     {{Arc, {1, 90, 270, 0, 37.5, 37.5}}, {Arc, {-1, 90, -270, 0, 112.5, 37.5}}, {Arc, {1, 270, 450, 0, 37.5, 37.5}}}},
    {9, 0, 217.5, {{Arc, {1, 0, 360, 0, 39, 39}}, {DnPen, {112.5}}}},
    {9, 1, 217.5, {{Arc, {1, 0, 360, 0, 39, 39}}, {DnPen, {70.2}}, {Arc, {-1, 0, -135, 0, 109.2, 39}}}},
    {10, 0, 475,
     {{Arc, {1, 90, 120, 0, 48.135, 46.5}},
      {Arc, {1, 125, 235, 25, 75, 82.5}},
      {Arc, {1, 240, 300, 0, 101.25, 46.5}},
      {Arc, {1, 305, 415, -25, 75, 82.5}},
      {Arc, {1, 60, 90, 0, 48.135, 46.5}}}},
    {11, 0, 0, {{Rt, {400, 662.5, 787.5}}, {Dn, {725, 343.75, 456.25}}}},
    {12, 0, 0, {{Rt, {400, 925, 1025}}}},
    {13, 0, 0,
     {{RDR, {45, 170, 343.75, 456.25}},
      {RDL, {45, 280, 343.75, 456.25}},
      {RDR, {60, 420, 370, 430}},
      {RDL, {60, 530, 370, 430}},
      {Dn, {475, 343.75, 456.25}}}},
    {14, 0, 0,
     {{Rt, {400, 675, 775}},
      {Arc, {1, 90, 450, 725, 362.5, 6}},
      {Arc, {1, 90, 450, 725, 437.5, 6}},
      {RDL, {35, 1005, 349, 451}}}},
    {15, 0, 0,
     {{RDL, {45, 267.5, 347.5, 452.5}}, {Arc, {1, 90, 450, 182.5, 362.5, 18}}, {Arc, {1, 90, 450, 257.5, 437.5, 18}}}},
    {16, 0, 0, {{Rt, {370, 412.5, 537.5}}, {Rt, {430, 412.5, 537.5}}}},
    {17, 0, 0, {{Arc, {-1, 180, -90, 725, 362.5, 36}}, {Dn, {725, 400, 445}}, {Arc, {-1, 180, -180, 725, 467.5, 3.6}}}},
};

struct Point {
    double x, y;
};

// Uses the truncated 3.14159, about 2.65e-6 below pi. Compared with an exact pi, a point on tile
// 10's 82.5-radius arc at 415 degrees moves by roughly 5e-4, inside the 1e-3 tolerance of
// ExpectPoints.
double rad(double degrees) { return degrees * 3.14159 / 180; }

// Turns a tile's strokes into points: counted loops over an accumulating
// counter, the pen's points as the strokes leave them.
std::vector<Point> Expected(const Tile& t, double x0, double step)
{
    // Indices 1 to 10 are the digits, whose y values are offsets from 325. Signs from 11 up hold
    // absolute y, so y0 is 0 for them and callers pass x0 as 0.
    const bool digit = t.index <= 10;
    const double y0 = digit ? 325 : 0;
    // The pen starts at (0, 0) and only arcs and down-left rays move it. The PenX/PenY sentinels
    // and DownFromPen read it, so such a stroke must come after one that sets it: tile 2's ray
    // follows its arc, and tile 9's stem follows its circle.
    double penX = 0, penY = 0;
    // The sentinel is matched exactly, and any other value is offset: tile 1's stem at x -12.5
    // with x0 237.5 lands on x 225.
    auto X = [&](double v) { return v == PenX ? penX : x0 + v; };
    auto Y = [&](double v) { return v == PenY ? penY : y0 + v; };
    std::vector<Point> out;
    for (const Stroke& s : t.strokes) {
        const double* v = s.v;
        switch (s.kind) {
        case S::Down:
            // The end is inclusive and the counter is a running sum. At step 1, tile 1's stem from
            // 325 to 475 gives 151 points. At step 0.01, rounding in the sum may decide whether
            // the end point itself is reached, so the count cannot simply be taken as (to - from)
            // / step.
            for (double y = Y(v[1]); y <= Y(v[2]); y += step)
                out.push_back({X(v[0]), y});
            break;
        case S::DownFromPen: {
            // The stem starts at the pen's point, not at x0/y0. Tile 9's circle ends at angle 360,
            // about (256.5, 364), so at step 1 the stem runs from there down to y 476.5.
            const double x = penX, from = penY, to = penY + v[0];
            for (double y = from; y <= to; y += step)
                out.push_back({x, y});
            break;
        }
        case S::Right:
            for (double x = X(v[1]); x <= X(v[2]); x += step)
                out.push_back({x, Y(v[0])});
            break;
        case S::Left:
            // Left counts down, so its points come right to left: tile 5's top bar at x0 137.5
            // runs from x 265 to 175.
            for (double x = X(v[1]); x >= X(v[2]); x -= step)
                out.push_back({x, Y(v[0])});
            break;
        case S::RayUp:
        case S::RayDownLeft:
        case S::RayDownRight: {
            // Theta is measured from the vertical: sine gives the x step and cosine the y step. x
            // is negated for down-left rays and y for up rays, so tile 1's 45-degree up ray moves
            // about +0.707 in x and -0.707 in y per unit.
            const double sx = std::sin(rad(v[0])) * (s.kind == S::RayDownLeft ? -1 : 1);
            const double cy = std::cos(rad(v[0])) * (s.kind == S::RayUp ? -1 : 1);
            const double sxStart = X(v[1]), syStart = Y(v[2]), end = Y(v[3]);
            // The loop limit is Y(end) for down-left rays, which for a digit includes the 325
            // offset (tile 2: 475), and 300 for the other rays. In each case the y test below can
            // end the loop first.
            const double bound = s.kind == S::RayDownLeft ? end : 300;
            // i starts at 1, so the ray's start point itself is never plotted.
            for (double i = 1; i <= bound; i += step) {
                const double px = sxStart + sx * i, py = syStart + cy * i;
                out.push_back({px, py});
                // The pen follows a down-left ray only while the point is at most 100 below the
                // ray's start, and it keeps the last such point.
                if (s.kind == S::RayDownLeft && py <= syStart + 100) {
                    penX = px;
                    penY = py;
                }
                // The point that reaches or passes the end is plotted before the stop. Tile 1's up
                // ray starts at (200, 347.5) with end 325; at step 1 it stops at i = 32 with y
                // about 324.87, giving 32 points.
                if (s.kind == S::RayUp ? py <= end : py >= end)
                    break;
            }
            break;
        }
        case S::Arc: {
            // v[0] is +1 or -1 and sets the sign of the angle step, so tile 2's arc runs clockwise
            // from 180 down to -45. y subtracts the sine because screen y grows downward.
            const double inc = v[0] * step, cx = X(v[3]), cyc = Y(v[4]);
            // Because these start at 0, an arc whose loop never runs leaves the pen at (0, 0).
            double px = 0, py = 0;
            for (double a = v[1]; inc > 0 ? a <= v[2] : a >= v[2]; a += inc) {
                px = cx + v[5] * std::cos(rad(a));
                py = cyc - v[5] * std::sin(rad(a));
                out.push_back({px, py});
            }
            // The pen keeps the arc's last point for the next stroke, such as tile 2's ray, which
            // starts at PenX/PenY.
            penX = px;
            penY = py;
            break;
        }
        }
    }
    return out;
}

std::string Name(const Tile& t) { return "tile " + std::to_string(t.index) + (t.alt ? " (alternative)" : ""); }

void ExpectPoints(const std::vector<Point>& want, const zibtest::PenRecorder& got, const std::string& what)
{
    // ASSERT returns from this helper only, so a count mismatch skips the point check for this
    // tile but the caller's loop goes on.
    ASSERT_EQ(got.points.size(), want.size()) << what;
    for (size_t k = 0; k < want.size(); ++k) {
        const auto& p = got.points[k];
        // Each coordinate may differ by 1e-3, which leaves room for rounding in the accumulated
        // counters. Only the first mismatch is reported, so one bad stroke does not flood the
        // output.
        if (std::fabs(p.first - want[k].x) > 1e-3 || std::fabs(p.second - want[k].y) > 1e-3) {
            ADD_FAILURE() << what << ": point " << k << " is (" << p.first << ", " << p.second
                          << "); the strokes give (" << want[k].x << ", " << want[k].y << ")";
            return;
        }
    }
}

// One click's record as the board fills it.
GlyphRec Record(int16_t index, int16_t alt)
{
    // FillLetterArea sets up the record's drawing area first; Index and AltFlag then choose the
    // tile and its alternative.
    GlyphRec g;
    FillLetterArea(g);
    g.Index = index;
    g.AltFlag = alt;
    return g;
}

// A fresh RecordingPen per tile keeps each tile's points separate. The ASSERT on the dispatch's
// result ends the whole run at the first tile it refuses.
void CheckTiles(double step)
{
    for (const Tile& t : Tiles) {
        zibtest::RecordingPen pen(step);
        GlyphRec g = Record(t.index, t.alt);
        ASSERT_TRUE(MatDrawTile(pen.pen, g, false)) << Name(t);
        ExpectPoints(Expected(t, t.x0, step), pen.rec, Name(t) + " at step " + std::to_string(step));
    }
}

// Finds a tile's alt 0 row. Every index from 1 to 17 has one, so the throw is reached only for
// other indices.
const Tile& PlainTile(int16_t index)
{
    for (const Tile& t : Tiles)
        if (t.index == index && t.alt == 0)
            return t;
    throw std::logic_error("no tile");
}

} // namespace

// Step 1 gives whole-unit spacing, e.g. 101 points for tile 12's minus from x 925 to 1025.
TEST(DigitStrokes, EveryTileAndAlternativePlotsItsStrokesAtSpeedSix) { CheckTiles(1); }

// Step 0.01 gives about a hundred times the points and exercises the rounding of the accumulated
// counters.
TEST(DigitStrokes, EveryTileAndAlternativePlotsItsStrokesAtTheDesignStep) { CheckTiles(0.01); }

TEST(DigitStrokes, OnlyOneThreeFourAndNineHaveAlternatives)
{
    // The other tiles draw the same with AltFlag 1.
    for (int16_t index : {2, 5, 6, 7, 8, 10, 11, 17}) {
        zibtest::RecordingPen pen(1);
        GlyphRec g = Record(index, 1);
        MatDrawTile(pen.pen, g, false);
        // PlainTile gives the alt 0 row, so a different drawing under AltFlag 1 for any of these
        // indices fails the comparison.
        ExpectPoints(Expected(PlainTile(index), PlainTile(index).x0, 1), pen.rec, "tile " + std::to_string(index));
    }
}

TEST(DigitStrokes, ADigitOfAWholeNumberStandsInItsPositionsColumn)
{
    // x0 = ColX(p - 1) + the digit's offset; the 7's offset is taken on its
    // narrower width (0.3 x 105).
    const double colX[] = {100, 350, 600, 850, 1100};
    // Offsets are indexed by tile, with slot 0 set to 0 since indices start at 1. Tile 1 at
    // position 2 gets x0 = 350 + 137.5 = 487.5, and the 7's 31.5 is 0.3 × 105.
    const double offset[] = {0, 137.5, 25, 25, 75, 37.5, 162.5, 31.5, 125, 117.5, 125};
    for (int16_t index = 1; index <= 10; ++index)
        for (int16_t p = 1; p <= 4; ++p) {
            zibtest::RecordingPen pen(1);
            GlyphRec g = Record(index, 0);
            // Position p takes colX[p - 1]; positions 1 to 4 are tried here.
            ASSERT_TRUE(MatDrawNumberDigit(pen.pen, g, p));
            ExpectPoints(Expected(PlainTile(index), colX[p - 1] + offset[index], 1), pen.rec,
                         "digit tile " + std::to_string(index) + " at position " + std::to_string(p));
        }
}

TEST(DigitStrokes, TheDigitsOfOneThousandAndASevenInANumber)
{
    const struct {
        int16_t index, position;
        double x0;
    } cases[] = {{1, 1, 237.5}, {10, 2, 475}, {10, 3, 725}, {10, 4, 975}, {7, 1, 131.5}, {7, 3, 631.5}};
    for (const auto& c : cases) {
        GlyphRec g = Record(c.index, 0);
        zibtest::RecordingPen pen(1);
        MatDrawNumberDigit(pen.pen, g, c.position);
        // WorkX[0] keeps the origin the digit was drawn at: the zero (tile 10) at position 2 is
        // 350 + 125 = 475, and the 7 at position 3 is 600 + 31.5 = 631.5.
        EXPECT_DOUBLE_EQ(g.WorkX[0], c.x0) << "tile " << c.index << " at position " << c.position;
    }
}

TEST(DigitStrokes, APositionOutsideTheColumnsDrawsNothing)
{
    // 0 and -1 lie before the first column and 6 lies past the five in colX. Each must throw
    // RuntimeError before any point is plotted.
    for (int16_t p : {0, 6, -1}) {
        zibtest::RecordingPen pen(1);
        GlyphRec g = Record(3, 0);
        EXPECT_THROW(MatDrawNumberDigit(pen.pen, g, p), RuntimeError) << p;
        EXPECT_TRUE(pen.rec.points.empty()) << p;
    }
}

TEST(DigitStrokes, AnIndexWithoutASymbolDrawsNothing)
{
    // 0, 18 and -1 fall outside tiles 1 to 17, so the dispatch returns false and plots nothing.
    for (int16_t index : {0, 18, -1}) {
        zibtest::RecordingPen pen(1);
        GlyphRec g = Record(index, 0);
        EXPECT_FALSE(MatDrawTile(pen.pen, g, false)) << index;
        EXPECT_TRUE(pen.rec.points.empty()) << index;
    }
}
