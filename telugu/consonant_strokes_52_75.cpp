// Glyph routines of the Telugu consonant tiles 52 to 75. Every value is
// computed from the record's fields in stroke order; a routine that goes on
// from the end point of an earlier arc after later arcs have moved the pen
// keeps that point right after its arc.

#include "telugu/consonant_pieces.h"
#include "telugu/consonant_strokes.h"

namespace zib {

namespace {

constexpr int16_t Ccw = 1, Cw = -1;

} // namespace

// Four arcs about one centre; tile 53 adds a small hook above the end of the
// second arc, and tiles 53 and 55 a stem below it.
void TelConGlyph53(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    g.Radius = 4 * s / 3;
    const double R = g.Radius, cx = x0 + 0.4 * u + R, cy = y0 + u / 2;
    TelConArc(pen, g, Ccw, 90, 185, cx, cy, R);
    TelConArc(pen, g, Ccw, 180, 360, cx - R / 2, cy, R / 2);
    const double p2x = PenLastX, p2y = PenLastY;
    TelConArc(pen, g, Ccw, 180, 370, cx + R / 2, cy, R / 2);
    TelConArc(pen, g, Ccw, 0, 90, cx, cy, R);
    if (g.Index == 53) {
        const double r = 0.15 * 0.7 * s;
        TelConArc(pen, g, Ccw, 0, 90, p2x, p2y - 5 * r, r);
    }
    if (g.Index == 53 || g.Index == 55)
        g.LastResult = pen.DrawLineDown(p2x, p2y, p2y + 25);
}

// The third and fourth arcs are placed from the end of the first.
void TelConGlyph56A(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    TelConArc(pen, g, Cw, 95, -90, x0 + 1.5 * s, y0 + u / 2, 1.5 * s);
    const double p1x = PenLastX, p1y = PenLastY;
    TelConArc(pen, g, Cw, 260, 190, p1x, p1y - 0.4 * s, 0.4 * s);
    double r = 0.8 * s;
    TelConArc(pen, g, Cw, 180, 0, p1x + 0.47 * r, p1y - 0.4 * s - 0.09 * r, r);
    r = 0.8 * s;
    TelConArc(pen, g, Ccw, 180, 350, p1x + 2.5 * r, p1y - 0.4 * s - 0.5 * r, r);
}

// The second and third arcs are placed from the end of the first.
void TelConGlyph56B(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size;
    double r = 2.5 * s;
    TelConArc(pen, g, Cw, 70, -50, x0 + r, y0 - 0.2 * r, r);
    const double p1x = PenLastX, p1y = PenLastY;
    r = 0.6 * s;
    TelConArc(pen, g, Cw, 310, 10, p1x - 0.7 * r, p1y - 2 * s + 2.55 * r, r);
    r = 1.6 * s;
    TelConArc(pen, g, Ccw, 225, 315, p1x + 0.9 * r, p1y - 2 * s + 0.3 * r, r);
}

// Tile 68 leaves its first loop open, tile 70 draws a smaller third arc and a
// line with a hanging loop, and tile 58 a stem from the end of the first loop.
void TelConGlyph57(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    const double cx = x0 + 0.9 * u, cy = y0 + s / 2;
    if (g.Index == 68)
        TelConArc(pen, g, Cw, 260, -10, cx, cy, s / 2);
    else
        TelConArc(pen, g, Ccw, 0, 360, cx, cy, s / 2);
    const double p1x = PenLastX, p1y = PenLastY;
    TelConArc(pen, g, Ccw, 190, 346, cx + s, cy, s / 2);
    if (g.Index == 70) {
        TelConArc(pen, g, Ccw, 332, 400, x0 + 0.9 * u + 0.64 * s, cy - 0.4 * s, s);
        g.CentreX[0] = PenLastX + 0.1 * s;
        g.CentreY[0] = y0 - 0.6 * s;
        g.Radius = s / 4;
        TelConLineLoop(pen, g.CentreX[0], g.CentreY[0], g.Radius);
    } else {
        const double r = 1.6 * s;
        TelConArc(pen, g, Ccw, 332, 435, x0 + 0.9 * u + 0.1 * s, cy - 0.4 * r, r);
    }
    if (g.Index == 58)
        g.LastResult = pen.DrawLineDown(p1x, p1y, p1y + 25);
}

// Tile 60 adds a stem from the end of the second arc.
void TelConGlyph59(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    const double cx = x0 + u / 2 + s / 2, cy = y0 + s / 2;
    TelConArc(pen, g, Cw, 180, -90, cx, cy, s / 2);
    TelConArc(pen, g, Ccw, 90, 360, cx, cy + s, s / 2);
    const double p2x = PenLastX, p2y = PenLastY;
    TelConArc(pen, g, Ccw, 190, 346, cx + s, cy + s, s / 2);
    TelConArc(pen, g, Ccw, 332, 435, cx, y0 + s, 1.6 * s);
    if (g.Index == 60)
        g.LastResult = pen.DrawLineDown(p2x, p2y, p2y + 1.5 * s / 2);
}

void TelConGlyph61A(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, R = g.Radius;
    g.LastResult = pen.DrawLineRight(x0 - 4 * s, y0, x0);
    TelConArc(pen, g, Cw, 90, -270, x0, y0 + s, R);
    TelConArc(pen, g, Ccw, -90, 180, x0, y0 + s - 2 * R, R);
}

void TelConGlyph61B(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, R = g.Radius;
    TelConArc(pen, g, Cw, 180, -90, x0, y0, R);
    TelConArc(pen, g, Ccw, 90, 450, x0, y0 + 2 * s, R);
    const double r = 1.5 * s;
    TelConArc(pen, g, Ccw, 90, 360, x0, y0 + 2 * s + 0.3 * r, r);
}

void TelConGlyph62A(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size;
    g.LastResult = pen.DrawLineRight(x0 + 3.8 * s - 4 * s, y0 + 1.3 * s, x0 + 3.8 * s - 1.5 * s);
    TelConArc(pen, g, Ccw, 140, 450, x0 + 3 * s, y0 + 2 * s, s);
    const double r = 0.75 * s;
    TelConArc(pen, g, Cw, 270, 0, x0 + 3 * s + 0.4 * r, y0 + 2 * s - 2.3 * r, r);
}

// From the third arc on, each arc is placed from the end of the one before.
void TelConGlyph62B(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size;
    double r = 0.4 * s;
    TelConArc(pen, g, Cw, 180, 90, x0 + 1.3 * r, y0 + 0.6 * r, r);
    r = 0.35 * s;
    TelConArc(pen, g, Cw, 90, -90, x0 + 2 * r, y0 + 0.5 * r, r);
    r = 0.5 * s;
    TelConArc(pen, g, Ccw, 90, 210, PenLastX, PenLastY + 0.55 * s, r);
    r = s;
    TelConArc(pen, g, Ccw, 210, 360, PenLastX + 0.9 * s, PenLastY - 0.4 * s, r);
    r = 1.3 * s;
    TelConArc(pen, g, Ccw, 0, 63, PenLastX - r, PenLastY, r);
    r = 1.4 * s;
    TelConArc(pen, g, Cw, 235, 180, PenLastX + 0.5 * r, PenLastY - 0.9 * r, r);
    r = 0.5 * s;
    TelConArc(pen, g, Cw, 180, 0, PenLastX + r, PenLastY + 0.1 * r, r);
}

void TelConGlyph63A(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], R = g.Radius, u = g.Unit;
    TelConArc(pen, g, Ccw, 210, 330, x0 + u + R, y0 + R, R);
}

