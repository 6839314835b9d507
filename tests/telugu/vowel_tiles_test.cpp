// The Telugu vowels board's letter record, the values its tiles hand to the
// sign routines, the carrier a, and the guides.

#include "telugu/telugu_guides.h"
#include "telugu/vowel_sign_strokes.h"
#include "telugu/vowel_strokes.h"
#include "telugu/vowel_tiles.h"
#include "tests/common/penrecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace zib;
using zibtest::RecordingPen;

namespace {

using Points = std::vector<std::pair<float, float>>;

GlyphRec filled(int16_t index)
{
    GlyphRec g;
    g.Index = index;
    TelVowFillGlyph(g);
    return g;
}

Points click(int16_t index)
{
    RecordingPen pen;
    GlyphRec g = filled(index);
    TelVowDrawTile(pen.pen, g);
    return pen.rec.points;
}

Points plot(const std::function<void(Primitives&)>& strokes)
{
    RecordingPen pen;
    strokes(pen.pen);
    return pen.rec.points;
}

} // namespace

TEST(TeluguVowelRecord, EveryClickGetsTheBoardsMeasures)
{
    const GlyphRec g = filled(7);
    EXPECT_EQ(g.Index, 7);
    EXPECT_EQ(g.Unit, 50);
    EXPECT_EQ(g.RowPitch, 75);
    EXPECT_EQ(g.Size, 75);
    EXPECT_EQ(g.TenthUnit, 5);
    EXPECT_EQ(g.QuarterSize, 18.75);
    EXPECT_EQ(g.CellHeight, 75);
    EXPECT_EQ(g.CellWidth, 250);
    EXPECT_EQ(g.Radius, 75);
    EXPECT_EQ(g.SecondRadius, 0);
    const std::array<double, 5> cols{100, 350, 600, 850, 1100}, rows{250, 325, 400, 475, 550};
    EXPECT_EQ(g.ColX, cols);
    EXPECT_EQ(g.RowY, rows);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(g.WorkX[k], cols[k]) << k;
        EXPECT_EQ(g.WorkY[k], rows[k]) << k;
    }
    EXPECT_EQ(g.WorkX[5], 0);
}

// The point and size each tile hands to its sign routine: the tile plots
// what the routine plots with them.
TEST(TeluguVowelTiles, TilesHandTheirSignsTheirPointAndSize)
{
    const struct {
        int16_t tile;
        std::function<void(Primitives&, GlyphRec&)> sign;
    } cases[] = {
        {15, [](Primitives& p, GlyphRec&) { TelVowDrawTalakattu(p, 281.25, 315, 75); }},
        {16, [](Primitives& p, GlyphRec&) { TelVowDrawSignAA(p, 425, 315, 18.75); }},
        {17,
         [](Primitives& p, GlyphRec& g) {
             TelVowDrawSignIUpper(p, g, 225, 262.5, 52.5);
             TelVowDrawSignILower(p, g, 475, 325 + 52.5 - 17.9, 52.5);
         }},
        {18,
         [](Primitives& p, GlyphRec& g) {
             TelVowDrawSignIUpper(p, g, 225, 262.5, 52.5);
             TelVowDrawSignILower(p, g, 475, 325 + 52.5 - 17.9, 52.5);
         }},
        {23, [](Primitives& p, GlyphRec& g) { TelVowDrawSignE(p, g, 200, 325, 75); }},
        {24, [](Primitives& p, GlyphRec& g) { TelVowDrawSignE(p, g, 450, 325, 75); }},
        {25, [](Primitives& p, GlyphRec& g) { TelVowDrawSignE(p, g, 700, 325, 75); }},
        {28, [](Primitives& p, GlyphRec&) { TelVowDrawSignAU(p, 700, 325, 18.75); }},
        {36, [](Primitives& p, GlyphRec& g) { TelVowDrawVirama(p, g, 200, 325, 75); }},
    };
    for (const auto& c : cases) {
        GlyphRec g = filled(c.tile);
        EXPECT_EQ(click(c.tile), plot([&](Primitives& p) { c.sign(p, g); })) << "tile " << c.tile;
    }
}

TEST(TeluguVowelTiles, TheCarrierIsTileOnesAInColumnZeroOrFiveHundredFurtherRight)
{
    auto carrier = [](int16_t index) {
        return plot([&](Primitives& p) {
            GlyphRec g = filled(index);
            TelVowDrawACarrier(p, g);
        });
    };
    const Points a = click(1), first = carrier(1), second = carrier(2);
    EXPECT_EQ(first, a);
    ASSERT_EQ(second.size(), a.size());
    for (size_t k = 0; k < a.size(); ++k) {
        ASSERT_NEAR(second[k].first, a[k].first + 500, 1e-3) << k;
        ASSERT_NEAR(second[k].second, a[k].second, 1e-3) << k;
    }
}

TEST(TeluguVowelTiles, AnIndexWithoutATileDrawsNothing)
{
    for (int16_t index : {0, -1, 37, 100}) {
        RecordingPen pen;
        GlyphRec g = filled(index);
        EXPECT_FALSE(TelVowDrawTile(pen.pen, g)) << index;
        EXPECT_TRUE(pen.rec.points.empty()) << index;
    }
}

TEST(TeluguGuides, TheGridIsFiveRowLinesThenFiveColumnLines)
{
    const Points want = plot([](Primitives& p) {
        for (double y : {250, 325, 400, 475, 550})
            p.DrawLineRight(100, y, 1100);
        for (double x : {100, 350, 600, 850, 1100})
            p.DrawLineDown(x, 250, 550);
    });
    EXPECT_EQ(plot([](Primitives& p) { TeluguDrawGrid(p); }), want);
}

TEST(TeluguGuides, EachRuledOptionDrawsItsRowLinesTopFirst)
{
    const struct {
        int16_t option;
        std::vector<double> lines;
    } cases[] = {
        {0, {}},
        {1, {475}},
        {2, {325, 475}},
        {3, {325, 400, 475}},
        {4, {250, 325, 475, 550}},
        {5, {250, 325, 400, 475, 550}},
        {6, {}},
    };
    for (const auto& c : cases) {
        const Points want = plot([&](Primitives& p) {
            for (double y : c.lines)
                p.DrawLineRight(100, y, 1100);
        });
        EXPECT_EQ(plot([&](Primitives& p) { TeluguDrawRuledLines(p, c.option); }), want) << c.option;
    }
}
