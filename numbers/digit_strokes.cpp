/*
 * Draws the numbers board's digits and signs stroke by stroke through the pen primitives, each
 * routine storing the primitive's result in LastResult. Digits read their origin from WorkX[0] and
 * WorkY[0], while the signs compute theirs from the column and row lines. Several routines write
 * back into the shared record: flatBowl sets CentreX[0], CentreY[0] and Radius, and the sign
 * routines change WorkX[0], WorkY[0], Size and Mode without restoring them, so later routines see
 * those values. Later strokes often start at PenLastX and PenLastY, so stroke order matters.
 */
#include "numbers/digit_strokes.h"

#include "platform/runtime.h"

namespace zib {

namespace {

// The bar that the 2 stands on and the flat 3 hangs from: 0.15 W to 0.51 W
// right of the origin.
void shortBar(Primitives& pen, GlyphRec& g, double y)
{
    // The 2 calls this at its base (y0 + 2H) and the flat 3 at its top (y0).
    const double x0 = g.WorkX[0], W = g.CellWidth;
    g.LastResult = pen.DrawLineRight(x0 + 0.15 * W, y, x0 + 0.51 * W);
}

// The lower bowl of the flat 3 and of the 5, clockwise from angle `from`.
void flatBowl(Primitives& pen, GlyphRec& g, double from, double to)
{
    // Leaves Radius at 0.72 x Size in the record, which MatDigit6 later reads if it runs next on
    // the same record.
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], W = g.CellWidth, H = g.CellHeight;
    g.CentreX[0] = x0 + 0.342 * W;
    g.CentreY[0] = y0 + 1.3 * H;
    g.Radius = 0.72 * g.Size;
    g.LastResult = pen.DrawArc(-1, g.ArcSpare, from, to, g.CentreX[0], g.CentreY[0], g.Radius);
}

} // namespace

void MatDigit1(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], W = g.CellWidth, H = g.CellHeight;
    // With W = 250: flag = x0 - 37.5 and stem = x0 + 37.5 - 50 = x0 - 12.5, so the stem stands
    // slightly left of the origin.
    const double flag = x0 - 0.15 * W, stem = x0 + 0.15 * W - 0.2 * W;
    if (g.AltFlag != 1)
        g.LastResult = pen.DrawRayUp(45, flag, y0 + 0.3 * H, 0, y0);
    // Drawn in both forms; in the alternative form this stem is the whole 1.
    g.LastResult = pen.DrawLineDown(stem, y0, y0 + 2 * H);
    // The foot reaches as far right of the stem as it starts left of it.
    if (g.AltFlag != 1)
        g.LastResult = pen.DrawLineRight(flag, y0 + 2 * H, stem + (stem - flag));
}

void MatDigit2(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], W = g.CellWidth, H = g.CellHeight;
    // The hook's arc ends at -45 degrees, and that end point is where the diagonal down to the
    // base line starts.
    g.Radius = 0.56 * g.Size;
    g.LastResult = pen.DrawArc(-1, g.ArcSpare, 180, -45, x0 + 0.342 * W, y0 + 0.56 * H, g.Radius);
    g.LastResult = pen.DrawRayDownLeft(45, PenLastX, PenLastY, 0, y0 + 2 * H);
    shortBar(pen, g, y0 + 2 * H);
}

void MatDigit3(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], W = g.CellWidth, H = g.CellHeight;
    // Flat 3: a bar, then a 43-degree ray from the bar's right end down to 0.59 H, then the bowl.
    if (g.AltFlag == 1) {
        shortBar(pen, g, y0);
        g.LastResult = pen.DrawRayDownLeft(43, x0 + 0.51 * W, y0, 0, y0 + 0.59 * H);
        flatBowl(pen, g, 90, -135);
        return;
    }
    // Round 3: two arcs of radius 0.5 x Size whose centres are one H apart, both on the same
    // vertical line.
    const double cx = x0 + 0.342 * W;
    g.Radius = 0.5 * g.Size;
    g.LastResult = pen.DrawArc(-1, g.ArcSpare, 135, -90, cx, y0 + 0.5 * H, g.Radius);
    g.LastResult = pen.DrawArc(-1, g.ArcSpare, 90, -135, cx, y0 + 1.5 * H, g.Radius);
}

