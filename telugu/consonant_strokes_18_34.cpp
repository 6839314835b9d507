// Glyph routines of the Telugu consonant tiles 18 to 34. Most of these
// letters are drawn small, low in their column between the row lines Y3 and
// Y4. Every value is computed from the record's fields in stroke order; a
// routine that goes on from the end point of an earlier arc after later arcs
// have moved the pen keeps that point right after its arc.

#include "telugu/consonant_pieces.h"
#include "telugu/consonant_strokes.h"

namespace zib {

namespace {

constexpr int16_t Ccw = 1, Cw = -1;

} // namespace

void TelConGlyph18(Primitives& pen, GlyphRec& g)
{
    const double s = g.Size, R = g.Radius;
    TelConArc(pen, g, Cw, 180, -90, g.CentreX[0], g.WorkY[3] - 0.9 * R, s / 3);
    TelConArc(pen, g, Ccw, -270, 45, g.CentreX[0], g.WorkY[3] + 0.4 * s, 0.4 * s);
    const double p2x = PenLastX, p2y = PenLastY;
    g.LastResult = pen.DrawLineRight(p2x, p2y, g.WorkX[1] - 0.5 * g.Unit);
}

// Every arc after the first is placed from the end of the one before; the
// stem hangs from a point to the right of the fourth arc's end.
void TelConGlyph19(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size;
    TelConArc(pen, g, Cw, 95, -270, x0 + 0.25 * s, y0 + 0.25 * s, 0.35 * s);
    TelConArc(pen, g, Cw, 110, -108, PenLastX + 0.22 * s, PenLastY + 1.1 * s, 1.1 * s);
    TelConArc(pen, g, Cw, 270, 120, PenLastX, PenLastY - 0.5 * s, 0.5 * s);
    TelConArc(pen, g, Cw, 130, 0, PenLastX + 0.4 * s, PenLastY + 0.72 * s, 0.8 * s);
    const double p4x = PenLastX, p4y = PenLastY;
    TelConArc(pen, g, Ccw, 210, 347, p4x + 0.88 * s, p4y - 0.48 * s, 0.8 * s);
    TelConArc(pen, g, Ccw, -20, 75, PenLastX - 1.3 * s, PenLastY - 0.26 * s, 1.3 * s);
    g.LastResult = pen.DrawLineDown(p4x + 0.2 * s, p4y, p4y + 0.4 * s);
}

void TelConGlyph20(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], R = g.Radius, W = g.CellWidth;
    TelConArc(pen, g, Cw, 220, 98, x0 + R + 0.4 * W, y0 + R, R);
    TelConArc(pen, g, Cw, 90, -40, x0 + R + 0.4 * W, y0 + R, R);
}

// The stem goes down from the end of the first circle.
void TelConGlyph21(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    TelConArc(pen, g, Ccw, 0, 360, x0 + 0.9 * u, y0 + 0.5 * s, 0.5 * s);
    const double p1x = PenLastX, p1y = PenLastY;
    TelConArc(pen, g, Ccw, 190, 346, x0 + s + 0.9 * u, y0 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, Ccw, 332, 410, PenLastX - 0.85 * s, PenLastY - 0.5 * s, s);
    TelConArc(pen, g, Ccw, 190, 346, x0 + 2 * s + 0.9 * u, y0 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, Ccw, 332, 410, PenLastX - 0.85 * s, PenLastY - 0.5 * s, s);
    g.LastResult = pen.DrawLineDown(p1x, p1y, g.WorkY[4] - 0.07 * s);
}

// Tile 22 ends with a stem and a bar; tiles 26 and 27 close the glyph with a
// fourth arc there, and tile 27 adds a small loop with a tail above it.
void TelConGlyph22(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit;
    TelConArc(pen, g, Cw, 180, -90, x0 + 0.5 * s + 0.5 * u, g.WorkY[1] + 0.5 * s, 0.5 * s);
    const double p1x = PenLastX, p1y = PenLastY;
    TelConArc(pen, g, Ccw, 90, 360, p1x, p1y + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, Ccw, 190, 380, x0 + 1.5 * s + 0.5 * u, p1y + 0.5 * s, 0.5 * s);
    if (g.Index == 22) {
        g.LastResult = pen.DrawLineDown(x0 + 1.5 * s + 0.5 * u, g.WorkY[1], g.WorkY[1] + 0.5 * s);
        g.LastResult = pen.DrawLineRight(x0 + s + 0.5 * u, g.WorkY[1] + 0.5 * s, x0 + 2 * s + 0.5 * u);
        return;
    }
    TelConArc(pen, g, Ccw, 180, 440, x0 + 1.5 * s + 0.5 * u, g.WorkY[1] + 0.5 * s, 0.5 * s);
    if (g.Index == 27) {
        g.CentreX[0] = x0 + 0.65 * s + 0.5 * u;
        g.CentreY[0] = g.WorkY[1] - 0.48 * s;
        g.Radius = 0.3 * s;
        TelConLoopLine(pen, g.CentreX[0], g.CentreY[0], g.Radius);
    }
}