void TelConGlyph63B(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], R = g.Radius, s = g.Size, u = g.Unit;
    g.LastResult = pen.DrawLineDown(x0 + u, y0, y0 + 0.89 * R);
    TelConArc(pen, g, Ccw, 180, 270, x0 + u + R, y0 + R, R);
    g.LastResult = pen.DrawLineRight(x0 + u + R, y0 + R + 0.5 * s, x0 + u + R + s);
}

void TelConGlyph64(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], r = 0.67 * g.Size;
    TelConArc(pen, g, Cw, 200, 0, x0 + r, y0, r);
    TelConArc(pen, g, Cw, 180, -10, x0 + 3 * r, y0, r);
}

void TelConGlyph65(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    TelConArc(pen, g, Ccw, 0, 360, x0 + 0.9 * u, y0 + s / 2, s / 2);
    TelConArc(pen, g, Ccw, 190, 346, x0 + 0.9 * u + s, y0 + s / 2, s / 2);
    TelConArc(pen, g, Ccw, 325, 450, x0 + 0.9 * u + s - 0.42 * s, y0 + 0.01 * s, 1.1 * s);
    TelConArc(pen, g, Cw, 270, 0, x0 + 1.3 * u, y0 - 3.2 * s / 2, s / 2);
}

// After its first arc the glyph goes on with the shared double arc, placed
// from that arc's end.
void TelConGlyph66(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], R = g.Radius;
    TelConArc(pen, g, Cw, 145, 25, x0 + R, y0 + 1.5 * R, R);
    g.Radius = g.Size / 2;
    g.CentreX[0] = PenLastX - 0.8 * g.Radius;
    g.CentreY[0] = PenLastY + 0.7 * g.Radius;
    g.CentreY[1] = g.CentreY[0] - 2 * g.Radius;
    TelConDoubleArcB(pen, g);
}