void MatDigit4(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], W = g.CellWidth, H = g.CellHeight;
    // Evaluated left to right: with W = 250, 1.7 x 125 = 212.5, divided by 3 gives about 70.8, so
    // the stem is at x0 + 70.8.
    const double stem = x0 + 1.7 * (0.5 * W) / 3;
    if (g.AltFlag == 1)
        g.LastResult = pen.DrawLineDown(x0, y0, y0 + H);
    else
        g.LastResult = pen.DrawRayDownLeft(43, stem, y0, 0, y0 + H);
    // The cross bar at y0 + H is drawn in both forms, starting from x0 where the open form's
    // upright stands.
    g.LastResult = pen.DrawLineRight(x0, y0 + H, x0 + 0.5 * W);
    // The stem runs the full two heights, from y0 through the cross bar to y0 + 2H.
    g.LastResult = pen.DrawLineDown(stem, y0, y0 + 2 * H);
}

void MatDigit5(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], W = g.CellWidth, H = g.CellHeight;
    // The top bar spans 0.15 W to 0.51 W, and the upright below it starts at 0.15 W, its left end.
    g.LastResult = pen.DrawLineLeft(x0 + 0.15 * W, y0, x0 + 0.51 * W);
    g.LastResult = pen.DrawLineDown(x0 + 0.15 * W, y0, y0 + 0.93 * H);
    flatBowl(pen, g, 150, -140);
}

void MatDigit6(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], W = g.CellWidth, H = g.CellHeight;
    // These radii come from whatever Radius the record holds when the routine is called, so a
    // preceding flatBowl (0.72 x Size) or MatDigit9 (0.52 x Size) changes the 6's size.
    const double small = 1.1 * g.Radius, large = 2.2 * g.Radius;
    // Down the back in two arcs, then the loop: a full turn and a bit.
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 30, 150, x0 + 0.008 * W, y0 + 0.66 * H, small);
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 150, 205, x0 + 0.173 * W, y0 + 1.03 * H, large);
    // From 200 to 560 degrees is a turn of 360 plus 0 more, measured from the second arc's end
    // region, which closes the loop.
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 200, 560, x0, y0 + 1.33 * H, small);
}

void MatSevenBar(Primitives& pen, GlyphRec& g)
{
    g.LastResult = pen.DrawLineRight(g.WorkX[0], g.WorkY[0], g.WorkX[0] + g.CellWidth);
}

void MatDigit7(Primitives& pen, GlyphRec& g)
{
    // CellWidth is the 7's own width here (the bar's length).
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], W = g.CellWidth, H = g.CellHeight;
    MatSevenBar(pen, g);
    // Evaluated left to right, 0.24 x W is divided by 0.42 before 0.45 W is added: with W = 250
    // the ray starts about 255.4 right of x0.
    g.LastResult = pen.DrawRayDownLeft(35, x0 + 0.24 * W / 0.42 + 0.45 * W, y0, 0, y0 + 2 * H);
}

void MatDigit8(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], H = g.CellHeight;
    g.Radius = 0.5 * g.Size;
    // Left half of the upper loop, the whole lower loop, right half of the upper.
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 90, 270, x0, y0 + 0.5 * H, g.Radius);
    // Direction -1 from 90 to -270 is a full turn about the lower centre, so the pen returns to
    // the lower loop's top before the upper loop's right half.
    g.LastResult = pen.DrawArc(-1, g.ArcSpare, 90, -270, x0, y0 + 1.5 * H, g.Radius);
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 270, 450, x0, y0 + 0.5 * H, g.Radius);
}

void MatDigit9(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], H = g.CellHeight;
    g.Radius = 0.52 * g.Size;
    // The loop centre is at y0 + 0.52 H.
    const double cy = y0 + 0.32 * H + 0.2 * H;
    // The stem hangs from where the loop ended.
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 0, 360, x0, cy, g.Radius);
    if (g.AltFlag != 1) {
        // Normal 9: a straight stem of 1.5 H from the loop's end point.
        g.LastResult = pen.DrawLineDown(PenLastX, PenLastY, PenLastY + 1.5 * H);
        return;
    }
    // The curl's centre sits tail below the loop's centre, so the straight part joins the curl at
    // the same offset as where the loop ended.
    const double tail = 1.8 * g.Radius;
    g.LastResult = pen.DrawLineDown(PenLastX, PenLastY, PenLastY + tail);
    g.LastResult = pen.DrawArc(-1, g.ArcSpare, 0, -135, x0, cy + tail, g.Radius);
}

