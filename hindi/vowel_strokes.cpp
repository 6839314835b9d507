#include "hindi/vowel_strokes.h"

namespace zib {

namespace {

constexpr int16_t Ccw = 1, Cw = -1;

// One arc; its direction, angles, centre and radius pass through the
// record's scratch fields.
void arc(Primitives& pen, GlyphRec& g, int16_t dir, double a0, double a1, double cx, double cy, double r)
{
    g.ArcDir = dir;
    g.StartAngle = a0;
    g.EndAngle = a1;
    g.CentreX[0] = cx;
    g.CentreY[0] = cy;
    g.Radius = r;
    g.LastResult = pen.DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, g.CentreX[0], g.CentreY[0], g.Radius);
}

// A ray theta degrees from the downward vertical, leaning right, from
// (x, y) down to yEnd.
void rayDown(Primitives& pen, GlyphRec& g, double theta, double x, double y, double yEnd)
{
    g.StartAngle = theta;
    g.LastResult = pen.DrawRayDownRight(g.StartAngle, x, y, 0, yEnd);
}

// The same from the upward vertical, up to yEnd.
void rayUp(Primitives& pen, GlyphRec& g, double theta, double x, double y, double yEnd)
{
    g.StartAngle = theta;
    g.LastResult = pen.DrawRayUp(g.StartAngle, x, y, 0, yEnd);
}

// A dot: a full circle of radius 0.1s, clockwise from the top.
void dot(Primitives& pen, GlyphRec& g, double cx, double cy) { arc(pen, g, Cw, 90, -270, cx, cy, 0.1 * g.Size); }

// Keeps the end point of the latest arc for strokes after a later arc.
void keepPenEnd(GlyphRec& g)
{
    g.WorkX[5] = PenLastX;
    g.WorkY[5] = PenLastY;
}

// a's two bowls and the hook into the stem, then the stem, on aa's shape
// the bar, and the head line. The stem, bar and head line stand on P3, the
// hook's end, which stays kept for the marks drawn after the head line.
void drawAShape(Primitives& pen, GlyphRec& g, bool withBar)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size;
    arc(pen, g, Cw, 150, -90, x0 + 0.4 * s, y0 + 0.4 * s, 0.4 * s);
    arc(pen, g, Cw, 90, -170, x0 + 0.4 * s, y0 + 1.4 * s, 0.6 * s);
    arc(pen, g, Ccw, 222, 320, x0 + 1.04 * s, y0 + 0.5 * s, 0.5 * s);
    keepPenEnd(g);
    const double p3x = g.WorkX[5];
    g.LastResult = pen.DrawLineDown(p3x, y0, y0 + 2 * s);
    if (withBar)
        g.LastResult = pen.DrawLineDown(p3x + 0.6 * s, y0, y0 + 2 * s);
    g.LastResult = pen.DrawLineRight(p3x - 0.48 * s, y0, withBar ? p3x + 1.08 * s : p3x + 0.48 * s);
}

// The loop and slanted stroke of the e sign above the head line; with
// second, the further one of the ai sign above it.
void drawTopSigns(Primitives& pen, GlyphRec& g, bool second)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, W = g.CellWidth, H = g.CellHeight;
    arc(pen, g, Cw, 70, -290, x0 + 0.44 * W, y0 - 0.36 * H, 0.1 * s);
    rayDown(pen, g, 45, x0 + 0.458 * W, y0 - 0.44 * H, y0);
    if (!second)
        return;
    arc(pen, g, Cw, 45, -290, x0 + 0.45 * W, y0 - 0.74 * H, 0.1 * s);
    rayDown(pen, g, 30, x0 + 0.478 * W, y0 - 0.79 * H, y0);
}

// e: the short stem and its diagonal, the right stem, the head line; ai's
// top sign. The end loops of the diagonal and the right stem are left out
// of the alternative form.
void drawE(Primitives& pen, GlyphRec& g, bool endLoops)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, W = g.CellWidth, H = g.CellHeight;
    g.LastResult = pen.DrawLineDown(x0 + 0.3 * W, y0, y0 + H);
    rayDown(pen, g, 45, x0 + 0.3 * W, y0 + H, y0 + 2 * H);
    if (endLoops)
        arc(pen, g, Cw, 45, -160, RayEndX - 0.16 * s, RayEndY + 0.14 * s, 0.2 * s);
    g.LastResult = pen.DrawLineDown(x0 + 0.6 * W, y0, y0 + H);
    if (endLoops)
        arc(pen, g, Cw, 0, -160, x0 + 0.6 * W - 0.2 * s, y0 + H - 0.03 * s, 0.2 * s);
    g.LastResult = pen.DrawLineRight(x0 + 0.2 * W, y0, x0 + 0.7 * W);
    if (g.Index != 9)
        return;
    arc(pen, g, Cw, 90, -270, x0 + 0.35 * W, y0 - 0.47 * H, 0.1 * s);
    rayDown(pen, g, 55, x0 + 0.38 * W, y0 - 0.5 * H, y0);
}

} // namespace

