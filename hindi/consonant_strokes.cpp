/*
 * Draws the strokes of the Hindi consonant tiles with a Primitives pen. Each HinConDraw function
 * reads its origin (WorkX[0], WorkY[0]), cell width W, cell height H, size s and quarter size q
 * from the GlyphRec. It writes the record's arc, angle and result fields as it draws, so
 * afterwards the record holds the last stroke's parameters. Strokes are chained: many start at
 * PenLastX/PenLastY, the end the previous stroke left, so some functions copy that point before an
 * arc overwrites it. ConLetter picks the letter from Index, AltFlag picks a variant form, and
 * certain Index values from 38 on drop or shorten the stem or head line.
 */
#include "hindi/consonant_strokes.h"

namespace zib {

namespace {

// The record's measures as the stroke rows name them.
struct Measures {
    // (x0, y0) is where HinConDrawStem starts down and HinConDrawHeadLine starts right; every
    // other stroke is measured from it.
    double x0, y0, W, H, s, q;
};
Measures ConMeasures(const GlyphRec& g)
{
    return {g.WorkX[0], g.WorkY[0], g.CellWidth, g.CellHeight, g.Size, g.QuarterSize};
}

// The letter (1..37) of a tile of any set.
int ConLetter(const GlyphRec& g) { return (g.Index - 1) % 37 + 1; }

// Arcs about (cx, cy) of radius r from a0 to a1 degrees, counter-clockwise
// (angles increasing) or clockwise on screen.
void ConArc(Primitives& pen, GlyphRec& g, int16_t dir, double cx, double cy, double r, double a0, double a1)
{
    // The parameters go into the record first and DrawArc is passed those fields, so after the
    // call the record keeps the last arc's direction, centre and angles.
    g.ArcDir = dir;
    g.CentreX[0] = cx;
    g.CentreY[0] = cy;
    g.StartAngle = a0;
    g.EndAngle = a1;
    g.LastResult = pen.DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, g.CentreX[0], g.CentreY[0], r);
}
void ConArcCcw(Primitives& pen, GlyphRec& g, double cx, double cy, double r, double a0, double a1)
{
    ConArc(pen, g, 1, cx, cy, r, a0, a1);
}
void ConArcCw(Primitives& pen, GlyphRec& g, double cx, double cy, double r, double a0, double a1)
{
    ConArc(pen, g, -1, cx, cy, r, a0, a1);
}

// Nga, Dda, jha and ha begin alike: a tick down from the head line, a short
// bar left and the upper bowl, which ends at a1.
void ConHookTop(Primitives& pen, GlyphRec& g, double a1)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // The bowl's centre lies 0.37s, its radius, straight below the bar's left end (0.67s - 0.3s),
    // so the circle's top point meets the bar.
    g.LastResult = pen.DrawLineDown(x0, y0, y0 + 0.3 * s);
    g.LastResult = pen.DrawLineLeft(x0 - 0.38 * s, y0 + 0.3 * s, x0);
    ConArcCcw(pen, g, x0 - 0.38 * s, y0 + 0.67 * s, 0.37 * s, 90, a1);
}

// Gha, ca and dha: the tail that rises from the lower bowl's end to the stem.
void ConBowlTail(Primitives& pen, GlyphRec& g)
{
    const double s = g.Size;
    // The centre is taken from PenLastX/PenLastY, so this must come right after the lower bowl;
    // after any other stroke the tail moves.
    ConArcCcw(pen, g, PenLastX + 0.0595 * s, PenLastY - 0.833 * s, 0.85 * s, 270, 345);
}

// Tha, sha and ya: the long curve down and left from the small bowl's end,
// and (tha, ya) the curve that rises from its end to the stem.
void ConLongCurve(Primitives& pen, GlyphRec& g)
{
    const double s = g.Size;
    // The centre is 0.9s left of the pen's end at the same height, with radius 0.9s. The pen's end
    // is therefore the circle's point at angle 0, where the arc starts at 360.
    ConArcCw(pen, g, PenLastX - 0.9 * s, PenLastY, 0.9 * s, 360, 290);
}
void ConRisingCurve(Primitives& pen, GlyphRec& g)
{
    const double s = g.Size;
    // The centre is 0.8s right of and 0.6s above the pen's end, exactly s away (0.8² + 0.6² = 1),
    // so the curve passes through that end.
    ConArcCcw(pen, g, PenLastX + 0.8 * s, PenLastY - 0.6 * s, s, 220, 290);
}

