/*
 * Lays out a fixed board grid and draws one consonant tile, picked by its index, through the
 * stroke routines. TelConFillGlyph has to run before TelConDrawTile, which reads its ColX, RowY,
 * Unit and CellWidth; it also copies the grid into the WorkX/WorkY origins. TelConDrawTile then
 * sets the origin and often scales Size and Radius in the record before calling a glyph routine.
 * Several cases add a head tick, a stem or a loop from centres the routine or tick left in the
 * record. Some tiles, such as 15 and 35, draw several glyphs in a row, each seeing the previous
 * one's changes.
 */
#include "telugu/consonant_tiles.h"

#include "telugu/consonant_pieces.h"
#include "telugu/consonant_strokes.h"

namespace zib {

// True for a fixed list of 32 indices; for example, 6 is listed but 7 and 8, which share its
// routine, are not.
bool TelConIsGroupStart(int16_t index)
{
    switch (index) {
    case 1: case 5: case 6: case 9: case 12: case 13: case 15: case 16: case 17: case 18: case 22: case 23:
    case 26: case 29: case 30: case 34: case 35: case 36: case 39: case 40: case 44: case 45: case 49: case 52:
    case 56: case 57: case 61: case 62: case 63: case 66: case 67: case 71:
        return true;
    default:
        return false;
    }
}

void TelConFillGlyph(GlyphRec& g)
{
    // Every size derives from Unit 50: RowPitch and Size 75, TenthUnit 5, CellWidth 250, with
    // Radius starting at 75. Unit * 3 / 2 multiplies first, so it gives 75 in integer or floating
    // arithmetic.
    g.Unit = 50;
    g.RowPitch = g.Unit * 3 / 2;
    g.Size = g.RowPitch;
    g.TenthUnit = g.Unit / 10;
    g.QuarterSize = g.RowPitch / 4;
    g.ColX[0] = g.Unit + g.Unit;
    g.CellHeight = g.RowPitch;
    g.CellWidth = g.Unit * 5;
    g.Radius = g.RowPitch;
    // Column lines fall at 100, 350, 600, 850 and 1100.
    for (int k = 1; k <= 4; ++k)
        g.ColX[k] = g.ColX[k - 1] + g.CellWidth;
    g.RowY[0] = g.Unit * 5;
    // Row lines fall at 250, 325, 400, 475 and 550.
    for (int k = 1; k <= 4; ++k)
        g.RowY[k] = g.RowY[k - 1] + g.RowPitch;
    // The work origins start on the grid lines; a case that sets neither x0 nor y0 draws from
    // these.
    for (int k = 0; k <= 4; ++k) {
        g.WorkX[k] = g.ColX[k];
        g.WorkY[k] = g.RowY[k];
    }
}

namespace {

// The head tick the dispatch draws after a glyph: radius r, corner near
// (x, y); CentreX[0] keeps the corner's x.
void HeadTick(Primitives& pen, GlyphRec& g, double r, double x, double y)
{
    // Writing into the record means Radius and CentreX[0]/CentreY[0] hold the tick's values
    // afterwards; tile 7's loop reads CentreX[0] right after.
    g.Radius = r;
    g.CentreX[0] = x;
    g.CentreY[0] = y;
    TelConTick(pen, g.CentreX[0], g.CentreY[0], g.Radius);
}

// A vertical stem below a glyph: from WorkY[5] at WorkX[5], ending at WorkY[2].
void Stem(Primitives& pen, GlyphRec& g, double x, double top, double length)
{
    // WorkY[2] is overwritten with the stem's lower end, so later reads in the same tile, such as
    // tile 5's crossbar, see that value rather than RowY[2].
    g.WorkX[5] = x;
    g.WorkY[5] = top;
    g.WorkY[2] = g.WorkY[5] + length;
    g.LastResult = pen.DrawLineDown(g.WorkX[5], g.WorkY[5], g.WorkY[2]);
}

} // namespace

// Every tile but pic(0) (Index 0), whose message the board shows itself.
bool TelConDrawTile(Primitives& pen, GlyphRec& g)
{
    const auto& X = g.ColX;
    const auto& Y = g.RowY;
    // x0, y0, s and R are references, so each assignment below rewrites the record the glyph
    // routines read, and the change stays after the tile. u, W and t are copied once at entry.
    double& x0 = g.WorkX[0];
    double& y0 = g.WorkY[0];
    const double u = g.Unit, W = g.CellWidth, t = g.TenthUnit;
    double& s = g.Size;
    double& R = g.Radius;

    switch (g.Index) {
    case 1:
        TelConGlyph01(pen, g);
        // A tick of radius 45 with its corner near (250, 315) on the board's grid.
        HeadTick(pen, g, 0.6 * s, X[0] + 0.6 * W, Y[1] - 10);
        break;
    case 2:
        x0 = X[1];
        y0 = Y[1];
        TelConGlyph02(pen, g);
        break;
    case 3:
        x0 = X[2];
        y0 = Y[2];
        TelConGlyph03(pen, g);
        HeadTick(pen, g, 0.75 * s, X[2] + 0.65 * W, Y[1] - 10);
        break;
    case 4:
        x0 = X[3];
        y0 = Y[2];
        TelConGlyph04(pen, g);
        break;
    case 5:
        TelConBaseCurve(pen, g);
        // With WorkX[0] at 100 the stem stands at x 235, running from y 332.5 down 25. The
        // crossbar then spans 60 px about it, rewriting WorkX[0] and WorkX[1].
        Stem(pen, g, x0 + 1.8 * s, Y[1] + 0.1 * s, 0.5 * u);
        x0 = g.WorkX[5] - 0.6 * u;
        g.WorkX[1] = g.WorkX[5] + 0.6 * u;
        g.LastResult = pen.DrawLineRight(x0, g.WorkY[2], g.WorkX[1]);
        break;
    case 6:
    case 7:
    case 8:
        // Tiles 6 to 8 pick their column from the index and sit 20 px inside it.
        x0 = X[g.Index - 6] + 2 * u / 5;
        TelConGlyph06(pen, g);
        HeadTick(pen, g, 0.7 * s, x0 + 0.5 * W, Y[1]);
        if (g.Index == 7) {
            // The loop starts from the tick's corner, which the tick left in CentreX[0].
            R = 3 * t;
            g.CentreY[0] = Y[0];
            TelConLoopLine(pen, g.CentreX[0], g.CentreY[0], R);
        } else if (g.Index == 8) {
            Stem(pen, g, x0 + 1.35 * s, Y[3] - 0.5 * s, 1.2 * u);
        }
        break;
    case 9:
    case 10:
        // Tile 9 draws from whatever WorkX[0] holds; only tile 10 moves it to the second column.
        if (g.Index == 10)
            x0 = X[1];
        TelConBaseCurve(pen, g);
        // The closing arc is centred on the base curve's last centre.
        R = 0.5 * s;
        g.CentreY[1] = Y[1] + 0.5 * s;
        TelConArc(pen, g, 1, 180, 440, g.CentreX[0], g.CentreY[1], R);
        if (g.Index == 10) {
            R = 3 * t;
            // The loop sits 40 left of the base curve's last centre and 15 above RowY[1], with
            // radius 15.
            g.CentreX[0] = g.CentreX[0] - 40;
            g.CentreY[0] = Y[1] - 15;
            TelConLoopLine(pen, g.CentreX[0], g.CentreY[0], R);
        }
        break;
    case 11:
        x0 = X[2];
        y0 = Y[1];
        // Centre of the first circle for TelConGlyph11: 600 + 25 + 75 = 700 with the board's
        // Radius.
        g.CentreX[0] = X[2] + 0.5 * u + R;
        g.CentreY[0] = Y[1] + R;
        TelConGlyph11(pen, g);
        break;
    case 12:
        TelConGlyph12(pen, g);
        break;
    case 13:
        TelConGlyph13(pen, g);
        break;
    case 14:
        x0 = X[1];
        y0 = Y[1];
        g.CentreX[0] = X[1] + 0.5 * W;
        g.CentreY[0] = g.WorkY[2];
        g.CentreY[1] = g.WorkY[1];
        TelConGlyph14(pen, g);
        break;
    case 15:
    case 16:
        // Size grows to 98.75 and Radius follows it. The loop then draws three glyphs, each 15
        // right of its column line at y 358.575.
        s = s * 3.95 / 3;
        R = s;
        for (int k = 0; k <= 2; ++k) {
            x0 = X[k] + 0.2 * g.CellHeight;
            y0 = Y[1] + 0.34 * s;
            g.Mode = static_cast<int16_t>(k + 1);
            TelConGlyph15(pen, g);
        }
        break;
    case 17:
        g.CentreY[4] = Y[2] + 0.5 * R;
        TelConGlyph17(pen, g);
        break;

    // Tiles 18 to 34 only set sizes and origins here before calling their glyph routine.
    case 18:
        R = 0.4 * s;
        g.CentreX[0] = X[0] + 0.5 * W;
        TelConGlyph18(pen, g);
        break;
    case 19:
        x0 = X[1] + 1.5 * u;
        s = 0.4 * s;
        R = s;
        y0 = Y[3] + 0.5 * s;
        TelConGlyph19(pen, g);
        break;
    case 20:
        x0 = X[2];
        y0 = Y[3];
        R = 0.5 * R;
        TelConGlyph20(pen, g);
        break;
    case 21:
        s = 0.5 * s;
        R = s;
        x0 = X[3] + 0.5 * u;
        y0 = Y[3] + 0.5 * u;
        TelConGlyph21(pen, g);
        break;
    case 22:
        g.WorkY[1] = Y[3];
        s = 0.5 * s;
        TelConGlyph22(pen, g);
        break;
    case 23:
    case 24:
    case 25:
        s = 0.4 * s;
        x0 = X[g.Index - 23] + 3.95 * s;
        g.WorkY[3] = Y[3] + 0.5 * s;
        TelConGlyph23(pen, g);
        break;
    case 26:
    case 27:
        s = 0.3 * s;
        x0 = X[g.Index - 26] + 1.5 * u;
        g.WorkY[1] = Y[3] + 1.4 * s;
        TelConGlyph22(pen, g);
        break;
    case 28:
        // R is still the board's 75 here.
        s = 0.4 * s;
        y0 = Y[3] + 0.2 * R;
        g.CentreX[0] = X[2] + 0.3 * u + R;
        g.CentreY[0] = Y[3] + 0.2 * R + 0.3 * R;
        TelConGlyph28(pen, g);
        break;
    case 29:
        s = 0.5 * s;
        x0 = X[0] + u;
        y0 = Y[3];
        TelConGlyph29(pen, g);
        break;
    case 30:
        s = 0.5 * s;
        x0 = X[0] + s;
        y0 = Y[3] + 0.3 * s;
        g.WorkY[1] = Y[4] + 0.3 * s;
        TelConGlyph30(pen, g);
        break;
    case 31:
        s = 0.25 * s;
        g.CentreX[0] = X[1] + 0.5 * W;
        g.CentreY[0] = Y[3] + 0.4 * s + 0.3 * R;
        TelConGlyph31(pen, g);
        break;
    case 32:
        s = 0.3 * s;
        x0 = X[2] + 1.1 * s;
        y0 = Y[3] + 0.4 * s;
        TelConGlyph32(pen, g);
        break;
    case 33:
        // Drawn from the column line itself, with no offset into the column.
        s = 0.3 * s;
        x0 = X[3];
        y0 = Y[3] + 0.4 * s;
        TelConGlyph32(pen, g);
        break;
    case 34:
        s = 0.4 * s;
        x0 = X[0] + 1.5 * u;
        y0 = Y[3];
        TelConGlyph34(pen, g);
        break;

    case 35:
        y0 = Y[1];
        x0 = X[0] + 10;
        TelConGlyph35A(pen, g);
        x0 = X[1];
        // The second glyph's loops and top line are laid out on a radius of
        // 0.7 Size; the board's Radius would push them half a cell down.
        R = 0.7 * s;
        TelConGlyph35B(pen, g);
        x0 = X[2];
        TelConGlyph35C(pen, g);
        break;
    case 36:
    case 37:
    case 38:
        x0 = X[g.Index - 35];
        y0 = Y[1];
        TelConGlyph36(pen, g);
        break;
    case 39:
        TelConGlyph39(pen, g);
        break;
    case 40:
    case 41:
        x0 = X[g.Index - 40];
        TelConGlyph40(pen, g);
        break;
    case 42:
    case 43:
        x0 = X[g.Index - 40];
        TelConGlyph42(pen, g);
        break;
    case 44:
        R = 0.5 * s;
        TelConGlyph44(pen, g);
        break;
    case 45:
        R = s / 1;
        TelConGlyph45(pen, g);
        break;
    case 46:
        x0 = X[1];
        y0 = Y[1];
        TelConGlyph46(pen, g);
        break;
    case 47:
        x0 = X[2];
        TelConGlyph47(pen, g);
        break;
    case 48:
        x0 = X[3];
        TelConGlyph39(pen, g);
        break;
    case 49:
        R = 0.7 * s;
        g.CentreX[0] = X[0] + 0.5 * W;
        g.CentreY[0] = g.WorkY[2] + 0.7 * s;
        TelConGlyph49(pen, g);
        break;
    case 50:
    case 51:
        x0 = X[g.Index - 49] + 0.5 * u;
        TelConGlyph40(pen, g);
        break;

    case 52:
        // Tile 52 draws only a loop with its line: R 20, origin (130, 483), centre (230, 523).
        R = 4 * t;
        x0 = X[0] + 1.5 * R;
        y0 = Y[3] + 0.4 * R;
        g.CentreX[0] = x0 + 2 * u;
        g.CentreY[0] = y0 + 2 * R;
        TelConLoopLine(pen, g.CentreX[0], g.CentreY[0], R);
        break;
    case 53:
    case 54:
    case 55:
        // Size becomes 26.25; tiles 53 to 55 use columns 1 to 3.
        s = 0.35 * s;
        x0 = X[g.Index - 52] + 2.5 * s;
        y0 = Y[3] + 0.5 * s;
        TelConGlyph53(pen, g);
        break;
    case 56:
        s = 0.3 * s;
        x0 = X[0] + 5.3 * s;
        y0 = Y[3] - 0.35 * u;
        g.Mode = 1;
        TelConGlyph56A(pen, g);
        x0 = X[1] + 4 * s;
        y0 = Y[3];
        g.Mode = 2;
        TelConGlyph56B(pen, g);
        break;
    case 57:
    case 58:
        s = 0.5 * s;
        x0 = X[g.Index - 57] + 3 * s;
        y0 = Y[3] + 0.5 * s;
        TelConGlyph57(pen, g);
        break;
    case 59:
    case 60:
        s = 0.5 * s;
        // Tiles 59 and 60 land in columns 2 and 3.
        x0 = X[g.Index - 57] + 3.95 * s;
        y0 = Y[3] - 0.4 * s;
        TelConGlyph59(pen, g);
        break;
    case 61:
        s = 0.35 * s;
        x0 = X[0] + 8 * s;
        y0 = Y[3] + 0.5 * s;
        R = s;
        TelConGlyph61A(pen, g);
        x0 = X[1] + 7 * s;
        y0 = Y[3] - 1.5 * s;
        TelConGlyph61B(pen, g);
        break;
    case 62:
        s = 0.4 * s;
        x0 = X[0] + 3.5 * s;
        y0 = Y[3] - s;
        R = s;
        g.Mode = 1;
        TelConGlyph62A(pen, g);
        x0 = X[1] + 3.5 * s;
        y0 = Y[3] + 0.5 * s;
        g.Mode = 2;
        TelConGlyph62B(pen, g);
        break;
    case 63:
        s = 0.8 * s;
        x0 = X[0] + 0.25 * s;
        y0 = Y[3] - 1.3 * s;
        R = s;
        g.Mode = 1;
        TelConGlyph63A(pen, g);
        x0 = X[1] - 0.2 * s;
        y0 = Y[3] - 1.1 * 0.5 * s;
        R = 0.5 * s;
        g.Mode = 2;
        TelConGlyph63B(pen, g);
        break;
    case 64:
        // Its y origin is taken from a column line: the glyph sits between Y3 and Y4.
        s = 0.5 * s;
        x0 = X[2] + 2.2 * s;
        y0 = X[2] - 2 * s;
        TelConGlyph64(pen, g);
        break;
    case 65:
        s = 0.5 * s;
        x0 = X[3] + 3.5 * s;
        y0 = Y[3] + 0.5 * s;
        TelConGlyph65(pen, g);
        break;
    case 66:
        // The radius is set before the origin that is measured in it: with the
        // board's 75 still in R the glyph would land 268 px to the right.
        s = 0.5 * s;
        R = 0.7 * s;
        x0 = X[0] + 5.5 * R;
        y0 = Y[3] - 0.5 * R;
        TelConGlyph66(pen, g);
        break;
    case 67:
        s = 0.5 * s;
        x0 = X[0] + 3.3 * s;
        y0 = Y[3] + 0.8 * s;
        TelConGlyph67A(pen, g);
        // Size compounds: 0.6 of the already halved 37.5 gives 22.5 for the second glyph.
        s = 0.6 * s;
        x0 = X[1] + 4.3 * s;
        y0 = Y[3] + 0.8 * s;
        TelConGlyph67B(pen, g);
        break;
    case 68:
        s = 0.5 * s;
        x0 = X[2] + 3.3 * s;
        y0 = Y[3];
        TelConGlyph57(pen, g);
        break;
    case 69:
        x0 = X[3] + 0.2 * u;
        TelConGlyph40(pen, g);
        break;
    case 70:
        s = 0.5 * s;
        x0 = X[3] + 2 * s;
        y0 = Y[3];
        TelConGlyph57(pen, g);
        break;
    case 71:
        TelConGlyph71(pen, g);
        break;
    case 72:
        s = 0.5 * s;
        x0 = X[0] + 2.8 * s;
        y0 = Y[3] - 0.48 * s;
        TelConGlyph72(pen, g);
        break;
    case 73:
        // The tick keeps its corner in CentreX[2]: the last glyph goes on from
        // the first glyph's CentreX[0].
        x0 = X[1];
        R = s;
        TelConGlyph01(pen, g);
        R = 0.6 * s;
        g.CentreX[2] = X[1] + 0.6 * W;
        g.CentreY[2] = Y[1] - 10;
        TelConTick(pen, g.CentreX[2], g.CentreY[2], R);
        TelConGlyph73(pen, g);
        break;
    case 74:
        x0 = X[2];
        // The right-hand anchor from which TelConGlyph74 places its last loop.
        g.WorkX[1] = X[3];
        TelConGlyph74(pen, g);
        break;
    case 75:
        s = 0.4 * s;
        x0 = X[2] + 2 * s;
        y0 = Y[3];
        TelConGlyph75(pen, g);
        break;
    default:
        // Any index not listed, 0 included, draws nothing and reports false.
        return false;
    }
    return true;
}

} // namespace zib
