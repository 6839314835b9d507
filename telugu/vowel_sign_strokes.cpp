/*
 * Draws the vowel signs and marks as arcs and lines through the pen. The point-and-size routines
 * place everything from their arguments. The record-based ones take their columns and rows from
 * the record and pick the column and any hooks by g.Index. TelVowDrawBowl writes CentreX[0] and
 * CentreX[1], which TelVowDrawEBody and the u and vocalic r signs then read, so the bowl must be
 * drawn before them.
 */
#include "telugu/vowel_sign_strokes.h"

namespace zib {

namespace {

constexpr int16_t Ccw = 1, Cw = -1;

// Every arc in this file passes 0 as DrawArc's second argument, unlike the vowel strokes, which
// pass the record's ArcSpare.
void arc(Primitives& pen, int16_t dir, double a0, double a1, double cx, double cy, double r)
{
    const int16_t spare = 0;
    pen.DrawArc(dir, spare, a0, a1, cx, cy, r);
}

} // namespace

void TelVowDrawTalakattu(Primitives& pen, const double& X, const double& Y, const double& R)
{
    const double x = X, y = Y, r = R;
    pen.DrawRayDownRight(45, x - r, y - r / 4, 0, y);
    // Up again from where the first ray stopped across, but from the line y.
    pen.DrawRayUp(45, RayEndX, y, 0, y - r / 2);
}

void TelVowDrawSignAA(Primitives& pen, const double& X, const double& Y, const double& R)
{
    const double x = X, y = Y, r = R;
    pen.DrawLineRight(x, y, x + 4.5 * r);
    // The loop's centre sits r below the stroke's right end, and the sweep from 90 to -270 is a
    // full turn: with R = 10 the stroke runs from X to X + 45 and the circle is centred at (X +
    // 45, Y + 10).
    arc(pen, Cw, 90, -270, x + 4.5 * r, y + r, r);
}

void TelVowDrawSignIUpper(Primitives& pen, GlyphRec& g, const double& X, const double& Y, const double& R)
{
    const double x = X, y = Y, r = R;
    arc(pen, Ccw, 255, 450, x, y, r);
    // The centre y + 0.8r - r is y - 0.2r, so the inner circle of radius 0.8r reaches up to y - r,
    // the same top as the outer circle; with r = 100 its centre is y - 20.
    arc(pen, Ccw, 90, 450, x, y + 0.8 * r - r, 0.8 * r);
    if (g.Index == 18) {
        const double hook = 0.8 * r * 0.7;
        arc(pen, Cw, 270, 0, x, y - 2 * r + hook - 5, hook);
    }
}

void TelVowDrawSignILower(Primitives& pen, GlyphRec& g, const double& X, const double& Y, const double& R)
{
    const double x = X, y = Y, r = R;
    arc(pen, Ccw, 60, 120, x + 0.22 * r, y + 0.31 * r, r);
    arc(pen, Ccw, 110, 450, x, y - (0.8 * r - r), 0.8 * r);
    if (g.Index == 18) {
        const double hook = 0.8 * r * 0.7;
        arc(pen, Cw, 270, 0, x, y - 2 * r + hook + 15, hook);
    }
}

void TelVowDrawBowl(Primitives& pen, GlyphRec& g, double cx, double yRow, double end)
{
    const double u = g.Unit, s = g.Size, r = s / 2;
    // The small arc's centre and the big arc's centre, 1.3u to its left, stay in the record, where
    // callers read them to place the strokes that come after the bowl.
    g.CentreX[0] = cx;
    g.CentreX[1] = cx - 6.5 * u / 5;
    arc(pen, Ccw, 190, 346, g.CentreX[0], yRow + r, r);
    arc(pen, Ccw, 335, end, g.CentreX[1], yRow, 1.5 * s);
}

void TelVowDrawEBody(Primitives& pen, GlyphRec& g, double x, double yAbove, double yRow)
{
    const double u = g.Unit, s = g.Size, r = s / 2;
    TelVowDrawBowl(pen, g, x + 4 * u / 5 + s / 2 + 2 * r, yRow, 360);
    g.CentreX[2] = g.CentreX[0] - 2 - s / 2.95;
    arc(pen, Ccw, 360, 450, g.CentreX[2], yAbove + s, s);
}

void TelVowDrawSignU(Primitives& pen, GlyphRec& g)
{
    const double s = g.Size;
    // Only Index 20 moves to column 1; every other Index, not just 19, draws in column 0.
    const double x = g.Index == 20 ? g.ColX[1] : g.ColX[0];
    TelVowDrawEBody(pen, g, x, g.RowY[1], g.RowY[2]);
    if (g.Index == 20)
        TelVowDrawSignAA(pen, g.CentreX[1] + s / 2, g.RowY[0] + 2 * s / 2, s / 2);
}

void TelVowDrawSignVocalicR(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size;
    const double x = g.Index == 22 ? g.ColX[1] : g.ColX[0];
    arc(pen, Ccw, 180, 540, x + 4 * u / 5 + s / 2 + 0.75 * s, g.RowY[3] + s / 2, g.QuarterSize);
    TelVowDrawEBody(pen, g, x, g.RowY[2], g.RowY[3]);
    if (g.Index == 22)
        TelVowDrawSignAA(pen, g.CentreX[1] + s / 2, g.RowY[1] + 2 * s / 2, s / 2);
}

void TelVowDrawSignE(Primitives& pen, GlyphRec& g, const double& X, const double& Y, const double& S)
{
    const double x = X, y = Y, q = S / 4;
    pen.DrawLineRight(x - q / 2, y - 9, x + q);
    arc(pen, Ccw, -90, 90, x + q, y - q - 10, q);
    pen.DrawLineLeft(x - 2.75 * q, y - 2.54 * q, x + q);
    if (g.Index == 24)
        arc(pen, Cw, 270, 0, x + q, y - 3 * q - 10, q);
    if (g.Index == 25) {
        // The ai loop below the letter row, from its bottom, and a stroke
        // along that bottom.
        const double cx = x - 1.75 * q, cy = y + 9.5 * q;
        // The sweep from 270 to 630 is a full turn of radius q, centred 1.75q left of x and 9.5q
        // below y; the stroke that follows runs along that circle's line cy + q.
        arc(pen, Ccw, 270, 630, cx, cy, q);
        pen.DrawLineRight(cx, cy + q, x + 2 * q);
    }
}

void TelVowDrawSignO(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, w = g.CellWidth, x = g.ColX[2], y1 = g.RowY[1];
    const double r = s / 1.9;
    arc(pen, Cw, 190, 0, x + 4 * u / 5 + r - 2, y1 - r / 2 + 5, r);
    arc(pen, Cw, 170, 80, x + 4 * u / 5 + 3 * r - 2, y1 - r / 2 + 5, r);
    const double loop = 0.58 * r;
    arc(pen, Cw, 90, -270, x + 0.67 * w, y1 - 3 * loop + 38, loop);
    if (g.Index == 27) {
        const double hook = 0.7 * s / 4;
        arc(pen, Cw, 270, 0, x + 0.65 * w, g.RowY[0] - hook + 20, hook);
    }
}

void TelVowDrawSignAU(Primitives& pen, const double& X, const double& Y, const double& S)
{
    const double x = X, y = Y, r = S;
    pen.DrawLineRight(x - r, y - 9, x + r);
    arc(pen, Ccw, -90, 90, x + r, y - 9 - r, r);
    pen.DrawLineRight(x - r, y - 9 - 2 * r, x + 4.5 * r);
    arc(pen, Cw, 90, -270, x + 4.5 * r, y - 9 - r, r);
}

void TelVowDrawAnusvara(Primitives& pen, GlyphRec& g)
{
    // The direction and angles are written into the record and stay there after the call; Radius
    // and the centre are used exactly as the caller left them.
    g.ArcDir = Ccw;
    g.StartAngle = 90;
    // The ardhanusvara is the circle's left half.
    g.EndAngle = g.Index == 34 ? 270 : 450;
    pen.DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, g.CentreX[0], g.CentreY[0], g.Radius);
}

void TelVowDrawVisarga(Primitives& pen, GlyphRec& g)
{
    // With Radius 40 the dots have radius 10 and centres 20 above and below CentreY[0], leaving a
    // gap of 20 between them.
    const double r = g.Radius / 4;
    arc(pen, Ccw, 90, 450, g.CentreX[0], g.CentreY[0] - 2 * r, r);
    arc(pen, Ccw, 90, 450, g.CentreX[0], g.CentreY[0] + 2 * r, r);
}

void TelVowDrawVirama(Primitives& pen, GlyphRec&, const double& X, const double& Y, const double& S)
{
    const double x = X, y = Y, q = S / 4;
    pen.DrawLineLeft(x - q / 2, y - 9, x + q);
    arc(pen, Cw, 270, 90, x - q / 2, y - q - 10, q);
    // Each stroke leaves from where the half loop before it stopped.
    pen.DrawLineRight(x - q / 2, PenLastY, x + q);
    arc(pen, Cw, 270, 90, x - q / 2, (y - q - 10) - (2.54 * q - 10), q);
    pen.DrawLineRight(x - q / 2, PenLastY, x + 3 * q);
}

} // namespace zib
