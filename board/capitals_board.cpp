/*
 * Sets up the English capitals board and draws its letters with the pen primitives. The
 * constructor hands LetterBoard the design and the 26 tiles. FillGlyph puts the board's measures
 * and area lines into a letter record. DrawLetter then reads those column lines, picks the
 * letter's column and values, and calls its stroke routine. Some strokes start or end at the point
 * the stroke before them left in the shared pen variables, so those strokes keep their order.
 * DrawGrid and DrawRuledLines draw guide lines over the same area.
 */
#include "board/capitals_board.h"

#include "board/englishstrokes.h"

namespace zib {

namespace {

// Tile n (1..26) shows picture n with two digits: i = 0 formats 1 as "01". Every tile is 1215 by
// 615, rows step down by 600 and tiles in a row step right by 1200.
std::vector<TileDesign> capitalTiles()
{
    // Tile Index, left and top in twips, rows of 1, 2, 3, 4, 4, 4, 3, 2, 1, 2.
    static const struct {
        double left, top;
    } places[26] = {
        {2040, 600},                                          // A
        {1440, 1200}, {2640, 1200},                           // B C
        {840, 1800},  {2040, 1800}, {3240, 1800},             // D E F
        {240, 2400},  {1440, 2400}, {2640, 2400}, {3840, 2400}, // G H I J
        {240, 3000},  {1440, 3000}, {2640, 3000}, {3840, 3000}, // K L M N
        {240, 3600},  {1440, 3600}, {2640, 3600}, {3840, 3600}, // O P Q R
        {840, 4200},  {2040, 4200}, {3240, 4200},             // S T U
        {1440, 4800}, {2640, 4800},                           // V W
        {2040, 5400},                                         // X
        {960, 6000},  {3120, 6000},                           // Y Z
    };
    std::vector<TileDesign> tiles;
    for (int i = 0; i < 26; ++i)
        tiles.push_back({places[i].left, places[i].top, 1215, 615,
                         QStringLiteral(":/assets/tiles/fzibengc02/pic%1.png").arg(i + 1, 2, 10, QLatin1Char('0'))});
    return tiles;
}

BoardDesign capitalDesign()
{
    BoardDesign d;
    d.title = QStringLiteral("English Capital Letters");
    d.background = 0xFFFFC0;
    d.code = 1;
    // Four letters to a page, so pages start at tiles 1, 5, ... 25; the seventh page holds only Y
    // and Z (25, 26).
    d.pageStarts = {1, 5, 9, 13, 17, 21, 25};
    d.caseElse = QStringLiteral("My Mom is Calling.I am going for CHACOLATE");
    return d;
}

// The values equal the tile Index (A is 1, Z is 26), so DrawLetter's range check and switch work
// on Index directly.
enum Letter { A = 1, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

} // namespace

fzibengc02::fzibengc02() : LetterBoard(QStringLiteral("fzibengc02"), capitalDesign())
{
    AddTiles(capitalTiles());
}

void fzibengc02::FillGlyph(GlyphRec& g)
{
    // With CellWidth 200 and RowPitch 100 from (400, 50), the columns come out at 400, 600, 800,
    // 1000, 1200 and the rows at 50, 150, 250, 350, 450. The letters use 150 as cap line, 250 as
    // middle and 350 as base line.
    g.Unit = 50;
    g.RowPitch = 100;
    g.CellWidth = 200;
    g.CellHeight = 200;
    // SetAreaLines reads CellWidth and RowPitch, so they must be set before it.
    SetAreaLines(g, AreaLeft, AreaTop);
}

bool fzibengc02::DrawLetter(GlyphRec& g)
{
    // An Index outside 1..26 draws nothing and reports false.
    if (g.Index < A || g.Index > Z)
        return false;
    // Four letters to a page, side by side.
    g.WorkX[0] = g.ColX[(g.Index - 1) % 4];
    // Index 6 (F) gives (6 - 1) % 4 = 1, column 600; Index 25 (Y) starts a page again at column
    // 400. The cases set only what their routine reads; B, P, R and the others left unset keep the
    // record's values.
    switch (g.Index) {
    case A: g.StartAngle = 20.65; DrawLetterA(g); break;
    case B: case P: case R: DrawLettersBPR(g); break;
    // A counter-clockwise arc from 60 to 300 degrees leaves the letter's opening on the right.
    case C: case G:
        g.Radius = 100;
        g.StartAngle = 60;
        g.EndAngle = 300;
        g.ArcDir = 1;
        DrawLettersCG(g);
        break;
    case D: g.Radius = 100; DrawLetterD(g); break;
    case E: case F: case L: DrawLettersEFL(g); break;
    case H: case I: case T: DrawLettersHIT(g); break;
    // The hook radius follows the unit: 3 * 50 / 2 = 75.
    case J: g.Radius = 3 * g.Unit / 2; DrawLetterJ(g); break;
    case K: g.StartAngle = 56; DrawLetterK(g); break;
    case M: g.StartAngle = 20.5; DrawLettersMN(g); break;
    case N: g.StartAngle = 36.5; DrawLettersMN(g); break;
    case O: case Q: DrawLettersOQ(g); break;
    case S: DrawLetterS(g); break;
    case U: DrawLetterU(g); break;
    case V: g.StartAngle = 20; DrawLetterV(g); break;
    case W: g.StartAngle = 9.89; DrawLetterW(g); break;
    case X: g.StartAngle = 37; DrawLetterX(g); break;
    case Y: g.StartAngle = 37; DrawLetterY(g); break;
    case Z: g.StartAngle = 37; DrawLetterZ(g); break;
    }
    return true;
}

// The letters stand in one cell: x from the origin x0, cap line, middle and
// base line at the second, third and fourth row lines. Offsets from x0:
// u/2 (stem), 2u (middle), W - u/2 (right side).

void fzibengc02::DrawLetterA(GlyphRec& g)
{
    // The apex is at x0 + 100, the cell's centre. The bar reads the end points the down-left and
    // down-right rays leave in PenLastX and RayEndX, so it must come after both rays.
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], mid = g.RowY[2], base = g.RowY[3];
    DrawRayDownLeft(g.StartAngle, x0 + 2 * u, top, 0, base);
    DrawRayDownRight(g.StartAngle, x0 + 2 * u, top, 0, base);
    // The bar joins the legs where they are 100 below the apex.
    DrawLineRight(PenLastX, mid, RayEndX);
}

void fzibengc02::DrawLettersBPR(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], mid = g.RowY[2], base = g.RowY[3];
    // The stem is at x0 + 25 and the bowls start at x0 + 125 with radius 50. The upper bowl,
    // centred 50 below the cap line, turns clockwise from 90 to -90 and ends on the middle line
    // (150 to 250). The lower bowl repeats this from 250 to 350.
    const double stem = x0 + u / 2, bowl = stem + 2 * u, r = g.CellWidth / 4;
    DrawLineDown(stem, top, base);
    DrawLineRight(stem, top, bowl);
    DrawArc(-1, g.ArcSpare, 90, -90, bowl, top + u, r);
    DrawLineLeft(stem, mid, bowl);
    if (g.Index == P)
        return;
    if (g.Index == R) {
        // R's leg uses a fixed slant, because DrawLetter sets no StartAngle for B, P and R.
        DrawRayDownRight(56, stem, mid, 0, base);
        return;
    }
    DrawArc(-1, g.ArcSpare, 90, -90, bowl, mid + u, r);
    DrawLineLeft(stem, base, bowl);
}