void MatDigit0(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], W = g.CellWidth, H = g.CellHeight;
    // The side arcs have centres 0.1 W left and right of x0, and the top and bottom arcs are
    // centred on x0.
    const double yc = y0 + 0.4 * g.Size, small = 0.62 * g.Size, large = 1.1 * g.Size, shift = 0.1 * W;
    const double top = yc + 0.39 * small, mid = yc + 0.6 * H, bottom = yc + 0.95 * H;
    // An oval from the top, counter-clockwise: small arcs at top and bottom,
    // large ones for the sides, back to the top.
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 90, 120, x0, top, small);
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 125, 235, x0 + shift, mid, large);
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 240, 300, x0, bottom, small);
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 305, 415, x0 - shift, mid, large);
    // This last arc runs from 60 to 90 degrees, back to where the first arc started, closing the
    // oval.
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 60, 90, x0, top, small);
}

void MatTwoDots(Primitives& pen, GlyphRec& g)
{
    const double x0 = g.WorkX[0], y0 = g.WorkY[0], H = g.CellHeight;
    const double r = 0.08 * g.Size;
    // Only the percent tile (Index 15) shifts the lower circle 0.3 W right, which makes the rings
    // sit on either side of the slash.
    const double lowerX = g.Index == 15 ? x0 + 0.3 * g.CellWidth : x0;
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 90, 450, x0, y0 - H / 2, r);
    g.LastResult = pen.DrawArc(1, g.ArcSpare, 90, 450, lowerX, y0 + H / 2, r);
}

void MatQuestionArc(Primitives& pen, GlyphRec& g)
{
    // Mode 17 turns the arc from 180 to -180, a full circle; any other Mode stops at -90 for the
    // hook.
    const double end = g.Mode == 17 ? -180 : -90;
    g.LastResult = pen.DrawArc(-1, g.ArcSpare, 180, end, g.WorkX[0], g.WorkY[0] - g.CellHeight / 2, 0.15 * g.Size);
}

void MatPlusSign(Primitives& pen, GlyphRec& g)
{
    const double c = g.ColX[2], W = g.CellWidth, H = g.CellHeight;
    g.LastResult = pen.DrawLineRight(c + 0.25 * W, g.RowY[2], c + 0.75 * W);
    g.LastResult = pen.DrawLineDown(c + 0.5 * W, g.RowY[1] + 0.25 * H, g.RowY[3] - 0.25 * H);
}

void MatMinusSign(Primitives& pen, GlyphRec& g)
{
    const double W = g.CellWidth;
    g.LastResult = pen.DrawLineRight(g.ColX[3] + 0.3 * W, g.RowY[2], g.ColX[4] - 0.3 * W);
}

void MatTimesSigns(Primitives& pen, GlyphRec& g)
{
    const double W = g.CellWidth, H = g.CellHeight;
    const double top = g.RowY[1] + 0.25 * H, bottom = g.RowY[3] - 0.25 * H;
    // x in column 0.
    g.LastResult = pen.DrawRayDownRight(45, g.ColX[0] + 0.28 * W, top, 0, bottom);
    g.LastResult = pen.DrawRayDownLeft(45, g.ColX[0] + 0.72 * W, top, 0, bottom);
    // * in column 1: a flatter cross and an upright.
    const double c = g.ColX[1];
    g.LastResult = pen.DrawRayDownRight(60, c + 0.28 * W, g.RowY[1] + 0.6 * H, 0, g.RowY[2] + 0.4 * H);
    g.LastResult = pen.DrawRayDownLeft(60, c + 0.72 * W, g.RowY[1] + 0.6 * H, 0, g.RowY[2] + 0.4 * H);
    g.LastResult = pen.DrawLineDown(c + 0.5 * W, top, bottom);
}

