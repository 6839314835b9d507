/*
 * Draws the vowels and the ma, na and ha virama forms as sequences of arcs and lines, placed on
 * the record's column and row lines and sized from Unit, TenthUnit and Size. Most routines write
 * Radius, CentreX, CentreY or SecondRadius into the record as they go, and later strokes in the
 * same routine read those values back, so the order of steps matters. Several strokes start from
 * PenLastX and PenLastY, the point where the previous arc ended. Index chooses the column and any
 * extra long-vowel strokes, and the sign routines are reused for bowls, tails and viramas.
 */
#include "telugu/vowel_strokes.h"

#include "telugu/vowel_sign_strokes.h"

namespace zib {

namespace {

constexpr int16_t Ccw = 1, Cw = -1;

// Unlike the sign strokes, every arc here passes the record's ArcSpare through as DrawArc's second
// argument.
void arc(Primitives& pen, GlyphRec& g, int16_t dir, double a0, double a1, double cx, double cy, double r)
{
    pen.DrawArc(dir, g.ArcSpare, a0, a1, cx, cy, r);
}

// The a between column lines xa and xb: the head circle, the big bowl, the
// small closing arc and the stroke back to the left from where it stops.
void aBody(Primitives& pen, GlyphRec& g, double xa, double xb)
{
    const double u = g.Unit, t = g.TenthUnit, w = g.CellWidth, y1 = g.RowY[1], y2 = g.RowY[2];
    // Radius is overwritten before each arc and is left at 7.4 tenths when the routine returns;
    // the final stroke runs 2.2u to the left from where the small arc stopped.
    g.Radius = 6 * t;
    arc(pen, g, Ccw, -180, 180, xa + u / 2 + 2 + g.Radius, y1 + g.Radius, g.Radius);
    g.Radius = 20 * t;
    arc(pen, g, Ccw, -195, 3, xa + w / 2, y2 - u / 2 - 3, g.Radius);
    g.Radius = 7.4 * t;
    arc(pen, g, Ccw, -2, 270, xb - u / 2 - g.Radius, y2 - g.Radius, g.Radius);
    pen.DrawLineLeft(PenLastX - 11 * u / 5, PenLastY, PenLastX);
}

// Down round a loop on row line yTop's side and on into the loop below it:
// the first half of vocalic r and o, the middle of vocalic l.
void sCurve(Primitives& pen, GlyphRec& g, double cx, double cyTop, double cyLow, double r)
{
    // Both loops share the radius and the centre x, so cyLow - cyTop sets their vertical spacing;
    // callers pass centres one row apart or, for the small sign, 2r apart.
    arc(pen, g, Cw, 180, -90, cx, cyTop, r);
    arc(pen, g, Ccw, 90, 360, cx, cyLow, r);
}

// ma, na and ha in column 3 up to their big arc (to angle end); the first
// circle runs from a0 to a1 in direction dir. Radius is s/2 afterwards.
void consonantBody(Primitives& pen, GlyphRec& g, int16_t dir, double a0, double a1, double end)
{
    const double u = g.Unit, s = g.Size, x = g.ColX[3], y2 = g.RowY[2];
    // The second circle's centre is 2·Radius, that is s, right of the first, so the two touch;
    // CentreX[0], CentreX[1] and Radius stay set for the virama and the ma bowl.
    g.Radius = s / 2;
    g.CentreX[0] = x + 0.9 * u;
    arc(pen, g, dir, a0, a1, g.CentreX[0], y2 + g.Radius, g.Radius);
    g.CentreX[1] = g.CentreX[0] + 2 * g.Radius;
    arc(pen, g, Ccw, 190, 346, g.CentreX[1], y2 + g.Radius, g.Radius);
    arc(pen, g, Ccw, 332, end, g.CentreX[1] - 0.56 * s, 1.01 * y2, 1.19 * s);
}

// The virama that closes ma and na, at X3 + Radius + 33 on row line 1.
void consonantVirama(Primitives& pen, GlyphRec& g)
{
    g.SecondRadius = g.Size;
    // WorkY[1] is read as the caller left it, and X3 + Radius + 33 depends on whatever Radius the
    // body left behind: s/2 after ma and na, s/4 after ha.
    g.WorkX[0] = g.ColX[3] + g.Radius + 33;
    TelVowDrawVirama(pen, g, g.WorkX[0], g.WorkY[1], g.SecondRadius);
}

} // namespace

namespace {
// The tail loops at the end (x, y) of a line: one below it, one above it.
void tailLoopsAfter(Primitives& pen, GlyphRec& g, double x, double y, double r)
{
    g.Radius = r;
    g.CentreX[0] = x;
    g.CentreY[0] = y + g.Radius;
    g.CentreY[1] = y - g.Radius;
    TelVowTailLoops(pen, g);
}
} // namespace

void TelVowTailLoops(Primitives& pen, GlyphRec& g)
{
    // After the call the record holds the second arc's settings: StartAngle -90, EndAngle 180 and
    // ArcDir Ccw.
    g.StartAngle = 90;
    g.EndAngle = -270;
    g.ArcDir = Cw;
    pen.DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, g.CentreX[0], g.CentreY[0], g.Radius);
    g.StartAngle = -90;
    g.EndAngle = 180;
    g.ArcDir = Ccw;
    pen.DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, g.CentreX[0], g.CentreY[1], g.Radius);
}