// Da and ksha: the small loop at the bowl's end, then the tail below it,
// hooked (a clockwise arc) or, in the other form, open (two arcs).
void ConSmallLoop(Primitives& pen, GlyphRec& g, double cx, double cy)
{
    // -35 to 325 is a whole turn.
    ConArcCcw(pen, g, cx, cy, 0.15 * g.Size, -35, 325);
}
void ConHookTail(Primitives& pen, GlyphRec& g, double cx, double cy)
{
    ConArcCw(pen, g, cx, cy, 0.25 * g.Size, 90, -50);
}
void ConOpenTail(Primitives& pen, GlyphRec& g, double cx, double cy)
{
    // Both arcs share one centre with radii 0.4s and 0.35s and start at 150; the inner one runs 11
    // degrees further.
    ConArcCcw(pen, g, cx, cy, 0.4 * g.Size, 150, 230);
    ConArcCcw(pen, g, cx, cy, 0.35 * g.Size, 150, 241);
}

// Page column of each letter, ka .. jnya.
constexpr int letterColumn[37] = {
    0, 1, 2, 3,     // ka kha ga gha
    0,              // nga
    0, 1, 2, 3,     // ca cha ja jha
    0,              // nya
    0, 1, 2, 3,     // Tta Ttha Dda Ddha
    0,              // Nna
    0, 1, 2, 3,     // ta tha da dha
    0,              // na
    0, 1, 2, 3,     // pa pha ba bha
    0,              // ma
    0, 1, 2, 3,     // ya ra la va
    0, 1, 2, 3,     // sha Ssa sa ha
    0, 1, 2, 3,     // Lla ksha tra jnya
};
} // namespace

// k must be 1..37. Each group of four gets columns 0..3, and a single letter after a group goes
// back to column 0; for example k = 4 gives 3 and k = 5 gives 0.
int HinConLetterColumn(int k) { return letterColumn[k - 1]; }

void HinConDrawStem(Primitives& pen, GlyphRec& g)
{
    const auto m = ConMeasures(g);
    g.LastResult = pen.DrawLineDown(m.x0, m.y0, m.y0 + 2 * m.H);
}

void HinConDrawHeadLine(Primitives& pen, GlyphRec& g)
{
    const auto m = ConMeasures(g);
    g.LastResult = pen.DrawLineRight(m.x0, m.y0, m.x0 + m.W);
}

void HinConDrawHalant(Primitives& pen, GlyphRec& g)
{
    const int k = ConLetter(g);
    const double W = g.CellWidth, H = g.CellHeight;
    // Moves the record's origin to the halant's place, on row 3 in the letter's column. A later
    // call that reads WorkX[0]/WorkY[0] therefore starts there, not at the letter.
    g.Radius = g.Size;
    g.WorkY[0] = g.RowY[3] + 0.15 * H;
    // For ga (k = 3), column 2, x = ColX[2] + 0.7 W; for ka, x = ColX[0] + 0.5 W.
    g.WorkX[0] = g.ColX[HinConLetterColumn(k)] + 0.5 * W;
    // Ka and kha have theirs at the middle of the column, the others further right.
    if (k != 1 && k != 2)
        g.WorkX[0] = g.WorkX[0] + 0.2 * W;
    g.StartAngle = 45;
    // A 45-degree ray that stops 0.45 H below its start.
    g.LastResult = pen.DrawRayDownRight(g.StartAngle, g.WorkX[0], g.WorkY[0], 0, g.WorkY[0] + 0.45 * H);
}

void HinConDrawKa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    ConArcCcw(pen, g, x0 + 0.11 * W + 0.72 * s, y0 + 0.96 * s, 0.6 * s, 45, 360);
    const double e1x = PenLastX; // the next arc overwrites the pen
    // Index 38 is ka of the set that starts there ((38 - 1) % 37 + 1 = 1); its second arc ends at
    // 70 instead of -100.
    ConArcCw(pen, g, e1x + 0.6 * s, y0 + 0.96 * s, 0.6 * s, 180, g.Index == 38 ? 70 : -100);
    // The stem and head line are placed from the first arc's end, not from x0. The head line ends
    // 1.2s past that end, the second arc's diameter.
    g.LastResult = pen.DrawLineDown(e1x, y0, y0 + 2 * H);
    g.LastResult = pen.DrawLineRight(x0 + 0.11 * W + 0.12 * s, y0, e1x + 1.2 * s);
}