void fzibengc02::DrawLettersCG(GlyphRec& g)
{
    // The arc is centred at x0 + 125 on the middle line, and radius 100 reaches the cap and base
    // lines (150 and 350).
    const double x0 = g.WorkX[0], u = g.Unit, mid = g.RowY[2];
    DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, x0 + u / 2 + 2 * u, mid, g.Radius);
    // G's bar and spur read the arc's end point from PenLastX and PenLastY, so they must follow
    // the arc.
    if (g.Index != G)
        return;
    // Bar and spur to the end of the arc.
    DrawLineRight(x0 + 2 * u, mid, PenLastX);
    DrawLineDown(PenLastX, mid, PenLastY);
}

void fzibengc02::DrawLetterD(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], mid = g.RowY[2], base = g.RowY[3];
    // The bowl is centred at x0 + 75. With Radius 100 from DrawLetter it reaches x0 + 175 and
    // spans cap line to base line.
    const double stem = x0 + u / 2, bowl = x0 + 3 * u / 2;
    DrawLineDown(stem, top, base);
    DrawLineRight(stem, top, bowl);
    DrawArc(-1, g.ArcSpare, 90, -90, bowl, mid, g.Radius);
    DrawLineLeft(stem, base, bowl);
}

void fzibengc02::DrawLettersEFL(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], mid = g.RowY[2], base = g.RowY[3];
    const double stem = x0 + u / 2, right = x0 + g.CellWidth - u / 2;
    DrawLineDown(stem, top, base);
    // L has only the base bar, F stops after the middle bar, and E draws all three.
    if (g.Index == L) {
        DrawLineRight(stem, base, right);
        return;
    }
    DrawLineRight(stem, top, right);
    DrawLineRight(stem, mid, right);
    if (g.Index == F)
        return;
    DrawLineRight(stem, base, right);
}