void TelVowDrawA(Primitives& pen, GlyphRec& g)
{
    // Every Index other than 2 draws the plain a in column 0; only 2 draws the wider form spanning
    // columns 1 and 2.
    if (g.Index != 2) {
        aBody(pen, g, g.ColX[0], g.ColX[1]);
        return;
    }
    const double u = g.Unit, t = g.TenthUnit, w = g.CellWidth, x1 = g.ColX[1], x2 = g.ColX[2];
    const double y1 = g.RowY[1], y2 = g.RowY[2];
    g.Radius = 6 * t;
    arc(pen, g, Ccw, -180, 180, x1 + u / 2 + 2 + g.Radius, y1 + g.Radius, g.Radius);
    g.Radius = 21 * t;
    arc(pen, g, Ccw, -195, -45, x1 + w / 2 + 5, y2 - u / 2 - 3, g.Radius);
    g.Radius = 5 * t;
    arc(pen, g, Ccw, -60, 90, x2 - u / 2 - 5 * t - 10, y2 + g.Radius, g.Radius);
    g.Radius = 7.5 * t;
    arc(pen, g, Cw, 270, -90, x2 - u / 2 - g.Radius, y2 - g.Radius, g.Radius);
    pen.DrawLineLeft(PenLastX - 11 * u / 5, PenLastY, PenLastX);
}

void TelVowDrawACarrier(Primitives& pen, GlyphRec& g)
{
    if (g.Index == 2)
        aBody(pen, g, g.ColX[2], g.ColX[3]);
    else
        aBody(pen, g, g.ColX[0], g.ColX[1]);
}

void TelVowDrawI(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, x = g.ColX[2], y1 = g.RowY[1], y2 = g.RowY[2], y3 = g.RowY[3];
    g.Radius = 2 * s / 3;
    g.CentreX[0] = x + u / 2 + g.Radius;
    arc(pen, g, Cw, 200, 0, g.CentreX[0], y1 + g.Radius, g.Radius);
    g.CentreX[0] = g.CentreX[0] + 2 * g.Radius;
    arc(pen, g, Cw, 180, -10, g.CentreX[0], y1 + g.Radius, g.Radius);
    g.Radius = 4 * s / 3;
    arc(pen, g, Cw, -5, -130, x + u / 2 + g.Radius, y2 - u / 2, g.Radius);
    // Radius goes from 4s/3 to a fifth of that for the small turn and then back to 4s/3 for the
    // last arc; with s = 150 that is 200, 40 and 200.
    g.Radius = g.Radius / 5;
    arc(pen, g, Cw, -120, -255, x + 7 * u / 5, y2 + 1.5 * g.Radius + 3, g.Radius);
    g.Radius = g.Radius * 5;
    arc(pen, g, Cw, -240, -345, x + u / 2 - 10 + g.Radius, y3 + 3 * g.Radius / 10 - 5, g.Radius);
}

void TelVowDrawII(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, h = g.RowPitch, x = g.ColX[3], y1 = g.RowY[1], y2 = g.RowY[2];
    g.Radius = s;
    g.CentreX[0] = x + u / 2 + u / 5 + s;
    arc(pen, g, Ccw, 90, 450, g.CentreX[0], y2, g.Radius);
    pen.DrawRayDownRight(50, x + 1.5 * u, y1 - h / 2, 0, y1);
    pen.DrawRayUp(50, g.CentreX[0], y1, 0, y1 - h / 1.5);
    // The stroke ends at x + u + 2s + s/2.5, and the tail loops of radius s/2.5 hang from that
    // end, one centred below it and one above.
    const double end = x + 3 * u / 5 + 2 * u / 5 + 2 * s + s / 2.5;
    pen.DrawLineRight(x + 2 * u / 5, y2, end);
    tailLoopsAfter(pen, g, end, y2, s / 2.5);
}