void HinConDrawKha(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    g.LastResult = pen.DrawLineDown(x0 + 0.3 * W, y0, y0 + H);
    ConArcCw(pen, g, x0 + 0.3 * W - 0.2 * s, y0 + H, 0.2 * s, 0, -160);
    ConArcCcw(pen, g, PenLastX + 0.89 * s, PenLastY, 0.89 * s, 180, 340);
    ConArcCcw(pen, g, x0 + 0.71 * W - 0.4 * s, y0 + H, 0.4 * s, 60, 360);
    // Index 39, kha of the set from 38, has no stem; the head line is drawn either way.
    if (g.Index != 39)
        g.LastResult = pen.DrawLineDown(x0 + 0.71 * W, y0, y0 + 2 * H);
    g.LastResult = pen.DrawLineRight(x0 + 0.2 * W, y0, x0 + 0.81 * W);
}

void HinConDrawGa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // With AltFlag 1 the left part is a half bowl rising into a line. Otherwise it is a 45-degree
    // ray from mid height, with the line starting 0.01 H lower.
    if (g.AltFlag == 1) {
        ConArcCcw(pen, g, x0 + 0.4 * W - 0.35 * s, y0 + 1.4 * H, 0.35 * s, 180, 360);
        g.LastResult = pen.DrawLineUp(x0 + 0.4 * W, y0 + 1.4 * H, y0);
    } else {
        g.StartAngle = 45;
        g.LastResult = pen.DrawRayDownRight(g.StartAngle, x0 + 0.25 * W, y0 + H, 0, y0 + 1.49 * H);
        g.LastResult = pen.DrawLineUp(x0 + 0.4 * W, y0 + 1.5 * H, y0);
    }
    // Index 40 is ga of the set from 38 ((40 - 1) % 37 + 1 = 3). It has no stem, and its head line
    // ends at 0.55 W instead of 0.8 W.
    if (g.Index != 40)
        g.LastResult = pen.DrawLineDown(x0 + 0.71 * W, y0, y0 + 2 * H);
    g.LastResult = pen.DrawLineRight(x0 + 0.2 * W, y0, g.Index == 40 ? x0 + 0.55 * W : x0 + 0.8 * W);
}

void HinConDrawGha(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // Two bowls of radius 0.45s with centres 0.9s apart, so the first's lowest point is the
    // second's highest (both at y0 + 0.9s). g.Mode is left at 3.
    for (g.Mode = 1; g.Mode <= 2; ++g.Mode) {
        if (g.Mode == 1)
            ConArcCcw(pen, g, x0 + 0.3 * W - 0.45 * s, y0 + 0.45 * s, 0.45 * s, 90, 270);
        else
            ConArcCcw(pen, g, x0 + 0.3 * W - 0.45 * s, y0 + 1.35 * s, 0.45 * s, 90, 272);
    }
    ConBowlTail(pen, g);
}

void HinConDrawNgaDda(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // The upper bowl ends at 270 here; ha uses 260.
    ConHookTop(pen, g, 270);
    ConArcCw(pen, g, x0 - 0.38 * s, y0 + 1.534 * s, 0.48 * s, 90, -150);
    const int k = ConLetter(g);
    // Dda (k 13) shares every stroke but this dot, which is a full turn, 90 to 450, of radius
    // 0.07s.
    if (k == 5) // nga's dot
        ConArcCcw(pen, g, x0 + 0.1 * W, y0 + 0.65 * H, 0.07 * s, 90, 450);
    g.LastResult = pen.DrawLineRight(x0 - 0.851 * s, y0, x0 + 0.4255 * s);
}

void HinConDrawCha(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // A short bar at 0.65 H, then a single bowl, and the tail from that bowl's end.
    g.LastResult = pen.DrawLineRight(x0 - 0.04 * W, y0 + 0.65 * H, x0 + 0.17 * W);
    ConArcCcw(pen, g, x0 + 0.3 * W - 0.45 * s, y0 + 1.125 * s, 0.45 * s, 90, 270);
    ConBowlTail(pen, g);
}