void fzibengc02::DrawLettersHIT(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], mid = g.RowY[2], base = g.RowY[3];
    const double stem = x0 + u / 2, centre = x0 + 2 * u, right = x0 + g.CellWidth - u / 2;
    if (g.Index == I) {
        DrawLineDown(centre, top, base);
        return;
    }
    if (g.Index == T) {
        DrawLineDown(centre, top, base);
        DrawLineRight(stem, top, right);
        return;
    }
    DrawLineDown(stem, top, base);
    DrawLineRight(stem, mid, right);
    DrawLineDown(right, top, base);
}

void fzibengc02::DrawLetterJ(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], base = g.RowY[3];
    // hook = 350 - 75 = 275. The clockwise arc from 360 to 180 is centred at x0 + 100 with radius
    // 75, so it starts at x0 + 175, the foot of the vertical, and ends at x0 + 25.
    const double right = x0 + g.CellWidth - u / 2, hook = base - 3 * u / 2;
    DrawLineDown(right, top, hook);
    DrawArc(-1, g.ArcSpare, 360, 180, x0 + 2 * u, hook, g.Radius);
}

void fzibengc02::DrawLetterK(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], mid = g.RowY[2], base = g.RowY[3];
    const double stem = x0 + u / 2, right = x0 + g.CellWidth - u / 2;
    DrawLineDown(stem, top, base);
    // The upper arm comes down from the right top to the middle line, where the leg leaves the
    // stem.
    DrawRayDownLeft(g.StartAngle, right, top, 0, mid);
    DrawRayDownRight(g.StartAngle, stem, mid, 0, base);
}

void fzibengc02::DrawLettersMN(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], base = g.RowY[3];
    const double stem = x0 + u / 2, right = x0 + g.CellWidth - u / 2;
    DrawLineDown(stem, top, base);
    // N has one diagonal from the left top. M adds a second one from the right top, at its own
    // StartAngle.
    DrawRayDownRight(g.StartAngle, stem, top, 0, base);
    if (g.Index == M)
        DrawRayDownLeft(g.StartAngle, right, top, 0, base);
    DrawLineDown(right, top, base);
}

void fzibengc02::DrawLettersOQ(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], base = g.RowY[3];
    const double left = x0 + u / 2, centre = x0 + 2 * u, right = x0 + g.CellWidth - u / 2;
    // r = 75, upper = 225, lower = 275, so the sides at x0 + 25 and x0 + 175 meet the arcs at
    // their 180 and 360 degree points. The last arc ends at 450 so its angles keep rising
    // counter-clockwise; 450 is the top again. Q's tail runs from 300 on the centre line to the
    // base line.
    const double r = 3 * u / 2, upper = top + r, lower = base - r;
    // From the top, counter-clockwise, back to the top.
    DrawArc(1, g.ArcSpare, 90, 180, centre, upper, r);
    DrawLineDown(left, upper, lower);
    DrawArc(1, g.ArcSpare, 180, 360, centre, lower, r);
    DrawLineUp(right, lower, upper);
    DrawArc(1, g.ArcSpare, 360, 450, centre, upper, r);
    if (g.Index == Q)
        DrawRayDownRight(55, centre, base - u, 0, base);
}

