#include "hindi/vowel_tiles.h"

#include "hindi/vowel_strokes.h"

namespace zib {

namespace {

using Routine = void (*)(Primitives&, GlyphRec&);

void drawNothing(Primitives&, GlyphRec&) {}

// A tile's letter: its origin x0 = ColX[column] + share x W, whether it is a
// sign standing on the base line y1, and its routines (alternative nullptr:
// the letter has no alternative form and draws its normal one).
struct Tile {
    int column;
    double share;
    bool sign;
    Routine normal;
    Routine alternative;
};

const Tile Tiles[29] = {
    {},
    {0, 0.2, false, HinVowDrawA, HinVowDrawAAlt},          // 1 a
    {1, 0.2, false, HinVowDrawA, HinVowDrawAAlt},          // 2 aa
    {2, 0.5, false, HinVowDrawI, nullptr},                 // 3 i
    {3, 0.5, false, HinVowDrawI, nullptr},                 // 4 ii
    {0, 0.2, false, HinVowDrawU, nullptr},                 // 5 u
    {1, 0.25, false, HinVowDrawU, nullptr},                // 6 uu
    {2, 0.5, false, HinVowDrawRi, HinVowDrawRiAlt},        // 7 vocalic r
    {0, 0, false, HinVowDrawE, HinVowDrawEAlt},            // 8 e
    {1, 0, false, HinVowDrawE, HinVowDrawEAlt},            // 9 ai
    {2, 0.2, false, HinVowDrawO, drawNothing},             // 10 o
    {3, 0.2, false, HinVowDrawO, drawNothing},             // 11 au
    {0, 0.2, false, HinVowDrawAmAh, nullptr},              // 12 am
    {1, 0.2, false, HinVowDrawAmAh, nullptr},              // 13 ah
    {0, 0, false, drawNothing, nullptr},                   // 14 the board's note picture
    {1, 0.2, true, HinVowDrawAaSign, nullptr},             // 15 aa sign
    {2, 0.2, true, HinVowDrawISign, nullptr},              // 16 i sign
    {3, 0.4, true, HinVowDrawIiSign, nullptr},             // 17 ii sign
    {0, 0.2, true, HinVowDrawUSign, nullptr},              // 18 u sign
    {1, 0.2, true, HinVowDrawUuSign, nullptr},             // 19 uu sign
    {2, 0.2, true, HinVowDrawRiSign, nullptr},             // 20 vocalic r sign
    {0, 0, true, HinVowDrawUpperSigns, nullptr},           // 21 e sign
    {1, 0, true, HinVowDrawUpperSigns, nullptr},           // 22 ai sign
    {2, 0, true, HinVowDrawUpperSigns, nullptr},           // 23 o sign
    {3, 0, true, HinVowDrawUpperSigns, nullptr},           // 24 au sign
    {0, 0.5, false, HinVowDrawDotSigns, nullptr},          // 25 anusvara
    {1, 0.6, false, HinVowDrawDotSigns, nullptr},          // 26 visarga
    {2, 0.5, true, HinVowDrawCandra, nullptr},             // 27 candra
    {3, 0, true, HinVowDrawHalant, HinVowDrawHalantAlt},   // 28 halant
};

} // namespace

void HinVowFillGlyph(GlyphRec& g)
{
    g.Unit = 50;
    g.RowPitch = 1.5 * g.Unit;
    g.Size = g.RowPitch;
    g.TenthUnit = g.Unit / 10;
    g.QuarterSize = g.RowPitch / 4;
    g.CellHeight = g.RowPitch;
    g.CellWidth = 5 * g.Unit;
    g.Radius = g.RowPitch;
    g.ColX[0] = 2 * g.Unit;
    g.RowY[0] = 5 * g.Unit;
    for (int k = 1; k <= 4; ++k) {
        g.ColX[k] = g.ColX[k - 1] + 5 * g.Unit;
        g.RowY[k] = g.RowY[k - 1] + g.RowPitch;
    }
    for (int k = 0; k <= 4; ++k) {
        g.WorkX[k] = g.ColX[k];
        g.WorkY[k] = g.RowY[k];
    }
}

bool HinVowDrawTile(Primitives& pen, GlyphRec& g)
{
    if (g.Index < 1 || g.Index > 28)
        return false;
    const Tile& t = Tiles[g.Index];
    g.WorkX[0] = t.share == 0 ? g.ColX[t.column] : g.ColX[t.column] + t.share * g.CellWidth;
    g.WorkY[0] = g.RowY[1];
    if (t.sign)
        g.WorkY[1] = g.RowY[3];
    const Routine draw = g.AltFlag == 1 && t.alternative ? t.alternative : t.normal;
    draw(pen, g);
    return true;
}

} // namespace zib