void HinConDrawChha(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    for (g.Mode = 1; g.Mode <= 2; ++g.Mode) {
        if (g.Mode == 1)
            ConArcCcw(pen, g, x0 + 0.3 * W - 0.35 * s, y0 + 0.6475 * s, 0.35 * s, 65, 270);
        else
            ConArcCcw(pen, g, x0 + 0.3 * W - 0.315 * s, y0 + 1.475 * s, 0.45 * s, 90, 272);
    }
    // An arc of radius s from the lower bowl's end, then a full circle (0 to 360) of radius 0.34s.
    ConArcCcw(pen, g, PenLastX + 0.07 * s, PenLastY - 0.99 * s, s, 270, 370);
    ConArcCcw(pen, g, x0 + 0.3 * W + 0.391 * s, y0 + 0.714 * s, 0.34 * s, 0, 360);
    // AltFlag 1 adds a clockwise arc from 160 to 0, right of the circle.
    if (g.AltFlag == 1)
        ConArcCw(pen, g, x0 + 0.49 * W + 0.391 * s, y0 + 0.8 * H, 0.25 * s, 160, 0);
}

void HinConDrawJa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    ConArcCcw(pen, g, x0 + 0.3 * W, y0 + 0.7 * H, 0.85 * s, 180, 270);
    // Each stroke starts from the previous one's end through PenLastX/PenLastY, so the three must
    // stay in this order.
    ConArcCcw(pen, g, PenLastX, PenLastY - 0.45 * H, 0.45 * s, 270, 450);
    g.LastResult = pen.DrawLineRight(PenLastX, PenLastY, PenLastX + 0.21 * W);
}

void HinConDrawJha(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    ConHookTop(pen, g, 270);
    const double e3x = PenLastX, e3y = PenLastY; // the next arc overwrites the pen
    ConArcCw(pen, g, x0 - 0.38 * s, y0 + 1.534 * s, 0.48 * s, 90, -150);
    g.StartAngle = 60;
    // The 60-degree ray starts at the lower bowl's end and drops 0.15 W, a length taken from the
    // width.
    g.LastResult = pen.DrawRayDownRight(g.StartAngle, PenLastX, PenLastY, 0, PenLastY + 0.15 * W);
    // The bar is placed by scaling the top bowl's end about the window's origin.
    g.LastResult = pen.DrawLineRight(1.02 * e3x, 1.015 * e3y, 1.02 * e3x + 0.6845 * s);
}

void HinConDrawNya(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    ConArcCw(pen, g, x0 - 0.1 * W, y0 + H, 0.5 * s, 90, -90);
    g.LastResult = pen.DrawLineRight(x0 - 0.1 * W + 0.5 * s, y0 + H, x0 - 0.1 * W + s);
}

void HinConDrawTtaTthaDdha(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    const int k = ConLetter(g);
    g.LastResult = pen.DrawLineDown(x0, y0, y0 + 0.4 * s);
    // Tta (k 11) and Ddha (k 14) stop the bowl at 310.
    ConArcCcw(pen, g, x0, y0 + 1.15 * s, 0.75 * s, 90, k == 12 ? 450 : 310); // Ttha closes its circle
    if (k == 14) // Ddha's loop
        ConArcCcw(pen, g, PenLastX - 0.207 * s, y0 + 1.495 * s, 0.3 * s, -36, 325);
    g.LastResult = pen.DrawLineRight(x0 - 0.8 * s, y0, x0 + 0.8 * s);
}

void HinConDrawNna(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // The left stem goes down past mid height into a half bowl, and a line rises from the bowl's
    // end back to the head line.
    g.LastResult = pen.DrawLineDown(x0 + 0.25 * W, y0, y0 + H + 0.4 * s);
    ConArcCcw(pen, g, x0 + 0.25 * W + 0.4 * s, y0 + H + 0.4 * s, 0.4 * s, 180, 360);
    g.LastResult = pen.DrawLineUp(PenLastX, PenLastY, y0);
    // Index 52, Nna of the set from 38, has no right stem, and its head line ends 0.2 W sooner.
    if (g.Index != 52)
        g.LastResult = pen.DrawLineDown(x0 + 0.71 * W, y0, y0 + 2 * H);
    g.LastResult = pen.DrawLineRight(x0 + 0.14 * W, y0, g.Index == 52 ? x0 + 0.61 * W : x0 + 0.81 * W);
}