void fzibengc02::DrawLetterS(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], mid = g.RowY[2], base = g.RowY[3];
    // The top arc has radius 75 and ends at 180. A small arc of radius 25 round (x0 + 50, 225)
    // then brings the pen to the middle line at 250. The clockwise small arc round (x0 + 150, 275)
    // starts at its top, 250, where the middle bar ends.
    const double r = 3 * u / 2, upper = top + r, lower = base - r;
    DrawArc(1, g.ArcSpare, 20, 180, x0 + 2 * u, upper, r);
    DrawArc(1, g.ArcSpare, 180, 270, x0 + u, upper, u / 2);
    DrawLineRight(x0 + u, mid, x0 + 3 * u);
    DrawArc(-1, g.ArcSpare, 450, 370, x0 + 3 * u, lower, u / 2);
    DrawArc(-1, g.ArcSpare, 360, 200, x0 + 2 * u, lower, r);
}

void fzibengc02::DrawLetterU(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], base = g.RowY[3];
    // The sides run from the cap line down to 275 and are joined by the 180 to 360 arc of radius
    // 75 round x0 + 100.
    const double r = 3 * u / 2, lower = base - r;
    DrawLineDown(x0 + u / 2, top, lower);
    DrawArc(1, g.ArcSpare, 180, 360, x0 + 2 * u, lower, r);
    DrawLineUp(x0 + g.CellWidth - u / 2, lower, top);
}

// V and X make the same call; only the StartAngle that DrawLetter sets (20 against 37) tells them
// apart.
void fzibengc02::DrawLetterV(GlyphRec& g) { DrawInwardRays(*this, g, g.RowY[3], g.RowY[3]); }

void fzibengc02::DrawLetterW(GlyphRec& g) { DrawDoubleVee(*this, g); }

void fzibengc02::DrawLetterX(GlyphRec& g) { DrawInwardRays(*this, g, g.RowY[3], g.RowY[3]); }

void fzibengc02::DrawLetterY(GlyphRec& g)
{
    // The arms meet the middle line, and the stem goes on from x0 + 100 down to the base line.
    const double x0 = g.WorkX[0], u = g.Unit, mid = g.RowY[2], base = g.RowY[3];
    DrawInwardRays(*this, g, mid, mid);
    DrawLineDown(x0 + 2 * u, mid, base);
}

void fzibengc02::DrawLetterZ(GlyphRec& g) { DrawZed(*this, g); }

void fzibengc02::DrawGrid()
{
    // The rows at 50 .. 450 and the columns at 400 .. 1200 are the five of each that FillGlyph's
    // area lines give. The bounds are whole numbers, so the inclusive tests reach the last line.
    for (double y = AreaTop; y <= AreaBottom; y += 100)
        DrawLineRight(AreaLeft, y, AreaRight);
    for (double x = AreaLeft; x <= AreaRight; x += 200)
        DrawLineDown(x, AreaTop, AreaBottom);
}

void fzibengc02::DrawRuledLines(int16_t& option)
{
    // Option n: n lines; three frame a capital (cap line, middle, base line).
    static const std::vector<double> lines[6] = {
        {}, {350}, {250, 350}, {150, 250, 350}, {150, 250, 350, 450}, {50, 150, 250, 350, 450}};
    // Option 3 gives 150, 250, 350, the letters' cap, middle and base lines. Any option outside
    // 1..5 draws nothing, so lines[0] is never read.
    if (option < 1 || option > 5)
        return;
    for (double y : lines[option])
        DrawLineRight(AreaLeft, y, AreaRight);
}

} // namespace zib
