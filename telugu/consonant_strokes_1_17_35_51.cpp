// Glyphs of the first and third tile rows, and those of tiles 67, 71, 73 and
// 74 drawn the same way. Centres and radii are worked out from the record in
// the order they are given, left to right: the end points of the strokes
// depend on it. Where a later stroke starts from where an earlier arc ended,
// that end point is kept right after the arc.

#include "telugu/consonant_pieces.h"
#include "telugu/consonant_strokes.h"

namespace zib {

namespace {

// Pen position snapshot; later strokes leave it unchanged once it is copied.
struct Point {
    double x, y;
};

// Reads PenLastX/PenLastY, the end of the most recent stroke. Call it right after the arc whose
// end is wanted, since the next arc moves those values.
Point Pen() { return {PenLastX, PenLastY}; }

// The head tick from (x, y) with radius r; the corner's x comes back in field.
void Tick(Primitives& pen, double& field, double x, double y, double r)
{
    // The field is seeded with x before TelConTick, which reads and rewrites it in place. Passing
    // a record slot such as CentreX[0] lets a later stroke start from the corner, as TelConGlyph11
    // does through t2.
    field = x;
    TelConTick(pen, field, y, r);
}

} // namespace

void TelConGlyph01(Primitives& pen, GlyphRec& g)
{
    // Leaves Radius, CentreX[0] and both CentreY values in the record. With TelConFillGlyph's
    // values for tile 1 (WorkX[0] 100, CellWidth 250, Size 75) that gives Radius 37.5, CentreX[0]
    // 225 and CentreY 362.5 and 437.5: two half-Size arcs stacked one row apart on one vertical
    // line. Tile 73 goes on from this CentreX[0].
    const double s = g.Size;
    g.Radius = 0.5 * s;
    g.CentreX[0] = g.WorkX[0] + 0.5 * g.CellWidth;
    g.CentreY[0] = g.RowY[1] + 0.5 * s;
    TelConArc(pen, g, 1, 0, 270, g.CentreX[0], g.CentreY[0], g.Radius);
    g.CentreY[1] = g.RowY[2] + 0.5 * s;
    TelConArc(pen, g, -1, 90, -180, g.CentreX[0], g.CentreY[1], g.Radius);
}

void TelConGlyph02(Primitives& pen, GlyphRec& g)
{
    // Only WorkX[1] and RowY[2] place the last four arcs, so the lower half of the glyph does not
    // follow x0.
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit, x1 = g.WorkX[1], Y2 = g.RowY[2];
    TelConArc(pen, g, -1, 95, -270, x0 + 0.25 * s + 0.5 * u, y0 + 0.35 * s, 0.325 * s);
    TelConArc(pen, g, -1, 110, -108, x0 + 0.45 * s + 0.5 * u, g.WorkY[2] - 0.01025 * s, s);
    TelConArc(pen, g, -1, 270, 120, x1 + 0.6925 * s, Y2 + 0.4425 * s, 0.525 * s);
    TelConArc(pen, g, -1, 130, 0, x1 + 0.87125 * s, Y2 + 0.6045 * s - 5, 0.715 * s);
    // Kept before the last two arcs move the pen; the closing stem drops from this point to 20
    // below WorkY[3].
    const Point p4 = Pen();
    TelConArc(pen, g, 1, 210, 347, x1 + 2.17125 * s, Y2 + 0.546 * s - 20, 0.65 * s);
    // The 0.956 factor scales the absolute x, so the shift grows with the column. With WorkX[1]
    // 350 and Size 75 the centre 512.84 becomes about 490.27.
    TelConArc(pen, g, 1, -20, 90, 0.956 * (x1 + 2.17125 * s), Y2 + 0.04975 * s, s);
    g.LastResult = pen.DrawLineDown(p4.x, p4.y, g.WorkY[3] + 20);
}

void TelConGlyph03(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, W = g.CellWidth;
    // Two arcs of radius 1.2 Size on one row, their centres 20 apart.
    TelConArc(pen, g, -1, 220, 95, x0 + 0.5 * W + 20, y0 + 0.18 * s, 1.2 * s);
    TelConArc(pen, g, -1, 85, -40, x0 + 0.5 * W, y0 + 0.18 * s, 1.2 * s);
}

void TelConGlyph04(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit, Y2 = g.RowY[2];
    TelConArc(pen, g, 1, 0, 360, x0 + 0.9 * u, y0 + 0.5 * s, 0.5 * s);
    // End of the full first circle, the top of the stem drawn last.
    const Point p1 = Pen();
    TelConArc(pen, g, 1, 190, 346, x0 + s + 0.9 * u, y0 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, 1, 332, 420, x0 + 0.44 * s + 0.9 * u, 1.01 * Y2, 1.19 * s);
    TelConArc(pen, g, 1, 190, 346, x0 + 2 * s + 0.9 * u, y0 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, 1, 335, 402, x0 + 2 * s - 0.4 * u, Y2, 1.5 * s);
    // The tick is placed from ColX[3], not x0, so it stays in the fourth column wherever x0
    // points: 850 + 100 = 950 with the board's grid.
    Tick(pen, g.CentreX[0], g.ColX[3] + 0.4 * g.CellWidth, g.RowY[1] - 10, 0.75 * s);
    g.LastResult = pen.DrawLineDown(p1.x, p1.y, g.WorkY[3] + 20);
}

void TelConGlyph06(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, Y3 = g.RowY[3];
    // With Size 75 and RowY[3] 475 this top bar runs at y 375, 40 px long from x0.
    g.LastResult = pen.DrawLineRight(x0, Y3 - 4 * s / 3, x0 + 8 * s / 15);
    TelConArc(pen, g, 1, 100, 360, x0 + 2 * s / 3, Y3 - s + 0.5 * u, 2 * s / 3);
    TelConArc(pen, g, 1, 180, 370, x0 + 2 * s, Y3 - s + 0.5 * u, 2 * s / 3);
    // The closing quarter arc of radius 4/3 Size is centred midway between the two small loops.
    // For Size 75 that is x0 + 100, against x0 + 50 and x0 + 150.
    TelConArc(pen, g, 1, 0, 90, x0 + 4 * s / 3, Y3 - s + 0.5 * u, 4 * s / 3);
}

void TelConGlyph11(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, u = g.Unit, Y2 = g.RowY[2];
    // The circle uses the centre and Radius the dispatch stored before the call.
    TelConArc(pen, g, 1, 90, 450, g.CentreX[0], g.CentreY[0], g.Radius);
    // The closing arcs hang from the tick's corner.
    Tick(pen, g.CentreX[0], x0 + 0.5 * g.CellWidth, y0, 0.7 * s);
    // t2 is the tick's corner x, not the circle's centre; the four closing arcs step 1.5 and 2.5
    // Size right of it.
    const double t2 = g.CentreX[0];
    TelConArc(pen, g, 1, 180, 346, t2 + 1.5 * s, Y2 + 0.5 * s, 0.5 * s);
    const Point p3 = Pen();
    TelConArc(pen, g, 1, 335, 402, t2 + 1.5 * s - 1.3 * u, Y2, 1.5 * s);
    TelConArc(pen, g, 1, 190, 346, t2 + 2.5 * s, Y2 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, 1, 335, 402, t2 + 2.5 * s - 1.3 * u, Y2, 1.5 * s);
    // p3 supplies only the stem's x. Its y runs from 0.3 Size above WorkY[3] for 1.2 Unit, which
    // is 60 px with Unit 50.
    g.LastResult = pen.DrawLineDown(p3.x, g.WorkY[3] - 0.3 * s, g.WorkY[3] - 0.3 * s + 1.2 * u);
}

void TelConGlyph12(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, Y1 = g.RowY[1], Y2 = g.RowY[2], Y3 = g.RowY[3];
    TelConArc(pen, g, -1, 200, 0, x0 + 2 * s / 3 + 0.5 * u, Y1 + 2 * s / 3, 2 * s / 3);
    // End of the first arc; the stem and its crossbar are placed 1.8 Size right of it after four
    // more arcs.
    const Point p1 = Pen();
    TelConArc(pen, g, -1, 180, -10, x0 + 2 * s + 0.5 * u, Y1 + 2 * s / 3, 2 * s / 3);
    TelConArc(pen, g, -1, -5, -130, x0 + 4 * s / 3 + 0.5 * u, Y2 - 0.5 * u, 4 * s / 3);
    TelConArc(pen, g, -1, -120, -255, x0 + 1.4 * u, Y2 + 0.4 * s + 3, 4 * s / 15);
    TelConArc(pen, g, -1, -240, -345, x0 + 4 * s / 3 + 0.5 * u - 10, Y3 + 0.4 * s - 5, 4 * s / 3);
    g.LastResult = pen.DrawLineDown(p1.x + 1.8 * s, p1.y + 0.1 * s, g.WorkY[2]);
    // The crossbar is 1.2 Unit wide, centred on the stem's x at the stem's lower end, WorkY[2].
    g.LastResult = pen.DrawLineRight(p1.x + 1.8 * s - 0.6 * u, g.WorkY[2], p1.x + 1.8 * s + 0.6 * u);
}

void TelConGlyph13(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, t = g.TenthUnit, W = g.CellWidth;
    const double X0 = g.ColX[0], Y1 = g.RowY[1], Y2 = g.RowY[2];
    TelConArc(pen, g, 1, 90, 450, x0 + s / 3 + 0.83 * u, Y1 + s / 3, s / 3);
    // This arc and the last one both have radius 102.5 with TenthUnit 5, and their centres are 3
    // px apart.
    TelConArc(pen, g, 1, -220, -150, X0 + 0.5 * W, Y2, 20.5 * t);
    TelConArc(pen, g, 1, 190, 360, X0 + 0.5 * W - 0.65 * s, Y2 + 28, 0.625 * s);
    TelConArc(pen, g, 1, 190, 345, X0 + 0.5 * W + 0.6 * s, Y2 + 28, 0.625 * s);
    TelConArc(pen, g, 1, -25, 45, X0 + 0.5 * W - 3, Y2, 20.5 * t);
    // A 0.4 Size stem at the first circle's centre x, ending on WorkY[1].
    g.LastResult = pen.DrawLineDown(x0 + s / 3 + 0.83 * u, g.WorkY[1] - 0.4 * s, g.WorkY[1]);
}

void TelConGlyph14(Primitives& pen, GlyphRec& g)
{
    TelConArc(pen, g, 1, 90, 450, g.CentreX[0], g.CentreY[0], g.Radius);
    // The tick's corner lands in CentreX[1], so CentreX[0] still holds the circle's centre for the
    // closing dot.
    Tick(pen, g.CentreX[1], g.WorkX[0] + 0.6 * g.CellWidth, g.CentreY[1], 0.7 * g.Size);
    // A circle of radius 0.7 TenthUnit, 3.5 with the board's grid, marks the centre of the first
    // circle.
    TelConArc(pen, g, 1, 90, 450, g.CentreX[0], g.CentreY[0], 0.7 * g.TenthUnit);
}

// Three times per tile (Mode 1, 2, 3); the second and third glyph add a small
// arc, and tile 16 hangs a stem from the end of each glyph's second arc.
void TelConGlyph15(Primitives& pen, GlyphRec& g)
{
    // R comes from the dispatch; for tiles 15 and 16 it equals the scaled Size 98.75.
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, R = g.Radius;
    TelConArc(pen, g, 1, 50, 185, x0 + R, y0 + 0.68 * R, R);
    TelConArc(pen, g, 1, 180, 355, x0 + 0.5 * R, y0 + 0.68 * R, 0.5 * R);
    const Point p2 = Pen();
    TelConArc(pen, g, 1, 185, 390, x0 + 1.5 * R, y0 + 0.68 * R, 0.5 * R);
    // Mode 2 sweeps 45 to 180 degrees; Mode 3 runs on to 405, a full turn.
    if (g.Mode == 2 || g.Mode == 3)
        TelConArc(pen, g, 1, 45, g.Mode == 2 ? 180 : 405, x0 + 1.725 * R, y0 + 0.58 * R, 0.25 * R);
    // Each of the three calls rewrites CentreX[0] with its own tick corner.
    Tick(pen, g.CentreX[0], x0 + 0.5 * R + 0.9 * s, y0 + 0.68 * R - 1.05 * s, 0.7 * s);
    if (g.Index == 16)
        g.LastResult = pen.DrawLineDown(p2.x, p2.y, p2.y + 0.5 * s);
}

void TelConGlyph17(Primitives& pen, GlyphRec& g)
{
    // The dispatch sets CentreY[4] to RowY[2] + 0.5 Radius, which is 437.5 with the board's
    // values.
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, cy = g.CentreY[4];
    TelConArc(pen, g, -1, 300, 90, x0 + 0.5 * s + 0.5 * u, cy, 0.5 * s);
    TelConArc(pen, g, -1, 270, 0, x0 + 0.5 * s + 0.5 * u, cy - s, 0.5 * s);
    TelConArc(pen, g, -1, 180, 30, x0 + 1.5 * s + 0.5 * u, cy - s, 0.5 * s);
    // Placed from ColX[0] rather than x0: radius 115 about x 170 on the board's grid.
    TelConArc(pen, g, -1, 30, -30, g.ColX[0] + 0.28 * g.CellWidth, g.RowY[2], 23 * g.TenthUnit);
    TelConArc(pen, g, -1, 330, -30, x0 + 1.5 * s + 0.5 * u, cy, 0.5 * s);
}

void TelConGlyph35A(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, t = g.TenthUnit;
    TelConArc(pen, g, 1, 90, 450, x0 + 0.4 * s, y0 + 0.86 * s, 0.4 * s);
    TelConArc(pen, g, 1, -175, 0, x0 + 0.4 * s + 12.06 * t, y0 + 0.86 * s, 18 * t);
    TelConArc(pen, g, 1, 0, 450, x0 + 2 * s, y0 + 0.86 * s, 0.4 * s);
    TelConArc(pen, g, 1, 270, 450, x0 + 2 * s, y0 + 0.236 * s, 0.24 * s);
    // The line covers x0 + 1.88 Size - 50 to 5 past x0 + 1.88 Size, 55 px in all.
    g.LastResult = pen.DrawLineLeft(x0 + 1.88 * s - 50, y0 - 0.004 * s, x0 + 1.88 * s + 5);
    Tick(pen, g.CentreX[0], x0 + 1.6 * s, y0, 0.7 * s);
}

void TelConGlyph35B(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size, t = g.TenthUnit, R = g.Radius;
    // Every y here is offset from y0 + 1.22 R. With the 0.7 Size Radius the dispatch sets (52.5),
    // that base is y0 + 64.05.
    TelConArc(pen, g, 1, 90, 450, x0 + R, y0 + 1.22 * R - 0.12 * s, 0.24 * s);
    TelConArc(pen, g, 1, 90, 185, x0 + R, y0 + 1.22 * R - 0.12 * s + 12, 0.4 * s);
    TelConArc(pen, g, 1, -180, 0, x0 + R + 11.837 * t, y0 + 1.22 * R - 0.12 * s + 12, 17.8 * t);
    TelConArc(pen, g, 1, -5, 90, x0 + R + 1.58 * s, y0 + 1.22 * R - 0.12 * s + 12, 0.4 * s);
    TelConArc(pen, g, 1, 90, 450, x0 + R + 1.496 * s, y0 + 1.22 * R - 0.264 * s + 12, 0.24 * s);
    TelConArc(pen, g, 1, 270, 450, x0 + R + 1.496 * s, y0 + 1.22 * R - 0.744 * s + 12, 0.24 * s);
    g.LastResult = pen.DrawLineLeft(x0 + R + 1.376 * s - 50, y0 + 1.22 * R - 0.984 * s + 12, x0 + R + 1.376 * s + 5);
    Tick(pen, g.CentreX[0], x0 + 1.8 * s, y0, 0.7 * s);
}

void TelConGlyph35C(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, t = g.TenthUnit, Y1 = g.RowY[1];
    // Positions here are in TenthUnits from x0 and RowY[1], so the loops scale with Unit and not
    // with Size; only the tick's radius follows Size.
    TelConArc(pen, g, 1, 90, 450, x0 + 7.98 * t + 0.4 * u, Y1 + 12 * t, 5.7 * t);
    TelConArc(pen, g, 1, 190, 325, x0 + 24 * t + 0.3 * u, Y1 + 9.7 * t, 21 * t);
    TelConArc(pen, g, 1, -30, 70, x0 + 32.48 * t + 0.4 * u, Y1 + 16 * t, 9.5 * t);
    TelConArc(pen, g, 1, 60, 275, x0 + 32.98 * t + 0.4 * u, Y1 + 12 * t, 5.7 * t);
    TelConArc(pen, g, 1, -90, 120, x0 + 32.98 * t + 0.4 * u - 5, Y1 + 9 * t, 8.8 * t);
    Tick(pen, g.CentreX[0], x0 + 32.58 * t + 0.4 * u, Y1 + 6, 0.7 * s);
}

// Tile 36 adds the dot and the stem, tile 38 the stem only.
void TelConGlyph36(Primitives& pen, GlyphRec& g)
{
    // Tiles 36 to 38 call this with x0 at ColX[1] to ColX[3]; the arcs share the centre row
    // WorkY[2] + 0.5 Unit.
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, cy = g.WorkY[2] + 0.5 * u;
    TelConArc(pen, g, 1, 90, 185, x0 + 4 * s / 3 + 0.4 * u, cy, 4 * s / 3);
    TelConArc(pen, g, 1, 180, 360, x0 + 2 * s / 3 + 0.4 * u, cy, 2 * s / 3);
    TelConArc(pen, g, 1, 180, 370, x0 + 2 * s + 0.4 * u, cy, 2 * s / 3);
    TelConArc(pen, g, 1, 0, 90, x0 + 4 * s / 3 + 0.4 * u, cy, 4 * s / 3);
    Tick(pen, g.CentreX[0], x0 + 0.5 * g.CellWidth + 0.4 * u, g.WorkY[0], 0.7 * s);
    if (g.Index == 36)
        TelConArc(pen, g, 1, 0, 90, x0 + 4 * s / 3 + 0.4 * u, g.WorkY[2] - 10, 0.7 * g.TenthUnit);
    if (g.Index == 36 || g.Index == 38)
        g.LastResult = pen.DrawLineDown(x0 + 1.35 * s + 0.4 * u, g.WorkY[3] - 0.5 * s, g.WorkY[3] - 0.5 * s + 1.2 * u);
}

// Tile 48 closes its first loop into a full circle. The tick is traced twice.
void TelConGlyph39(Primitives& pen, GlyphRec& g)
{
    // Tile 39 takes x0 as WorkX[0] already holds it, which is ColX[0] after a fresh fill; tile 48
    // sets it to ColX[3].
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, Y2 = g.RowY[2];
    if (g.Index == 48)
        TelConArc(pen, g, 1, 0, 360, x0 + 0.9 * u, Y2 + 0.5 * s, 0.5 * s);
    else
        TelConArc(pen, g, -1, 260, -10, x0 + 0.9 * u, Y2 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, 1, 190, 346, x0 + s + 0.9 * u, Y2 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, 1, 332, 440, x0 + 0.52 * s + 0.9 * u, 1.02 * Y2, 1.1 * s);
    // Both ticks store their corner in CentreX[1], leaving CentreX[0] untouched.
    Tick(pen, g.CentreX[1], x0 + 0.5 * g.CellWidth, g.WorkY[1], 0.7 * s);
    Tick(pen, g.CentreX[1], x0 + 0.5 * g.CellWidth, g.WorkY[1], 0.7 * s);
}

// Tiles 41 and 50 add a stem, tile 51 opens its first loop, tile 69 adds a
// line with a hanging loop from the end of the third arc.
void TelConGlyph40(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, Y2 = g.RowY[2];
    if (g.Index == 51)
        TelConArc(pen, g, -1, 260, -10, x0 + 0.9 * u, Y2 + 0.5 * s, 0.5 * s);
    else
        TelConArc(pen, g, 1, 0, 360, x0 + 0.9 * u, Y2 + 0.5 * s, 0.5 * s);
    const Point p1 = Pen();
    TelConArc(pen, g, 1, 190, 346, x0 + s + 0.9 * u, Y2 + 0.5 * s, 0.5 * s);
    const Point p2 = Pen();
    TelConArc(pen, g, 1, 332, 420, x0 + 0.44 * s + 0.9 * u, 1.01 * Y2, 1.19 * s);
    // The loop's centre x is the end of the third arc, kept in CentreX[2]; its y is RowY[1] and
    // its radius a quarter Size.
    if (g.Index == 69) {
        g.CentreX[2] = PenLastX;
        TelConLineLoop(pen, g.CentreX[2], g.RowY[1], 0.25 * s);
    }
    // Unlike TelConGlyph04, this tick follows x0, sitting 0.4 CellWidth right of it.
    Tick(pen, g.CentreX[0], x0 + 0.4 * g.CellWidth, g.RowY[1] - 10, 0.75 * s);
    if (g.Index == 41)
        g.LastResult = pen.DrawLineDown(p1.x, p1.y, p1.y + 0.75 * s);
    else if (g.Index == 50)
        g.LastResult = pen.DrawLineDown(p2.x, g.WorkY[3] - 20, g.WorkY[3] + 20);
}

// Tile 43 adds the tick and a stem from the end of the second arc.
void TelConGlyph42(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, Y1 = g.RowY[1], Y2 = g.RowY[2];
    TelConArc(pen, g, -1, 180, -90, x0 + 0.5 * s + 0.5 * u, Y1 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, 1, 90, 360, x0 + 0.5 * s + 0.5 * u, Y2 + 0.5 * s, 0.5 * s);
    const Point p2 = Pen();
    TelConArc(pen, g, 1, 190, 346, x0 + 1.5 * s + 0.5 * u, Y2 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, 1, 332, 420, x0 + 0.94 * s + 0.5 * u, 1.01 * Y2, 1.19 * s);
    // Tile 42 ends here with no tick or stem.
    if (g.Index != 43)
        return;
    Tick(pen, g.CentreX[0], x0 + 0.67 * g.CellWidth, Y1, 0.75 * s);
    g.LastResult = pen.DrawLineDown(p2.x, p2.y, g.WorkY[3] + 20);
}

// The tick is traced twice.
void TelConGlyph44(Primitives& pen, GlyphRec& g)
{
    // R is 0.5 Size from the dispatch (37.5), so the second arc's centre sits one diameter right
    // of the circle's.
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, R = g.Radius, Y2 = g.RowY[2];
    TelConArc(pen, g, 1, 0, 360, x0 + 0.9 * u, Y2 + R, R);
    TelConArc(pen, g, 1, 190, 346, x0 + 2 * R + 0.9 * u, Y2 + R, R);
    TelConArc(pen, g, 1, 332, 440, x0 + 2 * R - 0.48 * s + 0.9 * u, 1.02 * Y2, 1.1 * s);
    Tick(pen, g.CentreX[1], x0 + 0.5 * g.CellWidth, g.WorkY[1], 0.7 * s);
    Tick(pen, g.CentreX[1], x0 + 0.5 * g.CellWidth, g.WorkY[1], 0.7 * s);
    // The second and third arcs repeat one Size further right, with the radii TelConGlyph40 uses.
    TelConArc(pen, g, 1, 190, 346, x0 + 2 * R + s + 0.9 * u, Y2 + R, 0.5 * s);
    TelConArc(pen, g, 1, 332, 420, x0 + 2 * R + 0.44 * s + 0.9 * u, 1.01 * Y2, 1.19 * s);
}

// The tick is traced twice.
void TelConGlyph45(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, R = g.Radius, Y2 = g.RowY[2];
    // With the dispatch's R equal to Size 75, the centre y is Y2 + 75 - 75, exactly RowY[2]. The
    // sweep from -30 to 330 degrees is a full turn.
    TelConArc(pen, g, 1, -30, 330, x0 + 0.9 * u, Y2 + R - 75, R);
    TelConArc(pen, g, 1, 190, 346, x0 + 1.35 * s + 0.9 * u, Y2 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, 1, 332, 440, x0 + 0.87 * s + 0.9 * u, 1.02 * Y2, 1.1 * s);
    Tick(pen, g.CentreX[1], x0 + 0.6 * g.CellWidth, g.WorkY[1], 0.7 * s);
    Tick(pen, g.CentreX[1], x0 + 0.6 * g.CellWidth, g.WorkY[1], 0.7 * s);
    TelConArc(pen, g, 1, 190, 346, x0 + 2.35 * s + 0.9 * u, Y2 + 0.5 * s, 0.5 * s);
    TelConArc(pen, g, 1, 332, 420, x0 + 1.79 * s + 0.9 * u, 1.01 * Y2, 1.19 * s);
}

void TelConGlyph46(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], R = g.Radius;
    // Radius is whatever the record holds; tile 46 does not set it.
    TelConArc(pen, g, 1, 90, 450, x0 + R + g.Unit, y0 + R, R);
    Tick(pen, g.CentreX[0], x0 + 0.6 * g.CellWidth, y0, 0.7 * g.Size);
}

