/*
 * Draws the stroke pieces that several Telugu consonants share through Primitives. TelConArc
 * writes an arc's direction and angles into the letter record before drawing it, and the record
 * pieces chain such arcs from the record's centre and radius fields, leaving those fields at their
 * last values. The three-value pieces draw only from their arguments; TelConTick also hands back
 * its corner's x through X.
 */
#include "telugu/consonant_pieces.h"

namespace zib {

void TelConArc(Primitives& pen, GlyphRec& g, int16_t dir, double a0, double a1, const double& cx, const double& cy,
               const double& r)
{
    // The record's fields are filled first and those are what is passed on, so afterwards they
    // hold this arc's values.
    g.ArcDir = dir;
    g.StartAngle = a0;
    g.EndAngle = a1;
    g.LastResult = pen.DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, cx, cy, r);
}

void TelConBaseCurve(Primitives& pen, GlyphRec& g)
{
    const double s = g.Size, u = g.Unit;
    // With Size 40, Unit 10 and WorkX[0] 100: Radius 20 and the first centre at x 125, half a Size
    // below RowY[1].
    g.Radius = s / 2;
    g.CentreX[0] = g.WorkX[0] + u / 2 + s / 2;
    g.CentreY[0] = g.RowY[1] + s / 2;
    TelConArc(pen, g, -1, 180, -90, g.CentreX[0], g.CentreY[0], g.Radius);
    g.CentreY[1] = g.RowY[2] + s / 2;
    TelConArc(pen, g, 1, 90, 360, g.CentreX[0], g.CentreY[1], g.Radius);
    // The third arc shares CentreY[1] with the second, one Size further right (165 in the same
    // example).
    g.CentreX[0] = g.CentreX[0] + s;
    TelConArc(pen, g, 1, 190, 380, g.CentreX[0], g.CentreY[1], g.Radius);
}

void TelConDoubleArc(Primitives& pen, GlyphRec& g)
{
    TelConArc(pen, g, -1, 40, -270, g.CentreX[0], g.CentreY[0], g.Radius);
    TelConArc(pen, g, 1, -90, 100, g.CentreX[0], g.CentreY[1], g.Radius);
}

void TelConDoubleArcB(Primitives& pen, GlyphRec& g)
{
    TelConArc(pen, g, -1, 40, -265, g.CentreX[0], g.CentreY[0], g.Radius);
    // Radius and CentreY[1] are changed before the second arc is drawn, so that arc uses radius
    // Size.
    g.Radius = g.Size;
    g.CentreY[1] = g.CentreY[1] - 0.5 * g.Size;
    TelConArc(pen, g, 1, -90, 85, g.CentreX[0], g.CentreY[1], g.Radius);
}

void TelConTick(Primitives& pen, double& X, const double& Y, const double& R)
{
    const double slant = 45;
    const double top = Y - R / 2.2, high = Y - R;
    const double left = X - R, spare = X + 2 * R;
    pen.DrawRayDownRight(slant, left, top, spare, Y);
    // The first ray's end is the corner, so the second ray starts from it and X carries it back to
    // the caller.
    X = RayEndX;
    pen.DrawRayUp(slant, X, Y, spare, high);
}

void TelConLineLoop(Primitives& pen, const double& X, const double& Y, const double& R)
{
    const double x = X, y = Y, r = R;
    // The loop's centre is one R below the line's right end, so the loop hangs from that end.
    const double end = x + 4.5 * r, cy = y + r;
    const int16_t dir = -1, spare = 0;
    pen.DrawLineRight(x, y, end);
    pen.DrawArc(dir, spare, 90, -270, end, cy, r);
}

void TelConLoopLine(Primitives& pen, const double& X, const double& Y, const double& R)
{
    const double x = X, y = Y, r = R;
    // The loop's centre is R above Y at the foot, so it stands on y = Y; X 0 and R 10 give foot 25
    // and tail end -20.
    const double foot = x + 2.5 * r, cy = y - r, tail = x - 2 * r;
    const int16_t dir = -1, spare = 0;
    pen.DrawArc(dir, spare, 270, -90, foot, cy, r);
    pen.DrawLineLeft(tail, y, foot);
}

} // namespace zib
