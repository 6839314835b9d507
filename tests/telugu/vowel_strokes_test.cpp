// Each tile of the Telugu vowels board plots exactly the points of its
// strokes. The strokes are written out below, one line per stroke, with the
// centres, radii, angles and end points of the letters' stroke table, drawn
// through a second pen, and compared point by point, in order, with what the
// tile's dispatch plots.

#include "board/letter_area.h"
#include "telugu/vowel_sign_strokes.h"
#include "telugu/vowel_strokes.h"
#include "telugu/vowel_tiles.h"
#include "tests/common/penrecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace zib;
using zibtest::RecordingPen;

namespace {

// The grid lines and the letter size.
constexpr double X0 = 100, X1 = 350, X2 = 600, X3 = 850;
// The rows are 75 apart, so Y0 to Y3 are 250, 325, 400 and 475, while the columns are 250 apart; a
// tile's strokes are placed from its column's left line X0 to X3.
constexpr double Y0 = 250, Y1 = 325, Y2 = 400, Y3 = 475;
// Letter size, equal to the row spacing; the quarter-size loops below use s / 4 = 18.75 and s / 8
// = 9.375.
constexpr double s = 75;

// Strokes as the table writes them: lines from their first x (or y) to
// their last, arcs with their direction (+1 ccw, -1 cw), angles, centre and
// radius. P is the end of the arc before.
struct Strokes {
    // The only member; Px and Py read the globals PenLastX and PenLastY, which the last drawing
    // call leaves, so any stroke built from Px or Py depends on the stroke before it.
    Primitives& p;
    void arc(int16_t dir, double a0, double a1, double cx, double cy, double r)
    {
        const int16_t spare = 0;
        // The second argument is always given as zero here.
        p.DrawArc(dir, spare, a0, a1, cx, cy, r);
    }
    void right(double y, double from, double to) { p.DrawLineRight(from, y, to); }
    // The caller gives the line in drawing order, from the right x to the left x; DrawLineLeft
    // gets the left end first, so left(Y1 - 9, x + 18.75, x - 9.375) calls DrawLineLeft(x - 9.375,
    // Y1 - 9, x + 18.75).
    void left(double y, double from, double to) { p.DrawLineLeft(to, y, from); }
    void down(double x, double from, double to) { p.DrawLineDown(x, from, to); }
    // Both ray helpers pass 0 as the fourth argument and take the end value last.
    void rayDownRight(double theta, double x, double y, double e) { p.DrawRayDownRight(theta, x, y, 0, e); }
    void rayUp(double theta, double x, double y, double e) { p.DrawRayUp(theta, x, y, 0, e); }
    double Px() const { return PenLastX; }
    double Py() const { return PenLastY; }

