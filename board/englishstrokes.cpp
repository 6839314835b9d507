/*
 * Draws the slanted strokes of V, W, X, Y and Z and their small forms on whichever board's
 * Primitives is passed, from that board's letter record. Every ray takes its slant from
 * StartAngle, which the caller sets.
 */
#include "board/englishstrokes.h"

namespace zib {

void DrawInwardRays(Primitives& pen, GlyphRec& g, double leftEnd, double rightEnd)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1];
    pen.DrawRayDownRight(g.StartAngle, x0 + u / 2, top, 0, leftEnd);
    pen.DrawRayDownLeft(g.StartAngle, x0 + g.CellWidth - u / 2, top, 0, rightEnd);
}

void DrawDoubleVee(Primitives& pen, GlyphRec& g)
{
    // With CellWidth 200 the two middle rays start at x0 + 100.
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], base = g.RowY[3], centre = x0 + g.CellWidth / 2;
    pen.DrawRayDownRight(g.StartAngle, x0 + u / 2, top, 0, base);
    pen.DrawRayDownLeft(g.StartAngle, centre, top, 0, base);
    pen.DrawRayDownRight(g.StartAngle, centre, top, 0, base);
    pen.DrawRayDownLeft(g.StartAngle, x0 + g.CellWidth - u / 2, top, 0, base);
}

void DrawZed(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], base = g.RowY[3];
    const double left = x0 + u / 2, right = x0 + g.CellWidth - u / 2;
    pen.DrawLineRight(left, top, right);
    pen.DrawRayDownLeft(g.StartAngle, right, top, 0, base);
    pen.DrawLineRight(left, base, right);
}

} // namespace zib