// Tile 24 adds a loop with a tail above the glyph, tile 25 a stem below it.
void TelConGlyph23(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, y3 = g.WorkY[3];
    g.LastResult = pen.DrawLineRight(x0, y3 + 0.335 * s, x0 + 0.67 * s);
    TelConArc(pen, g, Ccw, 100, 360, x0 + 0.67 * s, y3 + 1.005 * s, 0.67 * s);
    TelConArc(pen, g, Ccw, 180, 370, x0 + 2.01 * s, y3 + 1.005 * s, 0.67 * s);
    TelConArc(pen, g, Ccw, 0, 90, x0 + 0.71 * s, y3 + 1.005 * s, 2 * s);
    if (g.Index == 24) {
        g.CentreX[0] = x0 + 0.67 * s;
        g.CentreY[0] = y3 - 1.5 * s;
        g.Radius = 0.5 * s;
        TelConLoopLine(pen, g.CentreX[0], g.CentreY[0], g.Radius);
    } else if (g.Index == 25) {
        g.LastResult = pen.DrawLineDown(x0 + 1.38 * s, y3 + 1.005 * s, y3 + 1.755 * s);
    }
}

// The closing arcs take their height from the end of the second arc, and the
// stem starts just right of that point.
void TelConGlyph28(Primitives& pen, GlyphRec& g)
{
    const double y0 = g.WorkY[0], s = g.Size, cx = g.CentreX[0];
    TelConArc(pen, g, Ccw, -25, 335, g.CentreX[0], g.CentreY[0], s);
    TelConArc(pen, g, Ccw, 180, 346, cx + 1.5 * s, y0 + 1.25 * s, 0.5 * s);
    const double p2x = PenLastX, p2y = PenLastY;
    TelConArc(pen, g, Ccw, 335, 420, cx + 0.9 * s, p2y - 0.484 * s, 1.21 * s);
    TelConArc(pen, g, Ccw, 190, 346, cx + 2.5 * s, y0 + 1.25 * s, 0.5 * s);
    TelConArc(pen, g, Ccw, 335, 420, cx + 1.9 * s, p2y - 0.484 * s, 1.21 * s);
    g.LastResult = pen.DrawLineDown(p2x + 2, p2y, p2y + 20);
}

void TelConGlyph29(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    TelConArc(pen, g, Cw, 200, 5, x0 + 0.67 * s + 0.5 * u, y0 + 0.67 * s, 0.67 * s);
    TelConArc(pen, g, Cw, 175, -10, x0 + 2.01 * s + 0.5 * u, y0 + 0.67 * s, 0.67 * s);
    TelConArc(pen, g, Cw, -5, -130, x0 + 0.67 * s + 2 * s / 3 + 0.5 * u, y0 + 0.27 * s + s / 3, 4 * s / 3);
    TelConArc(pen, g, Cw, -120, -255, x0 + 0.67 * s + 0.5 * u, y0 + 17 * s / 12, 4 * s / 15);
    TelConArc(pen, g, Cw, -240, -345, x0 + 0.67 * s + 2 * s / 3 + 0.5 * u, y0 + 2.27 * s, 4 * s / 3);
    g.LastResult = pen.DrawLineDown(x0 + 3.11 * s + 0.5 * u, y0 + 0.47 * s, y0 + 0.87 * s);
    g.LastResult = pen.DrawLineRight(x0 + 2.86 * s + 0.5 * u, y0 + 0.87 * s, x0 + 3.46 * s + 0.5 * u);
}

void TelConGlyph30(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit, y1 = g.WorkY[1];
    TelConArc(pen, g, Ccw, 90, 450, x0 + s / 3 + 0.83 * u, y0 + s / 3, s / 3);
    TelConArc(pen, g, Ccw, -220, -150, x0 + 0.45 * s + s / 3 + 0.83 * u, y1 - 1.2 * s, s);
    TelConArc(pen, g, Ccw, 190, 360, x0 + 0.15 * s + s / 3 + 0.83 * u, y1 - 0.9375 * s, 0.625 * s);
    TelConArc(pen, g, Ccw, 190, 345, x0 + 1.40625 * s + s / 3 + 0.83 * u, y1 - 0.95 * s, 0.625 * s);
    TelConArc(pen, g, Ccw, -25, 50, x0 + 1.12 * s + s / 3 + 0.83 * u, y0 + 5 * s / 6, s);
}

// A small circle with a dot-sized one at its centre.
void TelConGlyph31(Primitives& pen, GlyphRec& g)
{
    const double s = g.Size;
    TelConArc(pen, g, Ccw, 90, 450, g.CentreX[0], g.CentreY[0], s);
    TelConArc(pen, g, Ccw, 90, 450, g.CentreX[0], g.CentreY[0], 0.1 * s);
}

// Tile 33 adds a stem from the end of the second arc.
void TelConGlyph32(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit;
    TelConArc(pen, g, Ccw, 40, 185, x0 + 1.67 * s + 1.5 * u, y0 + 1.67 * s, 1.67 * s);
    TelConArc(pen, g, Ccw, 180, 360, x0 + 0.835 * s + 1.5 * u, y0 + 1.67 * s, 0.835 * s);
    const double p2x = PenLastX, p2y = PenLastY;
    TelConArc(pen, g, Ccw, 180, 370, x0 + 2.505 * s + 1.5 * u, y0 + 1.67 * s, 0.835 * s);
    if (g.Index == 33)
        g.LastResult = pen.DrawLineDown(p2x, p2y, p2y + 25);
}

void TelConGlyph34(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size;
    TelConArc(pen, g, Cw, 300, 90, x0 + s, y0 + 1.5 * s, 0.5 * s);
    TelConArc(pen, g, Cw, 270, 0, x0 + s, y0 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, Cw, 180, 30, x0 + 2 * s, y0 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, Cw, 30, -30, x0 + 1.48 * s, y0 + 0.996 * s, 1.2 * s);
    TelConArc(pen, g, Cw, 330, -30, x0 + 2 * s, y0 + 1.5 * s, 0.5 * s);
}

} // namespace zib
