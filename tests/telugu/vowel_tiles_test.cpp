// The Telugu vowels board's letter record, the values its tiles hand to the
// sign routines and the carrier a.

#include "board/letter_area.h"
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

// Builds a GlyphRec for the given index and runs FillLetterArea on it, so the tile and sign
// routines get the same filled fields that a real tile click would give them.
GlyphRec filled(int16_t index)
{
    GlyphRec g;
    g.Index = index;
    FillLetterArea(g);
    return g;
}

// Returns the points TelVowDrawTile plots for one index on a fresh recording pen. Its boolean
// result is dropped here and is checked separately in AnIndexWithoutATileDrawsNothing.
Points click(int16_t index)
{
    RecordingPen pen;
    GlyphRec g = filled(index);
    TelVowDrawTile(pen.pen, g);
    return pen.rec.points;
}

// Runs any strokes on a fresh recording pen, so a tile's output can be compared point for point
// with direct calls to the sign routines.
Points plot(const std::function<void(Primitives&)>& strokes)
{
    RecordingPen pen;
    strokes(pen.pen);
    return pen.rec.points;
}

} // namespace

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
             // The lower part's y works out as 325 + 52.5 - 17.9 = 359.6. Tiles 17 and 18 are
             // expected to plot exactly the same strokes.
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
        // A second record, filled the same way as the one inside click, so the sign routines that
        // take a GlyphRec see the same fields.
        GlyphRec g = filled(c.tile);
        // The whole point vectors are compared exactly, so the count, the order and every
        // coordinate must match.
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
    // Sizes are asserted first so that the loop below can index both vectors.
    ASSERT_EQ(second.size(), a.size());
    for (size_t k = 0; k < a.size(); ++k) {
        // The second carrier is expected to be tile 1's a moved 500 to the right at the same
        // height. A 1e-3 tolerance allows for float rounding after the shift.
        ASSERT_NEAR(second[k].first, a[k].first + 500, 1e-3) << k;
        ASSERT_NEAR(second[k].second, a[k].second, 1e-3) << k;
    }
}

TEST(TeluguVowelTiles, AnIndexWithoutATileDrawsNothing)
{
    // Indexes below 1 and above 36, which is the board's tile count.
    for (int16_t index : {0, -1, 37, 100}) {
        RecordingPen pen;
        GlyphRec g = filled(index);
        // TelVowDrawTile returns false for these indexes and plots no point.
        EXPECT_FALSE(TelVowDrawTile(pen.pen, g)) << index;
        EXPECT_TRUE(pen.rec.points.empty()) << index;
    }
}