void TelVowDrawU(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, h = g.RowPitch, y1 = g.RowY[1], y2 = g.RowY[2];
    const bool uu = g.Index == 6;
    const double x = uu ? g.ColX[1] : g.ColX[0];
    g.Radius = 4 * s / 3;
    g.CentreX[0] = x + 2 * u / 5 + g.Radius;
    g.CentreY[0] = y2 + u / 2;
    arc(pen, g, Ccw, 30, 185, g.CentreX[0], g.CentreY[0], g.Radius);
    // The two small arcs have half the big radius, with centres first u left of the big centre and
    // then 2·SecondRadius further right, so they sit side by side.
    g.SecondRadius = g.Radius / 2;
    g.CentreX[1] = g.CentreX[0] - u;
    arc(pen, g, Ccw, 180, 360, g.CentreX[1], g.CentreY[0], g.SecondRadius);
    g.CentreX[1] = g.CentreX[1] + 2 * g.SecondRadius;
    arc(pen, g, Ccw, 180, 370, g.CentreX[1], g.CentreY[0], g.SecondRadius);
    if (!uu) {
        pen.DrawLineDown(g.CentreX[0], y1 - h / 2, y1);
        pen.DrawLineRight(g.ColX[0] + u / 5, y2, g.ColX[1] - u / 5);
        return;
    }
    // The long uu gets two ticks, 0.3 row pitch either side of the big arc's centre, in place of
    // the single tick.
    pen.DrawLineDown(g.CentreX[0] - 1.5 * h / 5, y1 - h / 2, y1);
    pen.DrawLineDown(g.CentreX[0] + 1.5 * h / 5, y1 - h / 2, y1);
    const double end = g.ColX[2] - u / 5 + s / 2.5;
    pen.DrawLineRight(g.ColX[1] + u / 5, y2, end);
    tailLoopsAfter(pen, g, end, y2, s / 2.5);
}

void TelVowDrawVocalicR(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, y1 = g.RowY[1], y2 = g.RowY[2];
    const bool rr = g.Index == 8;
    const double x = rr ? g.ColX[2] : g.ColX[0];
    const double r = s / 2, cx = x + u / 2 + r;
    sCurve(pen, g, cx, y1 + r, y2 + r, r);
    double loop = cx;
    // Each pass moves 2r, that is s, to the right, giving loops centred at cx + s, cx + 2s and cx
    // + 3s; each TelVowDrawBowl call overwrites CentreX[0] and CentreX[1].
    for (int k = 0; k < 3; ++k) {
        loop = loop + 2 * r;
        TelVowDrawBowl(pen, g, loop, y2, 402);
    }
    if (!rr)
        return;
    // The long tail: along the head line from where the last loop stopped,
    // with a loop hanging below its end.
    const double end = PenLastX + s + s / 2;
    // The stroke runs from where the last bowl's big arc stopped, along the head line y1.
    pen.DrawLineRight(PenLastX, y1, end);
    arc(pen, g, Cw, 90, -270, end, y1 + s / 2, s / 2);
}

void TelVowDrawE(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, r = s / 2, y2 = g.RowY[2];
    const bool ee = g.Index == 10;
    const double x = ee ? g.ColX[1] : g.ColX[0];
    arc(pen, g, Ccw, 0, 360, x + 4 * u / 5 + r, y2 + r, r);
    TelVowDrawEBody(pen, g, x, g.RowY[1], y2);
    if (ee)
        arc(pen, g, Cw, 180, 90, g.CentreX[1] + s / 2, g.RowY[0] + 2 * s / 2, s / 2);
}

void TelVowDrawAI(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, x = g.ColX[2], y1 = g.RowY[1];
    g.Radius = s / 1.9;
    arc(pen, g, Cw, 200, 0, x + 4 * u / 5 + g.Radius - 2, y1 + g.Radius, g.Radius);
    arc(pen, g, Cw, 170, 16, x + 4 * u / 5 + 3 * g.Radius - 2, y1 + g.Radius, g.Radius);
    // The lower part reads only its own measures from the record, not the Radius set here.
    TelVowDrawAILower(pen, g);
}