void TelConGlyph47(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, Y1 = g.RowY[1];
    TelConArc(pen, g, 1, 90, 450, x0 + 0.4 * s + 0.7 * u, Y1 + 0.48 * s, 0.4 * s);
    // A 96-radius arc (TenthUnit 5) from -190 to 32 degrees, centred 5 right of the cell's middle.
    TelConArc(pen, g, 1, -190, 32, x0 + 0.5 * g.CellWidth + 5, Y1 + 1.1 * u, 19.2 * g.TenthUnit);
}

void TelConGlyph49(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, W = g.CellWidth;
    // Draws from the dispatch's CentreX[0] and Radius before they are overwritten for
    // TelConDoubleArc, which gets only the pen and the record.
    TelConArc(pen, g, -1, 145, 25, g.CentreX[0] - 18, g.RowY[1] + 110, g.Radius);
    g.Radius = 0.5 * s;
    g.CentreX[0] = x0 + 0.5 * W;
    g.CentreY[0] = g.WorkY[2] + 0.5 * s;
    g.CentreY[1] = g.WorkY[2] - 0.5 * s;
    TelConDoubleArc(pen, g);
    Tick(pen, g.CentreX[2], x0 + 0.58 * W, g.WorkY[1] - 2, 0.7 * s);
}

void TelConGlyph67B(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], s = g.Size;
    // Called with Size already cut to 22.5 by tile 67; the two arcs of radius Size have centres 2
    // Size apart.
    TelConArc(pen, g, 1, 140, 350, x0 - s, y0 + 0.45 * s, s);
    TelConArc(pen, g, 1, 190, 400, x0 + s, y0 + 0.45 * s, s);
    const Point p2 = Pen();
    // The stem starts 5 right of and 5 below the second arc's end and drops 2.1 Size.
    g.LastResult = pen.DrawLineDown(p2.x + 5, p2.y + 5, p2.y + 2.1 * s);
}