void HinVowDrawA(Primitives& pen, GlyphRec& g) { drawAShape(pen, g, g.Index == 2); }

void HinVowDrawAAlt(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size;
    arc(pen, g, Cw, 150, -90, x0 + 0.5 * s, y0 + 0.5 * s, 0.5 * s);
    // P1, the joint of the bowls: the middle stroke, stem, bar and head line stand on it.
    keepPenEnd(g);
    arc(pen, g, Cw, 90, -170, x0 + 0.5 * s, y0 + 1.5 * s, 0.5 * s);
    const double p1x = g.WorkX[5], p1y = g.WorkY[5];
    g.LastResult = pen.DrawLineRight(p1x, p1y, p1x + s);
    g.LastResult = pen.DrawLineDown(p1x + s, y0, y0 + 2 * s);
    if (g.Index == 2)
        g.LastResult = pen.DrawLineDown(p1x + 1.5 * s, y0, y0 + 2 * s);
    g.LastResult = pen.DrawLineRight(p1x + 0.6 * s, y0, g.Index == 2 ? p1x + 1.9 * s : p1x + 1.4 * s);
}

void HinVowDrawI(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size;
    g.LastResult = pen.DrawLineDown(x0, y0, y0 + 0.3 * s);
    g.LastResult = pen.DrawLineLeft(x0 - 0.38 * s, y0 + 0.3 * s, x0);
    arc(pen, g, Ccw, 90, 270, x0 - 0.38 * s, y0 + 0.67 * s, 0.37 * s);
    arc(pen, g, Cw, 90, -150, x0 - 0.38 * s, y0 + 1.534 * s, 0.48 * s);
    rayDown(pen, g, 60, PenLastX, PenLastY, PenLastY + 0.48 * s);
    g.LastResult = pen.DrawLineRight(x0 - 0.74 * s, y0, x0 + 0.37 * s);
    if (g.Index == 4)
        arc(pen, g, Cw, 250, 70, x0 + 0.075 * s, y0 - 0.35 * s, 0.35 * s);
}

void HinVowDrawU(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size;
    arc(pen, g, Cw, 65, -90, x0 + 0.4 * s, y0 + 0.4 * s, 0.4 * s);
    arc(pen, g, Cw, 90, -170, x0 + 0.4 * s, y0 + 1.4 * s, 0.6 * s);
    if (g.Index == 6)
        arc(pen, g, Cw, 150, 0, x0 + 1.2 * s, y0 + 1.2 * s, 0.5 * s);
    g.LastResult = pen.DrawLineRight(x0 - 0.16 * s, y0, g.Index == 6 ? x0 + 1.72 * s : x0 + 1.4 * s);
}

void HinVowDrawRi(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, W = g.CellWidth, H = g.CellHeight;
    arc(pen, g, Cw, 110, -110, x0 - 0.5 * s, y0 + 0.8 * s, 0.5 * s);
    g.LastResult = pen.DrawLineDown(x0, y0, y0 + 2 * H);
    rayUp(pen, g, 45, x0, y0 + 1.1 * H, y0 + 0.2 * W);
    arc(pen, g, Ccw, -70, 270, x0 + 0.414 * s, y0 + 0.504 * s, 0.12 * s);
    rayDown(pen, g, 45, PenLastX, PenLastY, PenLastY + 0.312 * s);
    arc(pen, g, Ccw, 90, 300, x0 + 0.72 * s, y0 + 1.32 * s, 0.4 * s);
    g.LastResult = pen.DrawLineRight(x0 - 0.3 * W, y0, x0 + 0.3 * W);
}

void HinVowDrawRiAlt(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, W = g.CellWidth, H = g.CellHeight;
    arc(pen, g, Cw, 100, -90, x0 - 0.7 * s, y0 + 1.05 * s, 0.7 * s);
    g.LastResult = pen.DrawLineDown(x0, y0, y0 + 2 * H);
    rayUp(pen, g, 45, PenLastX, PenLastY, PenLastY - 1.26 * s);
    arc(pen, g, Ccw, 300, 570, x0 + 0.456 * s, y0 + 0.42 * s, 0.12 * s);
    rayDown(pen, g, 45, PenLastX, PenLastY, PenLastY + 0.36 * s);
    arc(pen, g, Ccw, 90, 300, x0 + 0.72 * s, y0 + 1.28 * s, 0.4 * s);
    g.LastResult = pen.DrawLineRight(x0 - 0.3 * W, y0, x0 + 0.3 * W);
}

void HinVowDrawE(Primitives& pen, GlyphRec& g) { drawE(pen, g, true); }

void HinVowDrawEAlt(Primitives& pen, GlyphRec& g) { drawE(pen, g, false); }

