// Each Telugu consonant of the first and third tile rows (and the tiles drawn
// by the dispatch alone, and the glyphs later tiles borrow) plots exactly the
// points of its strokes: they are written out below with the values
// they give for that tile, turned into points by the model and compared with
// what the tile's dispatch plots, point by point, at speed 6 and at the
// design step.

#include "board/letter_area.h"
#include "telugu/consonant_pieces.h"
#include "telugu/consonant_strokes.h"
#include "telugu/consonant_tiles.h"
#include "tests/common/penrecorder.h"
#include "tests/telugu/consonant_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace zib;
using namespace telcon;

namespace {

// One expected tile: the strokes the model turns into points, plus an optional routine that plots
// in place of TelConDrawTile; CheckTiles uses the dispatch whenever draw is left empty.
struct Case {
    int tile;
    // Px/Py references count strokes from 1 over this whole list, so a stroke may only refer to
    // one that comes before it in the same list.
    std::vector<Stroke> strokes;
    // Draws the letter in place of the tile's dispatch (a glyph of a tile
    // whose other glyph is not among these cases).
    std::function<void(Primitives&, GlyphRec&)> draw = nullptr;
};

// Tile 15's glyphs: the first, second and third from x0 = 115, 365, 615.
std::vector<Stroke> Glyph15(double dx, int mode, bool stem, int first)
{
    // The three arcs shift with dx, so each glyph's copy sits 250 to the right of the one before;
    // their y values and radii stay the same for all three glyphs.
    std::vector<Stroke> out = {A(1, 50, 185, 213.75 + dx, 425.725, 98.75),
                               A(1, 180, 355, 164.375 + dx, 425.725, 49.375),
                               A(1, 185, 390, 263.125 + dx, 425.725, 49.375)};
    // Mode 1 adds no arc; mode 2 adds a 135-degree arc from 45 to 180, and mode 3 a full turn from
    // 45 to 405 (361 points at step 1), both at centres that do not move with dx.
    if (mode == 2)
        out.push_back(A(1, 45, 180, 535.34375, 415.85, 24.6875));
    if (mode == 3)
        out.push_back(A(1, 45, 405, 785.34375, 415.85, 24.6875));
    // The tick comes after the glyph's arcs, so it is the glyph's fourth stroke in mode 1 and its
    // fifth in modes 2 and 3; its down ray starts at x 253.25 + dx - 69.125 = 184.125 + dx.
    out.push_back(T(253.25 + dx, 322.0375, 69.125));
    // first is the 1-based index, in the joined list, of this glyph's first stroke, so Px(first +
    // 1) is the end of its second arc; tile 16 passes 1, 6 and 12 because the glyphs before have
    // five and then six strokes, giving strokes 2, 7 and 13.
    if (stem)
        out.push_back(D(Px(first + 1), Py(first + 1), Py(first + 1, 49.375)));
    return out;
}

// Concatenates stroke lists in order without renumbering, so Px/Py indices in a later part must
// already count every stroke of the parts before it.
std::vector<Stroke> Join(std::initializer_list<std::vector<Stroke>> parts)
{
    std::vector<Stroke> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The base curve from x0 = 100 + dx.
std::vector<Stroke> Base(double dx)
{
    // The first arc runs clockwise from 180 to -90 degrees and ends at (162.5 + dx, 362.5 + 37.5 =
    // 400), which is the angle-90 point of the second circle (437.5 - 37.5 = 400), where the next
    // arc begins.
    return {A(-1, 180, -90, 162.5 + dx, 362.5, 37.5), A(1, 90, 360, 162.5 + dx, 437.5, 37.5),
            A(1, 190, 380, 237.5 + dx, 437.5, 37.5)};
}

// Returns the table built on the first call; the static keeps the same cases for both step tests.
const std::vector<Case>& Cases()
{
    // A Tc value resolves to the corner x left by the most recent tick in the same list: tile 7's
    // loop starts from the corner of its stroke-5 tick, and tile 11 places its arcs 112.5, 47.5,
    // 187.5 and 122.5 from the corner of its stroke-2 tick.
    static const std::vector<Case> cases = {
        {1, {A(1, 0, 270, 225, 362.5, 37.5), A(-1, 90, -180, 225, 437.5, 37.5), T(250, 315, 45)}},
        {2,
         {A(-1, 95, -270, 393.75, 351.25, 24.375), A(-1, 110, -108, 408.75, 399.23125, 75),
          A(-1, 270, 120, 401.9375, 433.1875, 39.375), A(-1, 130, 0, 415.34375, 440.3375, 53.625),
          A(1, 210, 347, 512.84375, 420.95, 48.75), A(1, -20, 90, 490.278625, 403.73125, 75),
          D(Px(4), Py(4), 495)}},
        {3, {A(-1, 220, 95, 745, 413.5, 90), A(-1, 85, -40, 725, 413.5, 90), T(762.5, 315, 56.25)}},
        {4,
         {A(1, 0, 360, 895, 437.5, 37.5), A(1, 190, 346, 970, 437.5, 37.5), A(1, 332, 420, 928, 404, 89.25),
          A(1, 190, 346, 1045, 437.5, 37.5), A(1, 335, 402, 980, 400, 112.5), T(950, 315, 56.25),
          D(Px(1), Py(1), 495)}},
        {5, Join({Base(0), {D(235, 332.5, 357.5), Rt(357.5, 205, 265)}})},
        {6,
         {Rt(375, 120, 160), A(1, 100, 360, 170, 425, 50), A(1, 180, 370, 270, 425, 50), A(1, 0, 90, 220, 425, 100),
          T(245, 325, 52.5)}},
        {7,
         {Rt(375, 370, 410), A(1, 100, 360, 420, 425, 50), A(1, 180, 370, 520, 425, 50), A(1, 0, 90, 470, 425, 100),
          T(495, 325, 52.5), LoopL(Tc(), 250, 15)}},
        {8,
         {Rt(375, 620, 660), A(1, 100, 360, 670, 425, 50), A(1, 180, 370, 770, 425, 50), A(1, 0, 90, 720, 425, 100),
          T(745, 325, 52.5), D(721.25, 437.5, 497.5)}},
        {9, Join({Base(0), {A(1, 180, 440, 237.5, 362.5, 37.5)}})},
        {10, Join({Base(250), {A(1, 180, 440, 487.5, 362.5, 37.5), LoopL(447.5, 310, 15)}})},
        {11,
         {A(1, 90, 450, 700, 400, 75), T(725, 325, 52.5), A(1, 180, 346, Tc(112.5), 437.5, 37.5),
          A(1, 335, 402, Tc(47.5), 400, 112.5), A(1, 190, 346, Tc(187.5), 437.5, 37.5),
          A(1, 335, 402, Tc(122.5), 400, 112.5), D(Px(3), 452.5, 512.5)}},
        {12,
         {A(-1, 200, 0, 175, 375, 50), A(-1, 180, -10, 275, 375, 50), A(-1, -5, -130, 225, 375, 100),
          A(-1, -120, -255, 170, 433, 20), A(-1, -240, -345, 215, 500, 100), D(Px(1, 135), Py(1, 7.5), 400),
          Rt(400, Px(1, 105), Px(1, 165))}},
        {13,
         {A(1, 90, 450, 166.5, 350, 25), A(1, -220, -150, 225, 400, 102.5), A(1, 190, 360, 176.25, 428, 46.875),
          A(1, 190, 345, 270, 428, 46.875), A(1, -25, 45, 222, 400, 102.5), D(166.5, 295, 325)}},
        {14, {A(1, 90, 450, 475, 400, 75), T(500, 325, 52.5), A(1, 90, 450, 475, 400, 3.5)}},
        {15, Join({Glyph15(0, 1, false, 1), Glyph15(250, 2, false, 5), Glyph15(500, 3, false, 10)})},
        // Each stem hangs from the end of its own glyph's second arc (strokes 2, 7 and 13).
        {16, Join({Glyph15(0, 1, true, 1), Glyph15(250, 2, true, 6), Glyph15(500, 3, true, 12)})},
        {17,
         {A(-1, 300, 90, 162.5, 437.5, 37.5), A(-1, 270, 0, 162.5, 362.5, 37.5), A(-1, 180, 30, 237.5, 362.5, 37.5),
          A(-1, 30, -30, 170, 400, 115), A(-1, 330, -30, 237.5, 437.5, 37.5)}},
        {35,
         {A(1, 90, 450, 140, 389.5, 30), A(1, -175, 0, 200.3, 389.5, 90), A(1, 0, 450, 260, 389.5, 30),
          A(1, 270, 450, 260, 342.7, 18), Lf(324.7, 256, 201), T(230, 325, 52.5),
          A(1, 90, 450, 402.5, 380.05, 18), A(1, 90, 185, 402.5, 392.05, 30), A(1, -180, 0, 461.685, 392.05, 89),
          A(1, -5, 90, 521, 392.05, 30), A(1, 90, 450, 514.7, 381.25, 18), A(1, 270, 450, 514.7, 345.25, 18),
          Lf(327.25, 510.7, 455.7), T(485, 325, 52.5),
          A(1, 90, 450, 659.9, 385, 28.5), A(1, 190, 325, 735, 373.5, 105), A(1, -30, 70, 782.4, 405, 47.5),
          A(1, 60, 275, 784.9, 385, 28.5), A(1, -90, 120, 779.9, 370, 44), T(782.9, 331, 52.5)}},
        {36,
         {A(1, 90, 185, 470, 425, 100), A(1, 180, 360, 420, 425, 50), A(1, 180, 370, 520, 425, 50),
          A(1, 0, 90, 470, 425, 100), T(495, 325, 52.5), A(1, 0, 90, 470, 390, 3.5), D(471.25, 437.5, 497.5)}},
        {37,
         {A(1, 90, 185, 720, 425, 100), A(1, 180, 360, 670, 425, 50), A(1, 180, 370, 770, 425, 50),
          A(1, 0, 90, 720, 425, 100), T(745, 325, 52.5)}},
        {38,
         {A(1, 90, 185, 970, 425, 100), A(1, 180, 360, 920, 425, 50), A(1, 180, 370, 1020, 425, 50),
          A(1, 0, 90, 970, 425, 100), T(995, 325, 52.5), D(971.25, 437.5, 497.5)}},
        {39,
         {A(-1, 260, -10, 145, 437.5, 37.5), A(1, 190, 346, 220, 437.5, 37.5), A(1, 332, 440, 184, 408, 82.5),
          T(225, 325, 52.5), T(225, 325, 52.5)}},
        {40,
         {A(1, 0, 360, 145, 437.5, 37.5), A(1, 190, 346, 220, 437.5, 37.5), A(1, 332, 420, 178, 404, 89.25),
          T(200, 315, 56.25)}},
        {41,
         {A(1, 0, 360, 395, 437.5, 37.5), A(1, 190, 346, 470, 437.5, 37.5), A(1, 332, 420, 428, 404, 89.25),
          T(450, 315, 56.25), D(Px(1), Py(1), Py(1, 56.25))}},
        {42,
         {A(-1, 180, -90, 662.5, 362.5, 37.5), A(1, 90, 360, 662.5, 437.5, 37.5), A(1, 190, 346, 737.5, 437.5, 37.5),
          A(1, 332, 420, 695.5, 404, 89.25)}},
        {43,
         {A(-1, 180, -90, 912.5, 362.5, 37.5), A(1, 90, 360, 912.5, 437.5, 37.5), A(1, 190, 346, 987.5, 437.5, 37.5),
          A(1, 332, 420, 945.5, 404, 89.25), T(1017.5, 325, 56.25), D(Px(2), Py(2), 495)}},
        {44,
         {A(1, 0, 360, 145, 437.5, 37.5), A(1, 190, 346, 220, 437.5, 37.5), A(1, 332, 440, 184, 408, 82.5),
          T(225, 325, 52.5), T(225, 325, 52.5), A(1, 190, 346, 295, 437.5, 37.5), A(1, 332, 420, 253, 404, 89.25)}},
        {45,
         {A(1, -30, 330, 145, 400, 75), A(1, 190, 346, 246.25, 437.5, 37.5), A(1, 332, 440, 210.25, 408, 82.5),
          T(250, 325, 52.5), T(250, 325, 52.5), A(1, 190, 346, 321.25, 437.5, 37.5),
          A(1, 332, 420, 279.25, 404, 89.25)}},
        {46, {A(1, 90, 450, 475, 400, 75), T(500, 325, 52.5)}},
        {47, {A(1, 90, 450, 665, 361, 30), A(1, -190, 32, 730, 380, 96)}},
        {48,
         {A(1, 0, 360, 895, 437.5, 37.5), A(1, 190, 346, 970, 437.5, 37.5), A(1, 332, 440, 934, 408, 82.5),
          T(975, 325, 52.5), T(975, 325, 52.5)}},
        {49,
         {A(-1, 145, 25, 207, 435, 52.5), A(-1, 40, -270, 225, 437.5, 37.5), A(1, -90, 100, 225, 362.5, 37.5),
          T(245, 323, 52.5)}},
        {50,
         {A(1, 0, 360, 420, 437.5, 37.5), A(1, 190, 346, 495, 437.5, 37.5), A(1, 332, 420, 453, 404, 89.25),
          T(475, 315, 56.25), D(Px(2), 455, 495)}},
        {51,
         {A(-1, 260, -10, 670, 437.5, 37.5), A(1, 190, 346, 745, 437.5, 37.5), A(1, 332, 420, 703, 404, 89.25),
          T(725, 315, 56.25)}},
        {52, {LoopL(230, 523, 20)}},
        // The second glyph of tile 67, from the values the tile gives it.
        {67,
         {A(1, 140, 350, 424.25, 503.125, 22.5), A(1, 190, 400, 469.25, 503.125, 22.5),
          D(Px(2, 5), Py(2, 5), Py(2, 47.25))},
         [](Primitives& pen, GlyphRec& g) {
             // These are the origin and size that DispatchHandsEachLaterGlyphItsValues expects the
             // dispatch to give tile 67 ({67, 446.75, 493, 22.5}), so the glyph routine runs from
             // the same values without the first glyph's points.
             g.Size = 22.5;
             g.WorkX[0] = 446.75;
             g.WorkY[0] = 493;
             TelConGlyph67B(pen, g);
         }},
        {69,
         {A(1, 0, 360, 905, 437.5, 37.5), A(1, 190, 346, 980, 437.5, 37.5), A(1, 332, 420, 938, 404, 89.25),
          LineL(Px(3), 325, 18.75), T(960, 315, 56.25)}},
        {71,
         {A(1, 180, 540, 189.5, 350, 25), A(1, -185, -90, 225, 365, 60), A(-1, 90, -270, 225, 450, 25),
          A(1, -90, 40, 225, 365, 60), T(290, 325, 52.5)}},
        {73,
         {A(1, 0, 270, 475, 362.5, 37.5), A(-1, 90, -180, 475, 437.5, 37.5), T(500, 315, 45),
          A(1, 180, 350, 442.5, 485, 32.5), A(1, 190, 370, 507.5, 485, 32.5), D(Px(5), Py(5), 535)}},
        {74,
         {A(1, -180, 180, 657, 355, 30), A(1, -195, -130, 725, 372, 100), A(1, 220, 350, 688.75, 425, 36.25),
          A(1, 190, 300, 761.25, 425, 36.25), A(1, -60, 3, 725, 372, 100), A(1, -2, 270, 788, 363, 37),
          Lf(Py(6), Px(6), Px(6, -110))}},
    };
    return cases;
}

// Plots each case at the given step and compares it with the model point by point; the counts must
// match before any point is compared.
void CheckTiles(double step)
{
    for (const Case& c : Cases()) {
        zibtest::RecordingPen rp(step);
        GlyphRec g;
        // FillLetterArea supplies the board's common measures that tile positions are computed
        // from; Index then selects the tile.
        FillLetterArea(g);
        g.Index = static_cast<int16_t>(c.tile);
        // A case with draw set bypasses the dispatch but still receives the filled record with
        // Index set.
        if (c.draw)
            c.draw(rp.pen, g);
        else
            ASSERT_TRUE(TelConDrawTile(rp.pen, g)) << "tile " << c.tile;
        // A fresh Model for each tile: Points resets its output and stroke end points but not the
        // pen or the last tick corner, so a shared model could carry one tile's corner into the
        // next tile's Tc values.
        Model model(step);
        const std::vector<Pt> want = model.Points(c.strokes);
        const auto& got = rp.rec.points;
        // A count mismatch also ends the loop, leaving the remaining tiles unchecked at this step.
        ASSERT_EQ(got.size(), want.size()) << "tile " << c.tile << " at step " << step;
        for (size_t k = 0; k < want.size(); ++k) {
            // Each coordinate may differ by at most 1e-3; only the first differing point of a tile
            // is reported before the loop moves on to the next tile.
            if (std::fabs(got[k].first - want[k].x) > 1e-3 || std::fabs(got[k].second - want[k].y) > 1e-3) {
                ADD_FAILURE() << "tile " << c.tile << " at step " << step << ": point " << k << " is ("
                              << got[k].first << ", " << got[k].second << "); the strokes give (" << want[k].x << ", "
                              << want[k].y << ")";
                break;
            }
        }
    }
}

} // namespace

// Step 1 plots one point per degree, e.g. 271 points for tile 1's first arc from 0 to 270.
TEST(TeluguConsonantTiles, EachLetterPlotsItsStrokesAtSpeedSix) { CheckTiles(1); }

// Step 0.01 plots a hundred points per degree, so the same arc gives about 27000 points counted by
// the accumulating loop.
TEST(TeluguConsonantTiles, EachLetterPlotsItsStrokesAtTheDesignStep) { CheckTiles(0.01); }

// The values the dispatch hands to the glyph routines of the second and
// fourth tile rows: origin, size and the fields the tile sets besides (for
// tiles of two glyphs, the second glyph's).
TEST(TeluguConsonantTiles, DispatchHandsEachLaterGlyphItsValues)
{
    struct Want {
        int tile;
        double x0, y0, s;
    };
    // Each row holds the tile and its WorkX[0], WorkY[0] and Size after the click; tile 61's
    // origin (533.75, 435.625) is also the centre of its fourth and fifth arcs in the stroke
    // tables.
    const Want cases[] = {
        {19, 425, 490, 30},        {20, 600, 475, 75},        {21, 875, 500, 37.5},     {22, 100, 250, 37.5},
        {23, 218.5, 250, 30},      {24, 468.5, 250, 30},      {25, 718.5, 250, 30},     {26, 175, 250, 22.5},
        {27, 425, 250, 22.5},      {28, 100, 490, 30},        {29, 150, 475, 37.5},     {30, 137.5, 486.25, 37.5},
        {31, 100, 250, 18.75},     {32, 624.75, 484, 22.5},   {33, 850, 484, 22.5},     {34, 175, 475, 30},
        {53, 415.625, 488.125, 26.25}, {54, 665.625, 488.125, 26.25}, {55, 915.625, 488.125, 26.25},
        {56, 440, 475, 22.5},      {57, 212.5, 493.75, 37.5}, {58, 462.5, 493.75, 37.5},
        {59, 748.125, 460, 37.5},  {60, 998.125, 460, 37.5},  {61, 533.75, 435.625, 26.25},
        {62, 455, 490, 30},        {63, 338, 442, 60},        {64, 682.5, 525, 37.5},   {65, 981.25, 493.75, 37.5},
        {66, 244.375, 461.875, 37.5}, {67, 446.75, 493, 22.5}, {68, 723.75, 475, 37.5}, {70, 925, 475, 37.5},
        {72, 205, 457, 37.5},      {75, 660, 475, 30},
    };
    for (const Want& w : cases) {
        // Only the record's fields are read here, so the plotted points go unused and step 1 keeps
        // the run short.
        zibtest::RecordingPen rp(1);
        GlyphRec g;
        FillLetterArea(g);
        g.Index = static_cast<int16_t>(w.tile);
        ASSERT_TRUE(TelConDrawTile(rp.pen, g));
        // With a 1e-9 tolerance the dispatch's arithmetic must land on these decimals rather than
        // merely near them.
        EXPECT_NEAR(g.WorkX[0], w.x0, 1e-9) << "tile " << w.tile;
        EXPECT_NEAR(g.WorkY[0], w.y0, 1e-9) << "tile " << w.tile;
        EXPECT_NEAR(g.Size, w.s, 1e-9) << "tile " << w.tile;
    }
}

// The fields besides the origin that some tiles set for their glyph.
TEST(TeluguConsonantTiles, DispatchSetsTheTilesOwnFields)
{
    struct Want {
        int tile;
        const char* name;
        // Reads one field, or a value derived from several, out of the record that the dispatch
        // leaves.
        double (*get)(const GlyphRec&);
        double value;
    };
    const Want cases[] = {
        {22, "WorkY(1)", [](const GlyphRec& g) { return g.WorkY[1]; }, 475},
        {23, "WorkY(3)", [](const GlyphRec& g) { return g.WorkY[3]; }, 490},
        {26, "WorkY(1)", [](const GlyphRec& g) { return g.WorkY[1]; }, 506.5},
        {28, "CentreX(0)", [](const GlyphRec& g) { return g.CentreX[0]; }, 690},
        {28, "CentreY(0)", [](const GlyphRec& g) { return g.CentreY[0]; }, 512.5},
        {30, "WorkY(1)", [](const GlyphRec& g) { return g.WorkY[1]; }, 561.25},
        {31, "CentreX(0)", [](const GlyphRec& g) { return g.CentreX[0]; }, 475},
        {31, "CentreY(0)", [](const GlyphRec& g) { return g.CentreY[0]; }, 505},
        // Tile 33 draws tile 32's glyph from the column line X3: its three
        // arcs centre on x0 + 1.67s + 1.5u, x0 + 0.835s + 1.5u, x0 + 2.505s + 1.5u.
        {33, "first centre", [](const GlyphRec& g) { return g.WorkX[0] + 1.67 * g.Size + 1.5 * g.Unit; }, 962.575},
        {33, "second centre", [](const GlyphRec& g) { return g.WorkX[0] + 0.835 * g.Size + 1.5 * g.Unit; }, 943.7875},
        {33, "third centre", [](const GlyphRec& g) { return g.WorkX[0] + 2.505 * g.Size + 1.5 * g.Unit; }, 981.3625},
        {74, "WorkX(1)", [](const GlyphRec& g) { return g.WorkX[1]; }, 850},
    };
    for (const Want& w : cases) {
        zibtest::RecordingPen rp(1);
        GlyphRec g;
        FillLetterArea(g);
        g.Index = static_cast<int16_t>(w.tile);
        ASSERT_TRUE(TelConDrawTile(rp.pen, g));
        // For tile 33 the dispatch gives x0 850 and size 22.5, and Unit is 50, so the first centre
        // is 850 + 1.67 * 22.5 + 1.5 * 50 = 850 + 37.575 + 75 = 962.575.
        EXPECT_NEAR(w.get(g), w.value, 1e-9) << "tile " << w.tile << " " << w.name;
    }
}

// The common measures, and no letter outside 1..75.
TEST(TeluguConsonantTiles, EveryClickStartsFromTheBoardsMeasures)
{
    // g keeps these measures through the index loop below; only Index changes on each pass.
    GlyphRec g;
    FillLetterArea(g);
    // The values agree with one another: Size 75 is 1.5 Units, QuarterSize 18.75 is Size / 4 and
    // TenthUnit 5 is Unit / 10; ColX[0] and ColX[4] are four CellWidths of 250 apart, and RowY[0]
    // and RowY[4] are four RowPitches of 75 apart.
    const double want[][2] = {{g.Unit, 50},          {g.RowPitch, 75},     {g.Size, 75},        {g.TenthUnit, 5},
                              {g.QuarterSize, 18.75}, {g.CellHeight, 75},   {g.CellWidth, 250},  {g.Radius, 75},
                              {g.ColX[0], 100},       {g.ColX[4], 1100},    {g.RowY[0], 250},    {g.RowY[4], 550},
                              {g.WorkX[3], 850},      {g.WorkY[2], 400},    {double(g.Mode), 0}, {g.WorkX[5], 0}};
    // Exact equality is required because tile positions are computed from these measures.
    for (const auto& w : want)
        EXPECT_EQ(w[0], w[1]);
    // Valid tiles run from 1 to 75; 0 and 76 lie just outside each end, and -1 is a negative
    // index.
    for (int16_t index : {0, 76, -1}) {
        zibtest::RecordingPen rp(1);
        g.Index = index;
        // An out-of-range click must report false and also plot nothing.
        EXPECT_FALSE(TelConDrawTile(rp.pen, g)) << index;
        EXPECT_TRUE(rp.rec.points.empty()) << index;
    }
}