void TelConGlyph71(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, t = g.TenthUnit, W = g.CellWidth, Y1 = g.RowY[1];
    TelConArc(pen, g, 1, 180, 540, x0 + s / 3 + 1.29 * u, Y1 + s / 3, s / 3);
    TelConArc(pen, g, 1, -185, -90, x0 + 0.5 * W, Y1 + 0.8 * u, 12 * t);
    // The only clockwise arc here: a full turn of radius Size/3 one row down, between the two
    // 60-radius arcs.
    TelConArc(pen, g, -1, 90, -270, x0 + 0.5 * W, g.RowY[2] + 2 * s / 3, s / 3);
    TelConArc(pen, g, 1, -90, 40, x0 + 0.5 * W, Y1 + 0.8 * u, 12 * t);
    Tick(pen, g.CentreX[0], x0 + 0.76 * W, g.WorkY[1], 0.7 * s);
}

// Goes on from the first glyph's centre line, CentreX[0].
void TelConGlyph73(Primitives& pen, GlyphRec& g)
{
    // For tile 73, TelConGlyph01 ran with x0 at ColX[1], so cx is 475. The two arcs of radius 32.5
    // centre at 442.5 and 507.5 and touch at cx.
    const double s = g.Size, cx = g.CentreX[0], cy = g.WorkY[3] + 0.2 * g.Unit;
    TelConArc(pen, g, 1, 180, 350, cx - 0.1 * s - s / 3, cy, 0.1 * s + s / 3);
    TelConArc(pen, g, 1, 190, 370, cx + 0.1 * s + s / 3, cy, 0.1 * s + s / 3);
    // The stem hangs from the end of the last arc, where the pen already is.
    const Point p2 = Pen();
    g.LastResult = pen.DrawLineDown(p2.x, p2.y, g.WorkY[3] + 60);
}