void HinConDrawTa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // Only Index 53 (ta of the set from 38) with AltFlag 1 ends the bowl at 180 rather than 210.
    const bool halfAlt = g.Index == 53 && g.AltFlag == 1;
    g.LastResult = pen.DrawLineLeft(x0, y0 + 0.85 * H, x0 + 0.25 * W);
    ConArcCcw(pen, g, x0, y0 + 0.85 * H + 0.37 * s, 0.37 * s, 90, halfAlt ? 180 : 210);
    g.StartAngle = 30;
    g.LastResult = pen.DrawRayDownRight(g.StartAngle, PenLastX, PenLastY, 0, PenLastY + 0.6 * H);
    // Index 53 stops after the ray, with no stem and no head line.
    if (g.Index == 53)
        return;
    g.LastResult = pen.DrawLineDown(x0 + 0.25 * W, y0, y0 + 2 * H);
    g.LastResult = pen.DrawLineRight(x0 - 0.1 * W, y0, x0 + 0.4 * W);
}

void HinConDrawThaSha(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    ConArcCw(pen, g, x0 + 0.3 * W - 0.45 * s, y0 + 0.3 * H, 0.3 * s, 360, 0);
    ConLongCurve(pen, g);
    // k 17 ends in the rising curve; the other letter ends in a 40-degree ray down to the foot at
    // y0 + 2H.
    if (ConLetter(g) == 17) {
        ConRisingCurve(pen, g);
    } else {
        g.StartAngle = 40;
        g.LastResult = pen.DrawRayDownRight(g.StartAngle, PenLastX, PenLastY, 0, y0 + 2 * H);
    }
}

void HinConDrawDa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    g.LastResult = pen.DrawLineDown(x0, y0, y0 + 0.4 * s);
    g.LastResult = pen.DrawLineLeft(x0 - 0.38 * s, y0 + 0.4 * s, x0);
    ConArcCcw(pen, g, x0 - 0.1 * W, y0 + 1.1 * s, 0.7 * s, 85, 313);
    const double e3x = PenLastX; // the loop overwrites the pen
    // AltFlag 1 gives the open tail, otherwise the hooked one. The two forms place the loop
    // slightly differently (1.1 H against 1.08 H down).
    if (g.AltFlag == 1) {
        ConSmallLoop(pen, g, e3x - 0.12 * s, y0 + 1.1 * H + 0.4 * s);
        ConOpenTail(pen, g, e3x + 0.07 * W, y0 + 1.1 * H + 0.56 * s);
    } else {
        ConSmallLoop(pen, g, e3x - 0.0825 * s, y0 + 1.08 * H + 0.4 * s);
        ConHookTail(pen, g, e3x, y0 + 1.08 * H + 0.775 * s);
    }
    // Index 55, da of the set from 38, has no head line.
    if (g.Index != 55)
        g.LastResult = pen.DrawLineRight(x0 - s, y0, x0 + 0.6 * s);
}

void HinConDrawDha(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // A full turn, 180 to 540, above and left of the bowls.
    ConArcCcw(pen, g, x0 + 0.3 * W - 0.602 * s, y0 + 0.252 * s, 0.28 * s, 180, 540);
    for (g.Mode = 1; g.Mode <= 2; ++g.Mode) {
        if (g.Mode == 1)
            ConArcCcw(pen, g, x0 + 0.3 * W - 0.45 * s, y0 + 0.36 * s, 0.45 * s, 170, 270);
        else
            ConArcCcw(pen, g, x0 + 0.3 * W - 0.45 * s, y0 + 1.26 * s, 0.45 * s, 90, 272);
    }
    ConBowlTail(pen, g);
}

void HinConDrawNa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // Clockwise from 90 to -270 is a full turn, and the bar starts where the turn ends.
    ConArcCw(pen, g, x0 + 0.16 * W, y0 + H, 0.35 * s, 90, -270);
    g.LastResult = pen.DrawLineRight(PenLastX, PenLastY, PenLastX + 0.35 * W);
}