    // Shared shapes.
    void a(double xa, double xb)
    {
        arc(+1, -180, 180, xa + 57, Y1 + 30, 30);
        arc(+1, -195, 3, xa + 125, Y2 - 28, 100);
        arc(+1, -2, 270, xb - 62, Y2 - 37, 37);
        // The closing line starts where the third arc ended and runs 110 to the left.
        left(Py(), Px(), Px() - 110);
    }
    void virama(double x)
    {
        left(Y1 - 9, x + 18.75, x - 9.375);
        arc(-1, 270, 90, x - 9.375, Y1 - 28.75, 18.75);
        right(Py(), x - 9.375, x + 18.75);
        arc(-1, 270, 90, x - 9.375, Y1 - 66.375, 18.75);
        right(Py(), x - 9.375, x + 56.25);
    }
    void consonantHead(int16_t dir, double a0, double a1, double end)
    {
        // The first arc's direction and angles and the last arc's end angle vary: tile 33 passes
        // +1, 0 to 360, ending at 440; tile 34 passes -1, 270 to 0.
        arc(dir, a0, a1, X3 + 45, Y2 + 37.5, 37.5);
        arc(+1, 190, 346, X3 + 120, Y2 + 37.5, 37.5);
        arc(+1, 332, end, X3 + 78, 404, 89.25);
    }
    void u(double x)
    {
        // One arc of radius 100 and two of radius 50, their centres 100 apart on Y2 + 25.
        arc(+1, 30, 185, x + 120, Y2 + 25, 100);
        arc(+1, 180, 360, x + 70, Y2 + 25, 50);
        arc(+1, 180, 370, x + 170, Y2 + 25, 50);
    }
    void vocalicR(double x)
    {
        arc(-1, 180, -90, x + 62.5, Y1 + 37.5, 37.5);
        arc(+1, 90, 360, x + 62.5, Y2 + 37.5, 37.5);
        // Three bowl and stem pairs, each 75 (s) right of the one before; for tile 7 at X0 the
        // bowl centres are 237.5, 312.5 and 387.5.
        for (int k = 0; k < 3; ++k) {
            arc(+1, 190, 346, x + 137.5 + 75 * k, Y2 + 37.5, 37.5);
            arc(+1, 335, 402, x + 72.5 + 75 * k, Y2, 112.5);
        }
    }
    void e(double x)
    {
        arc(+1, 0, 360, x + 77.5, Y2 + 37.5, 37.5);
        // The e reuses the sign's bowl and stem with the stem centred on row 2.
        signU(x, Y1, Y2);
    }
    // The e's bowl and stem below row line y (stem from yAbove).
    void signU(double x, double yAbove, double y)
    {
        arc(+1, 190, 346, x + 152.5, y + 37.5, 37.5);
        arc(+1, 335, 360, x + 87.5, y, 112.5);
        // With s = 75 the centre x is x + 150.5 - 25.42, about x + 125.08; its y is yAbove + 75,
        // so 400 for tile 19 and 475 for tile 21.
        arc(+1, 360, 450, x + 150.5 - s / 2.95, yAbove + 75, 75);
    }
    void o(double x)
    {
        arc(-1, 180, -90, x + 62.5, Y1 + 37.5, 37.5);
        arc(+1, 90, 360, x + 62.5, Y2 + 37.5, 37.5);
        arc(+1, 190, 380, x + 137.5, Y2 + 37.5, 37.5);
    }
    void vocalicL(double x)
    {
        arc(-1, 180, 0, x + 62.5, Y1 + 37.5, 37.5);
        arc(-1, 180, -90, x + 137.5, Y1 + 37.5, 37.5);
        arc(+1, 90, 360, x + 137.5, Y2 + 37.5, 37.5);
    }
    void signVocalicL(double x)
    {
        arc(-1, 180, 0, x + 43.75, Y3 + 18.75, 18.75);
        arc(-1, 180, -90, x + 81.25, Y3 + 18.75, 18.75);
        arc(+1, 90, 360, x + 81.25, Y3 + 56.25, 18.75);
    }
    void signE(double x)
    {
        right(Y1 - 9, x + 90.625, x + 118.75);
        arc(+1, -90, 90, x + 118.75, Y1 - 28.75, 18.75);
        left(Y1 - 47.625, x + 118.75, x + 48.4375);
    }
    void signO(double x)
    {
        // r = 75 / 1.9, about 39.47, so the first two centres sit near x + 77.47 and x + 156.42,
        // 2r apart, and the third radius 0.58r is about 22.89.
        const double r = s / 1.9;
        arc(-1, 190, 0, x + 40 + r - 2, Y1 - r / 2 + 5, r);
        arc(-1, 170, 80, x + 40 + 3 * r - 2, Y1 - r / 2 + 5, r);
        arc(-1, 90, -270, x + 167.5, Y1 - 3 * (0.58 * r) + 38, 0.58 * r);
    }
    // The au sign about x on row line 1 at a quarter size.
    void au(double x)
    {
        right(Y1 - 9, x - 18.75, x + 18.75);
        arc(+1, -90, 90, x + 18.75, Y1 - 27.75, 18.75);
        right(Y1 - 46.5, x - 18.75, x + 84.375);
        arc(-1, 90, -270, x + 84.375, Y1 - 27.75, 18.75);
    }
    void aaTail(double x, double y, double r)
    {
        // The line is 4.5r long: with r = 18.75 it runs 84.375, so tile 16 goes from 425 to
        // 509.375, and the loop below hangs from that end.
        right(y, x, x + 4.5 * r);
        arc(-1, 90, -270, x + 4.5 * r, y + r, r);
    }
};

using Tile = std::function<void(Strokes&)>;

// The hook of the ii sign: 0.8R x 0.7 with R = 52.5.
const double IIHook = 0.8 * 52.5 * 0.7;

// Keyed by tile index. The strokes are listed in the order the dispatch plots them, because the
// comparison checks each point in order.
const std::map<int, Tile> Tiles = {
    {1, [](Strokes& w) { w.a(X0, X1); }},
    {2,
     [](Strokes& w) {
         w.arc(+1, -180, 180, X1 + 57, Y1 + 30, 30);
         w.arc(+1, -195, -45, X1 + 130, Y2 - 28, 105);
         w.arc(+1, -60, 90, X2 - 60, Y2 + 25, 25);
         w.arc(-1, 270, -90, X2 - 62.5, Y2 - 37.5, 37.5);
         w.left(w.Py(), w.Px(), w.Px() - 110);
     }},
    {3,
     [](Strokes& w) {
         w.arc(-1, 200, 0, X2 + 75, Y1 + 50, 50);
         w.arc(-1, 180, -10, X2 + 175, Y1 + 50, 50);
         w.arc(-1, -5, -130, X2 + 125, Y2 - 25, 100);
         w.arc(-1, -120, -255, X2 + 70, Y2 + 33, 20);
         w.arc(-1, -240, -345, X2 + 115, Y3 + 25, 100);
     }},
    {4,
     [](Strokes& w) {
         // 90 to 450 is a full turn that starts and ends at 90.
         w.arc(+1, 90, 450, X3 + 110, Y2, 75);
         w.rayDownRight(50, X3 + 75, Y1 - 37.5, Y1);
         w.rayUp(50, X3 + 110, Y1, Y1 - 50);
         w.right(Y2, X3 + 20, X3 + 230);
         w.arc(-1, 90, -270, X3 + 230, Y2 + 30, 30);
         w.arc(+1, -90, 180, X3 + 230, Y2 - 30, 30);
     }},
    {5,
     [](Strokes& w) {
         w.u(X0);
         w.down(X0 + 120, Y1 - 37.5, Y1);
         w.right(Y2, X0 + 10, X1 - 10);
     }},
    {6,
     [](Strokes& w) {
         w.u(X1);
         w.down(X1 + 97.5, Y1 - 37.5, Y1);
         w.down(X1 + 142.5, Y1 - 37.5, Y1);
         w.right(Y2, X1 + 10, X2 + 20);
         w.arc(-1, 90, -270, X2 + 20, Y2 + 30, 30);
         w.arc(+1, -90, 180, X2 + 20, Y2 - 30, 30);
     }},
    {7, [](Strokes& w) { w.vocalicR(X0); }},
    {8,
     [](Strokes& w) {
         w.vocalicR(X2);
         // The tail's end is figured as P.x + 75 + 37.5.
         const double end = w.Px() + 75 + 37.5;
         w.right(Y1, w.Px(), end);
         w.arc(-1, 90, -270, end, Y1 + 37.5, 37.5);
     }},
    {9, [](Strokes& w) { w.e(X0); }},
    {10,
     [](Strokes& w) {
         w.e(X1);
         w.arc(-1, 180, 90, X1 + 125, Y0 + 75, 37.5);
     }},
    {11,
     [](Strokes& w) {
         const double r = s / 1.9;
         w.arc(-1, 200, 0, X2 + 40 + r - 2, Y1 + r, r);
         w.arc(-1, 170, 16, X2 + 40 + 3 * r - 2, Y1 + r, r);
         w.arc(-1, 380, 355, X2 + 150.5 - s / 2.95, Y1 + 55, 75);
         w.arc(-1, 365, 335, X2 + 87.5, Y2, 112.5);
         // These two arcs are the e's bowl and circle with the same centres and radii, walked
         // backwards as clockwise arcs.
         w.arc(-1, 346, 190, X2 + 152.5, Y2 + 37.5, 37.5);
         w.arc(-1, 360, 0, X2 + 77.5, Y2 + 37.5, 37.5);
     }},
    {12, [](Strokes& w) { w.o(X0); }},
    {13,
     [](Strokes& w) {
         w.o(X1);
         w.arc(-1, 180, 0, X1 + 100, Y0 + 67.5, 37.5);
     }},
    {14,
     [](Strokes& w) {
         w.o(X2);
         w.au(X2 + 62.5);
     }},
    {15,
     [](Strokes& w) {
         w.rayDownRight(45, X0 + 106.25, Y1 - 28.75, Y1 - 10);
         // RayEndX is where the first ray stopped, so the second ray starts at its end.
         w.rayUp(45, RayEndX, Y1 - 10, Y1 - 47.5);
     }},
    {16, [](Strokes& w) { w.aaTail(X1 + 75, Y1 - 10, 18.75); }},
    {17,
     [](Strokes& w) {
         w.arc(+1, 255, 450, X0 + 125, Y1 - 62.5, 52.5);
         w.arc(+1, 90, 450, X0 + 125, Y1 - 73, 42);
         // The second letter reuses the first's radii, 52.5 and 42, in the next cell.
         w.arc(+1, 60, 120, X1 + 136.55, Y1 + 50.875, 52.5);
         w.arc(+1, 110, 450, X1 + 125, Y1 + 45.1, 42);
     }},
    {18,
     [](Strokes& w) {
         w.arc(+1, 255, 450, X0 + 125, Y1 - 62.5, 52.5);
         w.arc(+1, 90, 450, X0 + 125, Y1 - 73, 42);
         // IIHook works out to 0.8 * 52.5 * 0.7 = 29.4.
         w.arc(-1, 270, 0, X0 + 125, Y1 - 143.1, IIHook);
         w.arc(+1, 60, 120, X1 + 136.55, Y1 + 50.875, 52.5);
         w.arc(+1, 110, 450, X1 + 125, Y1 + 45.1, 42);
         w.arc(-1, 270, 0, X1 + 125, Y1 - 26, IIHook);
     }},
    {19, [](Strokes& w) { w.signU(X0, Y1, Y2); }},
    {20,
     [](Strokes& w) {
         w.signU(X1, Y1, Y2);
         w.aaTail(X1 + 125, Y0 + 75, 37.5);
     }},
    {21,
     [](Strokes& w) {
         // 180 to 540 is a full circle begun at 180.
         w.arc(+1, 180, 540, X0 + 133.75, Y3 + 37.5, 18.75);
         w.signU(X0, Y2, Y3);
     }},
    {22,
     [](Strokes& w) {
         w.arc(+1, 180, 540, X1 + 133.75, Y3 + 37.5, 18.75);
         w.signU(X1, Y2, Y3);
         w.aaTail(X1 + 125, Y1 + 75, 37.5);
     }},
    {23, [](Strokes& w) { w.signE(X0); }},
    {24,
     [](Strokes& w) {
         w.signE(X1);
         w.arc(-1, 270, 0, X1 + 118.75, Y1 - 66.25, 18.75);
     }},
    {25,
     [](Strokes& w) {
         w.signE(X2);
         w.arc(+1, 270, 630, X2 + 67.1875, Y1 + 178.125, 18.75);
         w.right(Y1 + 196.875, X2 + 67.1875, X2 + 137.5);
     }},
    {26, [](Strokes& w) { w.signO(X0); }},
    {27,
     [](Strokes& w) {
         w.signO(X1);
         w.arc(-1, 270, 0, X1 + 162.5, Y0 + 6.875, 13.125);
     }},
    {28, [](Strokes& w) { w.au(X2 + 100); }},
    {29, [](Strokes& w) { w.signVocalicL(X0); }},
    {30,
     [](Strokes& w) {
         w.signVocalicL(X1);
         const double end = w.Px() + 28.125;
         w.right(Y3 + 56.25, w.Px(), end);
         w.arc(-1, 90, -270, end, Y3 + 65.625, 9.375);
     }},
    {31, [](Strokes& w) { w.vocalicL(X0); }},
    {32,
     [](Strokes& w) {
         w.vocalicL(X1);
         const double end = w.Px() + 60;
         w.right(Y2 + 37.5, w.Px(), end);
         w.arc(-1, 90, -270, end, Y2 + 56.25, 18.75);
     }},
    {33,
     [](Strokes& w) {
         w.a(X0, X1);
         w.arc(+1, 90, 450, X1 + 110, Y2, 75);
         w.a(X2, X3);
         w.consonantHead(+1, 0, 360, 440);
         w.virama(X3 + 70.5);
         w.arc(+1, 190, 346, X3 + 195, Y2 + 37.5, 37.5);
         w.arc(+1, 335, 402, X3 + 130, Y2, 112.5);
         // The virama is drawn a second time at X3 + 70.5; both passes are listed because every
         // plotted point is compared.
         w.virama(X3 + 70.5);
     }},
    {34,
     [](Strokes& w) {
         w.a(X0, X1);
         w.arc(+1, 90, 270, X1 + 110, Y2, 75);
         w.a(X2, X3);
         w.consonantHead(-1, 270, 0, 440);
         w.virama(X3 + 70.5);
         w.virama(X3 + 70.5);
     }},
    {35,
     [](Strokes& w) {
         w.a(X0, X1);
         w.arc(+1, 90, 450, X1 + 125, Y2 - 37.5, 18.75);
         w.arc(+1, 90, 450, X1 + 125, Y2 + 37.5, 18.75);
         w.a(X2, X3);
         w.consonantHead(+1, 0, 360, 435);
         // The tail starts where the head's last arc ended, so it must come straight after
         // consonantHead.
         w.aaTail(w.Px(), Y1 - 10, 18.75);
         w.virama(X3 + 51.75);
     }},
    {36, [](Strokes& w) { w.virama(X0 + 100); }},
};

using Points = std::vector<std::pair<float, float>>;

// What a click on the tile plots at the step.
Points click(int16_t index, double step)
{
    RecordingPen got(step);
    GlyphRec g;
    // Only Index is set here; FillLetterArea fills in the rest of the record before the tile is
    // dispatched.
    g.Index = index;
    FillLetterArea(g);
    // A false return fails the test for this tile, but the points plotted so far are still
    // returned and compared.
    EXPECT_TRUE(TelVowDrawTile(got.pen, g)) << "tile " << index;
    return got.rec.points;
}

Points want(const Tile& tile, double step)
{
    RecordingPen pen(step);
    // A separate pen with the same step, so both plots are sampled alike and can be matched point
    // for point.
    Strokes w{pen.pen};
    tile(w);
    return pen.rec.points;
}

// The first point where two plots part, or "" when they are the same.
std::string firstDifference(const Points& got, const Points& want)
{
    // Points are compared exactly as float pairs up to the shorter length, so a differing point is
    // reported before a difference in count.
    for (size_t k = 0; k < std::min(got.size(), want.size()); ++k)
        if (got[k] != want[k])
            return "point " + std::to_string(k) + " is (" + std::to_string(got[k].first) + ", " +
                   std::to_string(got[k].second) + "), the strokes give (" + std::to_string(want[k].first) + ", " +
                   std::to_string(want[k].second) + ")";
    if (got.size() != want.size())
        return std::to_string(got.size()) + " points, the strokes give " + std::to_string(want.size());
    // The empty string is what the test expects for a match.
    return "";
}

} // namespace

TEST(TeluguVowelTiles, EveryTilePlotsItsStrokesAtSpeedSixAndAtTheDesignStep)
{
    // Guards against a tile missing from the table; adding a tile means changing this count.
    ASSERT_EQ(Tiles.size(), 36u);
    // Each tile is checked at a step of 1.0 and again at 0.01, and a failure names both the tile
    // and the step.
    for (double step : {1.0, 0.01})
        for (const auto& [index, tile] : Tiles)
            EXPECT_EQ(firstDifference(click(static_cast<int16_t>(index), step), want(tile, step)), "")
                << "tile " << index << " at step " << step;
}