void TelConGlyph74(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], s = g.Size, u = g.Unit, t = g.TenthUnit, W = g.CellWidth;
    const double Y1 = g.RowY[1], Y2 = g.RowY[2];
    TelConArc(pen, g, 1, -180, 180, x0 + 6 * t + 0.5 * u + 2, Y1 + 6 * t, 6 * t);
    TelConArc(pen, g, 1, -195, -130, x0 + 0.5 * W, Y2 - 0.5 * u - 3, 20 * t);
    TelConArc(pen, g, 1, 220, 350, x0 + 0.5 * W - 0.15 * s - s / 3, g.WorkY[3] - u, 0.15 * s + s / 3);
    TelConArc(pen, g, 1, 190, 300, x0 + 0.5 * W + 0.15 * s + s / 3, g.WorkY[3] - u, 0.15 * s + s / 3);
    TelConArc(pen, g, 1, -60, 3, x0 + 0.5 * W, Y2 - 0.5 * u - 3, 20 * t);
    // Anchored from WorkX[1], which tile 74 sets to ColX[3]: centre 850 - 37 - 25 = 788, radius
    // 37.
    TelConArc(pen, g, 1, -2, 270, g.WorkX[1] - 7.4 * t - 0.5 * u, Y2 - 7.4 * t, 7.4 * t);
    const Point p6 = Pen();
    // A 2.2 Unit line, 110 px, ending at the last arc's end.
    g.LastResult = pen.DrawLineLeft(p6.x - 2.2 * u, p6.y, p6.x);
}

} // namespace zib