void HinVowDrawO(Primitives& pen, GlyphRec& g)
{
    drawAShape(pen, g, true);
    drawTopSigns(pen, g, g.Index == 11);
}

void HinVowDrawAmAh(Primitives& pen, GlyphRec& g)
{
    drawAShape(pen, g, false);
    const double y0 = g.WorkY[0], W = g.CellWidth, H = g.CellHeight, p3x = g.WorkX[5];
    if (g.Index == 12) {
        dot(pen, g, p3x, y0 - 0.3 * H);
    } else if (g.Index == 13) {
        dot(pen, g, p3x + 0.15 * W, y0 + 0.5 * H);
        dot(pen, g, p3x + 0.15 * W, y0 + 1.5 * H);
    }
}

void HinVowDrawAaSign(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], y1 = g.WorkY[1], W = g.CellWidth;
    g.LastResult = pen.DrawLineRight(x0 + 0.2 * W, y0, x0 + 0.4 * W);
    g.LastResult = pen.DrawLineDown(x0 + 0.3 * W, y0, y1);
}

void HinVowDrawISign(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], y1 = g.WorkY[1], s = g.Size, W = g.CellWidth;
    arc(pen, g, Ccw, 0, 180, x0 + 0.5 * s, y0 - 0.075 * s, 0.5 * s);
    g.LastResult = pen.DrawLineDown(x0, y0, y1);
    g.LastResult = pen.DrawLineRight(x0 - 0.1 * W, y0, x0 + 0.1 * W);
}

void HinVowDrawIiSign(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], y1 = g.WorkY[1], s = g.Size, W = g.CellWidth;
    arc(pen, g, Cw, 180, 0, x0 + 0.5 * s, y0 - 0.075 * s, 0.5 * s);
    g.LastResult = pen.DrawLineDown(x0 + 0.3 * W, y0, y1);
    g.LastResult = pen.DrawLineRight(x0 + 0.2 * W, y0, x0 + 0.4 * W);
}

void HinVowDrawUSign(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y1 = g.WorkY[1], s = g.Size, W = g.CellWidth, H = g.CellHeight;
    arc(pen, g, Cw, 180, -60, x0 + s, y1 + 0.2 * H, 0.2 * s);
    arc(pen, g, Cw, 300, 220, x0 + 0.23 * W, y1 - 0.23 * H, 0.7 * s);
}

void HinVowDrawUuSign(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y1 = g.WorkY[1], s = g.Size, W = g.CellWidth, H = g.CellHeight;
    arc(pen, g, Cw, 0, -260, x0 + s, y1 + 0.28 * H, 0.2 * s);
    arc(pen, g, Cw, -255, -335, x0 + 0.35 * W, y1 + 0.73 * H, 0.7 * s);
}

void HinVowDrawRiSign(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y1 = g.WorkY[1], s = g.Size, H = g.CellHeight;
    arc(pen, g, Ccw, 95, 300, x0 + 1.1 * s, y1 + 0.22 * H, 0.22 * s);
}

void HinVowDrawUpperSigns(Primitives& pen, GlyphRec& g)
{
    drawTopSigns(pen, g, g.Index == 22 || g.Index == 24);
    if (g.Index != 23 && g.Index != 24)
        return;
    // The o and au signs' bar hangs from the end of the last ray.
    const double y0 = g.WorkY[0], W = g.CellWidth;
    g.LastResult = pen.DrawLineDown(RayEndX, y0, g.WorkY[3]);
    g.LastResult = pen.DrawLineRight(RayEndX - 0.1 * W, y0, RayEndX + 0.1 * W);
}

void HinVowDrawDotSigns(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], H = g.CellHeight;
    if (g.Index == 25) {
        dot(pen, g, x0, y0 - 0.3 * H);
    } else if (g.Index == 26) {
        dot(pen, g, x0, y0 + 0.5 * H);
        dot(pen, g, x0, y0 + 1.5 * H);
    }
}

void HinVowDrawCandra(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, H = g.CellHeight;
    arc(pen, g, Ccw, 190, 350, x0, y0 - 0.6 * H, 0.4 * s);
}

void HinVowDrawHalant(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y1 = g.WorkY[1], s = g.Size, W = g.CellWidth, H = g.CellHeight;
    arc(pen, g, Cw, 70, -290, x0 + 0.44 * W, y1 + 0.2 * H, 0.08 * s);
    rayDown(pen, g, 45, PenLastX, PenLastY, y1 + 0.5 * H);
}

void HinVowDrawHalantAlt(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y1 = g.WorkY[1], W = g.CellWidth, H = g.CellHeight;
    g.LastResult = pen.DrawLineRight(x0 + 0.44 * W, y1 + 0.2 * H, x0 + 0.49 * W);
    rayDown(pen, g, 45, x0 + 0.49 * W, y1 + 0.2 * H, y1 + 0.5 * H);
}

} // namespace zib