void MatDivideSigns(Primitives& pen, GlyphRec& g)
{
    const double W = g.CellWidth, H = g.CellHeight;
    // The division sign in column 2, the slash in column 3.
    g.LastResult = pen.DrawLineRight(g.ColX[2] + 0.3 * W, g.RowY[2], g.ColX[3] - 0.3 * W);
    // Sets the origin so that MatTwoDots centres its dots H/2 above and below the bar's middle;
    // unless Index is 15 they stand on one vertical line.
    g.WorkX[0] = g.ColX[2] + 0.5 * W;
    g.WorkY[0] = g.RowY[2];
    MatTwoDots(pen, g);
    g.LastResult = pen.DrawRayDownLeft(35, g.ColX[3] + 0.62 * W, g.RowY[1] + 0.32 * H, 0, g.RowY[3] - 0.32 * H);
}

void MatPercentSign(Primitives& pen, GlyphRec& g)
{
    const double W = g.CellWidth, H = g.CellHeight;
    g.LastResult = pen.DrawRayDownLeft(45, g.ColX[0] + 0.67 * W, g.RowY[1] + 0.3 * H, 0, g.RowY[3] - 0.3 * H);
    // Rings three times the size of the division dots, on either side of the slash.
    g.Size = 3 * g.Size;
    g.WorkX[0] = g.ColX[0] + 0.33 * W;
    g.WorkY[0] = g.RowY[2];
    MatTwoDots(pen, g);
}

void MatEqualsSign(Primitives& pen, GlyphRec& g)
{
    const double c = g.ColX[1], W = g.CellWidth;
    g.LastResult = pen.DrawLineRight(c + 0.25 * W, g.RowY[2] - 30, c + 0.75 * W);
    g.LastResult = pen.DrawLineRight(c + 0.25 * W, g.RowY[2] + 30, c + 0.75 * W);
}

void MatQuestionMark(Primitives& pen, GlyphRec& g)
{
    const double H = g.CellHeight;
    g.WorkX[0] = g.ColX[2] + 0.5 * g.CellWidth;
    g.WorkY[0] = g.RowY[2];
    g.Mode = 0;
    // Size s becomes 3.2 s, so the hook's radius is 0.48 s.
    g.Size = 3.2 * g.Size;
    MatQuestionArc(pen, g);
    g.LastResult = pen.DrawLineDown(g.WorkX[0], g.RowY[2], g.RowY[2] + 0.6 * H);
    // The dot: a tiny full circle below the stem.
    g.WorkY[0] = g.RowY[3] + 30;
    // 3.2 s divided by 10 gives 0.32 s, a dot of radius 0.048 s centred H/2 above RowY[3] + 30;
    // Size and Mode stay at these values afterwards.
    g.Size = g.Size / 10;
    g.Mode = 17;
    MatQuestionArc(pen, g);
}

MatDigitPlace MatDigitPlaceOf(int16_t index)
{
    static const MatDigitPlace places[11] = {
        {0, 0},                                                 // no digit
        {0, 0.55}, {1, 0.1}, {2, 0.1}, {3, 0.3},                // 1 2 3 4
        {0, 0.15}, {1, 0.65}, {2, 0.3}, {3, 0.5},               // 5 6 7 8
        {0, 0.47}, {1, 0.5},                                    // 9 0
    };
    // Entry 0 of the table is never returned, because indexes below 1 or above 10 throw first.
    if (index < 1 || index > 10)
        throw RuntimeError("Subscript out of range: no digit tile");
    return places[index];
}

double MatDigitOriginX(const GlyphRec& g, int16_t index)
{
    const MatDigitPlace place = MatDigitPlaceOf(index);
    // For example, digit 4 ({3, 0.3}) gives ColX[3] + 0.3 x CellWidth.
    return g.ColX[place.Column] + place.Share * g.CellWidth;
}

double MatNumberDigitOriginX(const GlyphRec& g, int16_t index, int16_t position)
{
    // The index is checked before the position, so a bad index reports its own failure even when
    // the position is also out of range.
    const MatDigitPlace place = MatDigitPlaceOf(index);
    if (position < 1 || position > 5)
        throw RuntimeError("Subscript out of range: digit position");
    // The column comes from the position and only the share from the digit: digit 4 as position 2
    // gives ColX[1] + 0.3 x CellWidth.
    return g.ColX[position - 1] + place.Share * g.CellWidth;
}

} // namespace zib