void HinConDrawPaPhaSsa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    const int k = ConLetter(g);
    const bool half = g.Index == 58 || g.Index == 68; // half pa and half Ssa
    g.LastResult = pen.DrawLineDown(x0 + 0.25 * W, y0, y0 + 0.2 * H + 0.55 * s);
    // Half forms stop the bowl at 310 and skip the stem; otherwise the stem goes down from the
    // bowl's end at 360.
    ConArcCcw(pen, g, x0 + 0.25 * W + 0.55 * s, y0 + 0.2 * H + 0.55 * s, 0.55 * s, 180, half ? 310 : 360);
    if (!half)
        g.LastResult = pen.DrawLineDown(PenLastX, y0, y0 + 2 * H);
    // Pha (k 22) adds a hook. Index 59 (pha of the set from 38) ends it at 30, and other pha tiles
    // end it at -70.
    if (k == 22)
        ConArcCw(pen, g, PenLastX + 0.55 * s - 2, PenLastY + 0.4 * H, 0.55 * s, 163, g.Index == 59 ? 30 : -70);
    // Ssa (k 31) adds a 40-degree ray measured in quarter sizes, from 0.2q to 4.2q below the head
    // line.
    if (k == 31) {
        g.StartAngle = 40;
        g.LastResult = pen.DrawRayDownRight(g.StartAngle, x0 + 0.25 * W + 0.55 * s - 1.9 * q, y0 + 0.2 * q, 0,
                                            y0 + 4.2 * q);
    }
    // Head line length is 0.8 W for pha, 0.45 W for half forms and 0.6 W for the rest; for
    // example, pa at Index 21 gets 0.6 W.
    const double L = k == 22 ? 0.8 * W : half ? 0.45 * W : 0.6 * W;
    g.LastResult = pen.DrawLineRight(x0 + 0.12 * W, y0, x0 + 0.12 * W + L);
}

void HinConDrawBaVa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // Va (k 29) is only this arc, 60 to 335.
    ConArcCcw(pen, g, x0 - 0.1 * W, y0 + H, 0.5 * s, 60, 335);
    if (ConLetter(g) == 23) { // ba's diagonal
        g.StartAngle = 40;
        g.LastResult = pen.DrawRayDownRight(g.StartAngle, x0 - 0.1 * W - 0.35 * s, y0 + 0.6 * s, 0, y0 + 1.325 * s);
    }
}

void HinConDrawBhaMa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // Bha (k 24) is drawn here and returns; any other letter sent to this function gets the form
    // below.
    if (ConLetter(g) == 24) {
        ConArcCw(pen, g, x0 + 0.1 * W, y0 + 0.2 * H, 0.25 * s, 360, 0);
        const double e1x = PenLastX, e1y = PenLastY;
        // The stem drops one cell height from the small arc's end, and the hook starts at its
        // foot.
        g.LastResult = pen.DrawLineDown(e1x, e1y, e1y + H);
        ConArcCw(pen, g, e1x - 0.2 * s, e1y + H, 0.2 * s, 360, 90);
        g.LastResult = pen.DrawLineRight(PenLastX, PenLastY, PenLastX + 0.32 * W);
        return;
    }
    g.LastResult = pen.DrawLineDown(x0 + 0.1 * W + 0.25 * s, y0, y0 + 1.2 * H);
    ConArcCw(pen, g, x0 + 0.1 * W + 0.05 * s, y0 + 1.2 * H, 0.2 * s, 360, 90);
    // Ma's bar leaves the loop's top, as bha's does; at the head line's
    // height it would only thicken the head line.
    g.LastResult = pen.DrawLineRight(PenLastX, PenLastY, PenLastX + 0.32 * W);
}

void HinConDrawYa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // The same long and rising curves as tha, started from a small arc running 55 to 0 instead of
    // tha's 360 to 0.
    ConArcCw(pen, g, x0 + 0.3 * W - 0.45 * s, y0 + 0.25 * H, 0.3 * s, 55, 0);
    ConLongCurve(pen, g);
    ConRisingCurve(pen, g);
}

void HinConDrawRaSa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // All three strokes are shared by both letters. The arc's centre is 0.4s left of the stem's
    // foot with radius 0.4s, so its start at 0 is that foot, and the ray runs from its end down to
    // y0 + 2H.
    g.LastResult = pen.DrawLineDown(x0 + 0.3 * W, y0, y0 + 0.75 * H);
    ConArcCw(pen, g, x0 + 0.3 * W - 0.4 * s, y0 + 0.75 * H, 0.4 * s, 0, -130);
    g.StartAngle = 40;
    g.LastResult = pen.DrawRayDownRight(g.StartAngle, PenLastX, PenLastY, 0, y0 + 2 * H);
}