// The stem starts 5 pixels right of the end of the second arc.
void TelConGlyph67A(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    TelConArc(pen, g, Ccw, 0, 360, x0 + 0.9 * u, y0 + 0.4 * s / 2, s / 2);
    TelConArc(pen, g, Ccw, 190, 346, x0 + 0.9 * u + s, y0 + 0.4 * s / 2, s / 2);
    const double p2x = PenLastX, p2y = PenLastY;
    const double r = 0.7 * s;
    TelConArc(pen, g, Ccw, 332, 390, x0 + 0.9 * u + 0.89 * s, y0 + 0.2 * s - 0.4 * r, r);
    g.LastResult = pen.DrawLineDown(p2x + 5, p2y, p2y + 20);
}

void TelConGlyph72(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    const double c1x = x0 + 1.29 * u + s / 3, c1y = y0 + s / 3;
    const double c2x = c1x + 0.62 * s, c2y = c1y + 0.1 * s;
    TelConArc(pen, g, Ccw, 180, 540, c1x, c1y, s / 3);
    TelConArc(pen, g, Ccw, -185, -90, c2x, c2y, s);
    double r = 1.34 * s / 3;
    TelConArc(pen, g, Cw, 90, -270, c2x, c2y + 3.3 * r, r);
    TelConArc(pen, g, Ccw, -90, 0, c2x, c2y, s);
    r = 1.6 * s;
    TelConArc(pen, g, Ccw, 332, 430, c2x - 0.33 * r, c2y - 0.2 * r, r);
}

// The two small arcs of the foot come from one loop; the glyph ends with a
// line to the left from the end of its last arc.
void TelConGlyph75(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    const double c0x = x0 + 2 + 0.44 * s + u / 2, c0y = y0 + 0.44 * s, q = 1.45 * s / 3;
    TelConArc(pen, g, Ccw, -180, 180, c0x, c0y, 0.44 * s);
    double r = 1.33 * s;
    TelConArc(pen, g, Ccw, -195, -130, c0x + 0.59 * r, c0y + 0.3 * r, r);
    for (int k = 1; k <= 2; ++k) {
        const double offset = k == 1 ? 0.6 : 2.6;
        TelConArc(pen, g, Ccw, k == 1 ? 220 : 190, k == 1 ? 350 : 300, c0x + offset * q, c0y + 2.21 * q, q);
    }
    r = 1.2 * s;
    TelConArc(pen, g, Ccw, -60, 3, c0x + 0.8 * r, c0y + 0.35 * r, r);
    r = 0.55 * s;
    TelConArc(pen, g, Ccw, -2, 275, c0x + 2.95 * r, c0y + 0.24 * r, r);
    const double p6x = PenLastX, p6y = PenLastY;
    g.LastResult = pen.DrawLineLeft(p6x - 2.5 * 0.55 * s, p6y, p6x);
}

} // namespace zib
