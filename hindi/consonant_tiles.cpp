#include "hindi/consonant_tiles.h"

#include "hindi/consonant_strokes.h"

namespace zib {

namespace {

using Routine = void (*)(Primitives&, GlyphRec&);

// A stem the tile adds: at ColX(c) + f W or at the letter's origin + f W.
struct Stem {
    enum From { None, Column, Origin } from = None;
    double f = 0;
};
// A head line the tile adds: from ColX(c) + from W, length len W.
struct Head {
    double from = 0, len = 0; // len 0: none
};

constexpr Stem col(double f) { return {Stem::Column, f}; }
constexpr Stem org(double f) { return {Stem::Origin, f}; }

// Letter k's row: its routine, its origin x0 = ColX(c) + x0 W (c its page
// column), then the stem and head line it gets on the full and halant tiles
// and on the half-form tile.
struct LetterRow {
    Routine draw;
    double x0;
    Stem stem;
    Head head;
    Stem halfStem;
    Head halfHead;
};

const LetterRow rows[37] = {
    {HinConDrawKa, 0, {}, {}, {}, {}},                                      // ka
    {HinConDrawKha, 0.08, {}, {}, {}, {}},                                  // kha
    {HinConDrawGa, 0, {}, {}, {}, {}},                                      // ga
    {HinConDrawGha, 0.2, col(0.635), {0.15, 0.6}, {}, {0.15, 0.45}},        // gha
    {HinConDrawNgaDda, 0.6, {}, {}, {}, {}},                                // nga
    {HinConDrawCha, 0.26, org(0.435), {0.23, 0.6}, {}, {}},                 // ca
    {HinConDrawChha, 0.2, col(0.635), {0.28, 0.5}, col(0.635), {}},         // cha
    {HinConDrawJa, 0.17, org(0.53), {0.23, 0.6}, {}, {}},                   // ja
    {HinConDrawJha, 0.5, org(0.2), {0.23, 0.6}, {}, {0.23, 0.5}},           // jha
    {HinConDrawNya, 0.45, org(0.2), {0.25, 0.6}, {}, {}},                   // nya
    {HinConDrawTtaTthaDdha, 0.5, {}, {}, {}, {}},                           // Tta
    {HinConDrawTtaTthaDdha, 0.5, {}, {}, {}, {}},                           // Ttha
    {HinConDrawNgaDda, 0.6, {}, {}, {}, {}},                                // Dda
    {HinConDrawTtaTthaDdha, 0.5, {}, {}, {}, {}},                           // Ddha
    {HinConDrawNna, 0, {}, {}, {}, {}},                                     // Nna
    {HinConDrawTa, 0.4, {}, {}, {}, {}},                                    // ta
    {HinConDrawThaSha, 0.25, col(0.7), {0.56, 0.3}, {}, {}},                // tha
    {HinConDrawDa, 0.6, {}, {}, {}, {}},                                    // da
    {HinConDrawDha, 0.2, col(0.635), {0.48, 0.35}, {}, {}},                 // dha
    {HinConDrawNa, 0.16, org(0.53), {0.23, 0.6}, {}, {}},                   // na
    {HinConDrawPaPhaSsa, 0.08, {}, {}, {}, {}},                             // pa
    {HinConDrawPaPhaSsa, -0.05, {}, {}, {}, {}},                            // pha
    {HinConDrawBaVa, 0.55, org(0.04), {0.25, 0.5}, {}, {}},                 // ba
    {HinConDrawBhaMa, 0.2, org(0.46), {0.46, 0.35}, {}, {}},                // bha
    {HinConDrawBhaMa, 0.2, col(0.65), {0.24, 0.55}, {}, {0.2, 0.45}},       // ma
    {HinConDrawYa, 0.25, col(0.7), {0.3, 0.5}, {}, {0.3, 0.4}},             // ya
    {HinConDrawRaSa, 0.28, {}, {0.35, 0.45}, {}, {}},                       // ra (half ra: below)
    {HinConDrawLa, 0, col(0.78), {0.15, 0.76}, {}, {}},                     // la (x0: below)
    {HinConDrawBaVa, 0.55, org(0.04), {0.25, 0.5}, {}, {}},                 // va
    {HinConDrawThaSha, 0.25, col(0.7), {0.56, 0.3}, {}, {}},                // sha
    {HinConDrawPaPhaSsa, -0.05, {}, {}, {}, {}},                            // Ssa
    {HinConDrawRaSa, 0.1, {}, {}, {}, {}},                                  // sa (bar, stem, head line: below)
    {HinConDrawHa, 0.6, {}, {}, {}, {}},                                    // ha
    {HinConDrawLla, 0, {}, {}, {}, {}},                                     // Lla
    {HinConDrawKsha, 0.2, org(0.46), {0.46, 0.35}, {}, {}},                 // ksha
    {HinConDrawTra, 0.45, org(0.2), {0.25, 0.6}, {}, {}},                   // tra
    {HinConDrawGya, 0.2, org(0.53), {0.23, 0.6}, {}, {}},                   // jnya
};

enum : int { Ga = 3, Cha = 7, Nna = 15, Ta = 16, Da = 18, Ra = 27, La = 28, Sa = 32, Ksha = 35 };

void addStem(Primitives& pen, GlyphRec& g, int c, Stem stem)
{
    if (stem.from == Stem::None)
        return;
    const double base = stem.from == Stem::Column ? g.ColX[c] : g.WorkX[0];
    g.WorkX[0] = base + stem.f * g.CellWidth;
    HinConDrawStem(pen, g);
}

// x0 := from, W := length, then the head line.
void headLineAt(Primitives& pen, GlyphRec& g, double from, double length)
{
    g.WorkX[0] = from;
    g.CellWidth = length;
    HinConDrawHeadLine(pen, g);
}

void addHead(Primitives& pen, GlyphRec& g, int c, Head head)
{
    if (head.len == 0)
        return;
    headLineAt(pen, g, g.ColX[c] + head.from * g.CellWidth, head.len * g.CellWidth);
}

// Sa's bar: a short head line one row below the head line.
void saBar(Primitives& pen, GlyphRec& g)
{
    g.WorkY[0] = g.WorkY[0] + g.CellHeight;
    headLineAt(pen, g, g.ColX[2] + 0.39 * g.CellWidth, 0.23 * g.CellWidth);
}

// Half ra (tile 64) has no routine: a short ray below the row, or in the
// other form a small arc above the head line.
void halfRa(Primitives& pen, GlyphRec& g)
{
    const double W = g.CellWidth, H = g.CellHeight, s = g.Size;
    g.WorkX[0] = g.ColX[1];
    if (g.AltFlag == 1) {
        g.WorkX[0] = g.ColX[1] + 0.6 * W;
        g.WorkY[0] = g.RowY[0] + 0.75 * H;
        g.ArcDir = 1;
        const double r = 0.4 * s;
        g.LastResult = pen.DrawArc(g.ArcDir, g.ArcSpare, 60, 210, g.WorkX[0] - r, g.WorkY[0], r);
    } else {
        g.WorkY[0] = g.RowY[2] + 0.1 * H;
        g.StartAngle = 50;
        g.LastResult = pen.DrawRayDownLeft(g.StartAngle, g.ColX[1] + 0.45 * W, g.WorkY[0], 0, g.WorkY[0] + 0.4 * H);
    }
}

void drawLetter(Primitives& pen, GlyphRec& g, int k, bool half)
{
    const int c = HinConLetterColumn(k);
    const LetterRow& row = rows[k - 1];
    if (k == Ra && half) {
        halfRa(pen, g);
        return;
    }
    if (k != Ga && k != Cha && k != Nna && k != Ta && k != Da && k != Ksha)
        g.AltFlag = 0; // only these letters have another form
    g.WorkY[0] = g.RowY[1];
    if (k == La) {
        // La is drawn smaller, at its own size.
        g.Size = 0.55 * g.Size;
        g.WorkX[0] = g.ColX[c] + 2.2 * g.Size;
    } else {
        g.Radius = g.Size;
        g.WorkX[0] = g.ColX[c] + row.x0 * g.CellWidth;
    }
    row.draw(pen, g);

    if (k == Cha)
        g.CellHeight = 0.18 * g.CellHeight; // cha's stem is a short tick below the head line
    if (k == Sa) {
        saBar(pen, g);
        if (half) {
            g.CellWidth = 250;
            // The head line belongs on the head-line row, not on the bar.
            g.WorkY[0] = g.RowY[1];
            headLineAt(pen, g, g.ColX[2] + 0.2 * g.CellWidth, 0.45 * g.CellWidth);
        } else {
            g.CellWidth = g.CellWidth / 0.23;
            g.WorkY[0] = g.RowY[1];
            addStem(pen, g, c, col(0.65));
            g.CellWidth = 0.66 * g.CellWidth;
            headLineAt(pen, g, g.ColX[2] + 0.15 * g.CellWidth, g.CellWidth);
        }
        return;
    }
    addStem(pen, g, c, half ? row.halfStem : row.stem);
    addHead(pen, g, c, half ? row.halfHead : row.head);
}

} // namespace

void HinConFillGlyph(GlyphRec& g)
{
    g.Unit = 50;
    g.RowPitch = g.Unit * 3 / 2;
    g.Size = g.RowPitch;
    g.TenthUnit = g.Unit / 10;
    g.QuarterSize = g.RowPitch / 4;
    g.CellHeight = g.RowPitch;
    g.CellWidth = g.Unit * 5;
    g.Radius = g.RowPitch;
    g.ColX[0] = g.Unit * 2;
    g.RowY[0] = g.Unit * 5;
    for (int i = 1; i <= 4; ++i) {
        g.ColX[i] = g.ColX[i - 1] + g.CellWidth;
        g.RowY[i] = g.RowY[i - 1] + g.RowPitch;
    }
    for (int i = 0; i <= 4; ++i) {
        g.WorkX[i] = g.ColX[i];
        g.WorkY[i] = g.RowY[i];
    }
}

bool HinConDrawTile(Primitives& pen, GlyphRec& g, int16_t setNo)
{
    // An Index without a letter gets no halant either: nothing is drawn.
    if (g.Index < 1 || g.Index > 111)
        return false;
    const int k = (g.Index - 1) % 37 + 1;
    drawLetter(pen, g, k, g.Index >= 38 && g.Index <= 74);
    g.CellWidth = g.Unit * 5;
    g.CellHeight = g.RowPitch;
    // The halant follows the board's current set, not the tile.
    if (setNo == 3)
        HinConDrawHalant(pen, g);
    return true;
}

} // namespace zib