void TelVowDrawAILower(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, x = g.ColX[2], y1 = g.RowY[1], y2 = g.RowY[2];
    const double b = x + 4 * u / 5 + s / 2 + s;
    arc(pen, g, Cw, 380, 355, b - 2 - s / 2.95, y1 + s - 20, s);
    arc(pen, g, Cw, 365, 335, b - 6.5 * u / 5, y2, 1.5 * s);
    arc(pen, g, Cw, 346, 190, b, y2 + s / 2, s / 2);
    arc(pen, g, Cw, 360, 0, x + 4 * u / 5 + s / 2, y2 + s / 2, s / 2);
}

void TelVowDrawO(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, r = s / 2, y1 = g.RowY[1], y2 = g.RowY[2];
    // Index 14 goes to column 2, 13 to column 1, and every other Index to column 0.
    const double x = g.Index == 14 ? g.ColX[2] : g.Index == 13 ? g.ColX[1] : g.ColX[0];
    const double cx = x + u / 2 + r;
    sCurve(pen, g, cx, y1 + r, y2 + r, r);
    arc(pen, g, Ccw, 190, 380, cx + 2 * r, y2 + r, r);
    if (g.Index == 13)
        arc(pen, g, Cw, 180, 0, cx + 2 * r - s / 2, g.RowY[0] + 1.8 * s / 2, s / 2);
    if (g.Index == 14) {
        // WorkX[0] and SecondRadius are written first, then the au sign is drawn with size s/4 at
        // the caller's WorkY[1].
        g.WorkX[0] = x + u / 2 + s / 2;
        g.SecondRadius = s / 4;
        TelVowDrawSignAU(pen, g.WorkX[0], g.WorkY[1], g.SecondRadius);
    }
}

void TelVowDrawVocalicL(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, r = s / 2, y1 = g.RowY[1], y2 = g.RowY[2];
    const bool ll = g.Index == 32;
    const double x = ll ? g.ColX[1] : g.ColX[0];
    const double cx = x + u / 2 + r;
    arc(pen, g, Cw, 180, 0, cx, y1 + r, r);
    sCurve(pen, g, cx + 2 * r, y1 + r, y2 + r, r);
    if (!ll)
        return;
    const double end = PenLastX + 0.8 * s;
    pen.DrawLineRight(PenLastX, y2 + r, end);
    arc(pen, g, Cw, 90, -270, end, y2 + 3 * (s / 4), s / 4);
}

void TelVowDrawSignVocalicL(Primitives& pen, GlyphRec& g)
{
    const double u = g.Unit, s = g.Size, r = s / 4, y3 = g.RowY[3];
    const bool ll = g.Index == 30;
    const double x = ll ? g.ColX[1] : g.ColX[0];
    const double cx = x + u / 2 + r;
    arc(pen, g, Cw, 180, 0, cx, y3 + r, r);
    sCurve(pen, g, cx + 2 * r, y3 + r, y3 + 3 * r, r);
    if (!ll)
        return;
    const double end = PenLastX + 3 * r / 2;
    pen.DrawLineRight(PenLastX, y3 + 3 * r, end);
    arc(pen, g, Cw, 90, -270, end, y3 + 3 * r + r / 2, r / 2);
}

void TelVowDrawMaVirama(Primitives& pen, GlyphRec& g)
{
    consonantBody(pen, g, Ccw, 0, 360, 440);
    consonantVirama(pen, g);
    // The bowl is centred at CentreX[1] + s, one circle beyond the body, and is drawn after the
    // first virama.
    TelVowDrawBowl(pen, g, g.CentreX[1] + 2 * g.Radius, g.RowY[2], 402);
    // The pen goes over the first virama once more.
    consonantVirama(pen, g);
}

void TelVowDrawNaVirama(Primitives& pen, GlyphRec& g)
{
    consonantBody(pen, g, Cw, 270, 0, 440);
    consonantVirama(pen, g);
    consonantVirama(pen, g);
}

void TelVowDrawHaVirama(Primitives& pen, GlyphRec& g)
{
    consonantBody(pen, g, Ccw, 0, 360, 435);
    // The aa tail from where the big arc stopped.
    g.Radius = g.Size / 4;
    g.WorkY[0] = g.RowY[1] - 10;
    TelVowDrawSignAA(pen, PenLastX, g.WorkY[0], g.Radius);
    consonantVirama(pen, g);
}

} // namespace zib