void HinConDrawLa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // Two clockwise arcs of radius 0.9s whose centres are 1.8s apart, one diameter.
    ConArcCw(pen, g, x0, y0 + 1.4 * H, 0.9 * s, 260, 0);
    ConArcCw(pen, g, x0 + 1.8 * s, y0 + 1.4 * H, 0.9 * s, 180, 40);
}

void HinConDrawHa(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // The upper bowl stops at 260, short of the 270 used by nga and jha.
    ConHookTop(pen, g, 260);
    ConArcCcw(pen, g, x0 + 0.002 * W, y0 + 1.25 * H, 0.2 * s, 280, 400);
    ConArcCcw(pen, g, x0 + 0.05 * W - 0.38 * s, y0 + 1.47 * s, 0.5 * s, 40, 270);
    // Index 70, ha of the set from 38, has no head line.
    if (g.Index != 70)
        g.LastResult = pen.DrawLineRight(x0 - 0.8695 * s, y0, x0 + 0.4255 * s);
}

void HinConDrawLla(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    // Laid out like ka, but both arcs are full turns (0 to 360 and 180 to -180), and the short
    // stem sits 0.2 W right of the first arc's end.
    ConArcCcw(pen, g, x0 + 0.11 * W + 0.72 * s, y0 + 0.96 * s, 0.6 * s, 0, 360);
    const double e1x = PenLastX; // the next arc overwrites the pen
    ConArcCw(pen, g, e1x + 0.6 * s, y0 + 0.96 * s, 0.6 * s, 180, -180);
    g.LastResult = pen.DrawLineDown(e1x + 0.2 * W, y0, y0 + 0.35 * H);
    // Index 71, Lla of the set from 38, has no head line.
    if (g.Index != 71)
        g.LastResult = pen.DrawLineRight(x0 + 0.11 * W + 0.12 * s, y0, e1x + 1.2 * s);
}

void HinConDrawKsha(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    g.LastResult = pen.DrawLineLeft(x0 + 0.1 * W, y0 + 0.66 * H, x0 + 0.45 * W);
    // A clockwise arc from 270 to -90, a full turn, then a bowl whose centre is 0.5s below the
    // arc's end.
    ConArcCw(pen, g, x0 + 0.1 * W, y0 + 0.26 * H, 0.4 * s, 270, -90);
    ConArcCcw(pen, g, PenLastX, PenLastY + 0.5 * s, 0.5 * s, 90, 340);
    const double e3x = PenLastX, e3y = PenLastY; // the loop overwrites the pen
    ConSmallLoop(pen, g, e3x - 0.15 * s, e3y);
    // The tail is open or hooked, as in da, but placed from the bowl's end saved in e3x and e3y.
    if (g.AltFlag == 1)
        ConOpenTail(pen, g, e3x + 0.07 * W, e3y + 0.06 * s);
    else
        ConHookTail(pen, g, e3x, e3y + 0.4375 * s);
}

void HinConDrawTra(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    ConArcCw(pen, g, x0 - 0.05 * W, y0 + 0.75 * H, 0.35 * s, 160, 45);
    const double e1x = PenLastX, e1y = PenLastY;
    g.StartAngle = 50;
    g.LastResult = pen.DrawRayDownRight(g.StartAngle, e1x, e1y, 0, e1y + 0.5 * H);
    // Both rays use the angle 50 set once in StartAngle. The second starts at the first's end
    // height, 0.18 W right of the arc's end, and goes down-left to 1.3 H below it.
    g.LastResult = pen.DrawRayDownLeft(g.StartAngle, e1x + 0.18 * W, e1y + 0.5 * H, 0, e1y + 1.3 * H);
}

void HinConDrawGya(Primitives& pen, GlyphRec& g)
{
    const auto [x0, y0, W, H, s, q] = ConMeasures(g);
    g.LastResult = pen.DrawLineLeft(x0 + 0.22 * W, y0 + 0.65 * H, x0 + 0.52 * W);
    // The centre is 0.45s, the radius, below the bar's left end, so the arc hangs from that end.
    // The 40-degree ray after it is placed from the origin, not from the pen.
    ConArcCw(pen, g, x0 + 0.22 * W, y0 + 0.65 * H + 0.45 * s, 0.45 * s, 90, -140);
    g.StartAngle = 40;
    g.LastResult = pen.DrawRayDownRight(g.StartAngle, x0 + 0.22 * W - 0.3645 * s, y0 + 1.35 * s, 0, y0 + 2.0025 * s);
}

} // namespace zib
