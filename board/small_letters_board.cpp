#include "board/small_letters_board.h"

#include "board/englishstrokes.h"

namespace zib {

namespace {

std::vector<TileDesign> smallTiles()
{
    // Four columns, seven rows 975 twips apart, filled row by row; w stands
    // a little to the left of its column.
    static const double columns[4] = {600, 1650, 2700, 3750};
    std::vector<TileDesign> tiles;
    for (int k = 1; k <= 26; ++k) {
        double left = columns[(k - 1) % 4];
        if (k == 23)
            left = 2640;
        const double top = 600 + 975 * ((k - 1) / 4);
        tiles.push_back({left, top, 900, 825,
                         QStringLiteral(":/assets/tiles/fzibengs01/pic%1.png").arg(k, 2, 10, QLatin1Char('0'))});
    }
    return tiles;
}

BoardDesign smallDesign()
{
    BoardDesign d;
    d.title = QStringLiteral("English Small Letters");
    d.background = 0xE0E0E0;
    d.code = 2;
    d.pageStarts = {1, 5, 9, 13, 17, 21, 25};
    d.caseElse = QStringLiteral("My Mom is Calling.I am going for CHACOLATE");
    d.audioCaption = QStringLiteral("Audio");
    return d;
}

// Tile Indexes by their letters.
namespace Tile {
enum : int16_t { a = 1, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z };
}

// The letter's arc: radius, start and end angle, direction.
void SetArc(GlyphRec& g, double radius, double from, double to, int16_t dir)
{
    g.Radius = radius;
    g.StartAngle = from;
    g.EndAngle = to;
    g.ArcDir = dir;
}

} // namespace

fzibengs01::fzibengs01() : LetterBoard(QStringLiteral("fzibengs01"), smallDesign())
{
    AddTiles(smallTiles());
}

void fzibengs01::FillGlyph(GlyphRec& g)
{
    g.Unit = 50;
    g.RowPitch = 150.0 / 2;
    g.CellWidth = 200;
    g.CellHeight = 200;
    SetAreaLines(g, AreaLeft, AreaTop);
    g.Radius = g.RowPitch;
}

bool fzibengs01::DrawLetter(GlyphRec& g)
{
    if (g.Index < Tile::a || g.Index > Tile::z)
        return false;
    // Four letters to a page, side by side.
    g.WorkX[0] = g.ColX[(g.Index - 1) % 4];
    const double R = g.Radius, half = g.RowPitch / 2;
    switch (g.Index) {
    case Tile::a: case Tile::g: SetArc(g, R, 0, 360, 1); DrawLettersAG(g); break;
    case Tile::b: SetArc(g, R, 180, -180, -1); DrawLettersBH(g); break;
    case Tile::c: SetArc(g, R, 60, 300, 1); DrawLetterC(g); break;
    case Tile::d: SetArc(g, R, 0, 360, 1); DrawLetterD(g); break;
    case Tile::e: SetArc(g, R, 0, 330, 1); DrawLetterE(g); break;
    case Tile::f: SetArc(g, half, 0, 180, 1); DrawLetterF(g); break;
    case Tile::h: SetArc(g, R, 170, 0, -1); DrawLettersBH(g); break;
    case Tile::i: DrawLetterI(g); break;
    case Tile::j: SetArc(g, half, 360, 180, -1); DrawLetterJ(g); break;
    case Tile::k: case Tile::l: g.StartAngle = 63; DrawLettersKL(g); break;
    case Tile::m:
        SetArc(g, half, 170, 0, -1);
        g.CentreX[0] = g.WorkX[0] + g.CellWidth / 2 - half;
        DrawLettersMN(g);
        break;
    case Tile::n:
        SetArc(g, 67.5, 170, 0, -1);
        g.CentreX[0] = g.WorkX[0] + g.CellWidth / 2;
        DrawLettersMN(g);
        break;
    case Tile::o: SetArc(g, R, -270, 90, 1); DrawLettersOP(g); break;
    case Tile::p: SetArc(g, R, 180, -180, -1); DrawLettersOP(g); break;
    case Tile::q: SetArc(g, R, -360, 90, 1); DrawLetterQ(g); break;
    case Tile::r: SetArc(g, half, 180, 20, -1); DrawLetterR(g); break;
    case Tile::s: DrawLetterS(g); break;
    case Tile::t: SetArc(g, half, -180, -90, 1); DrawLetterT(g); break;
    case Tile::u: SetArc(g, R, 180, 360, 1); DrawLetterU(g); break;
    case Tile::v: g.StartAngle = 26; DrawLetterV(g); break;
    case Tile::w: g.StartAngle = 13; DrawLetterW(g); break;
    case Tile::x: g.StartAngle = 45; DrawLetterX(g); break;
    case Tile::y: g.StartAngle = 26; DrawLetterY(g); break;
    case Tile::z: g.StartAngle = 45; DrawLetterZ(g); break;
    }
    return true;
}

// x values are offsets from the origin x0: u/2 (left stem), W/2 (middle),
// W - u/2 (right side); y values are the row lines: ascender, body top,
// middle, base line, descender.

void fzibengs01::DrawBody(GlyphRec& g)
{
    DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, g.WorkX[0] + g.CellWidth / 2, g.RowY[2], g.Radius);
}

void fzibengs01::DrawLettersAG(GlyphRec& g)
{
    const double x0 = g.WorkX[0], top = g.RowY[1], base = g.RowY[3];
    // A full turn from the bowl's right side, then the stem where it ended.
    DrawBody(g);
    DrawLineDown(PenLastX, top, base);
    if (g.Index == Tile::g)
        DrawArc(-1, g.ArcSpare, 5, -160, x0 + g.CellWidth / 2, base, g.Radius);
}

void fzibengs01::DrawLettersBH(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, asc = g.RowY[0], mid = g.RowY[2], base = g.RowY[3];
    DrawLineDown(x0 + u / 2, asc, base);
    // b: the whole bowl; h: the arch, then its second stem.
    DrawBody(g);
    if (g.Index == Tile::h)
        DrawLineDown(PenLastX, mid, base);
}

void fzibengs01::DrawLetterC(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, mid = g.RowY[2];
    DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, x0 + g.CellWidth / 2 + u / 4, mid, g.Radius);
}

void fzibengs01::DrawLetterD(GlyphRec& g)
{
    const double asc = g.RowY[0], base = g.RowY[3];
    DrawBody(g);
    DrawLineDown(PenLastX, asc, base);
}

void fzibengs01::DrawLetterE(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, mid = g.RowY[2];
    DrawLineRight(x0 + u / 2, mid, x0 + g.CellWidth - u / 2);
    DrawBody(g);
}

void fzibengs01::DrawLetterF(GlyphRec& g)
{
    const double x0 = g.WorkX[0], top = g.RowY[1], base = g.RowY[3], centre = x0 + g.CellWidth / 2;
    // The hook over the ascender, the stem from its end, the cross bar.
    DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, centre + g.Radius, top - g.Radius, g.Radius);
    DrawLineDown(centre, PenLastY, base);
    DrawLineRight(centre - g.Radius, top, centre + g.Radius);
}

void fzibengs01::DrawLetterI(GlyphRec& g)
{
    const double x0 = g.WorkX[0], top = g.RowY[1], base = g.RowY[3], centre = x0 + g.CellWidth / 2;
    // The dot: a short dash above the body.
    const double dot = top - g.Unit / 1.2;
    DrawLineDown(centre, dot, dot + 10);
    DrawLineDown(centre, top, base);
}

void fzibengs01::DrawLetterJ(GlyphRec& g)
{
    const double x0 = g.WorkX[0], base = g.RowY[3];
    DrawLetterI(g);
    DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, x0 + g.CellWidth / 2 - g.Radius, base, g.Radius);
}

void fzibengs01::DrawLettersKL(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, asc = g.RowY[0], top = g.RowY[1], mid = g.RowY[2], base = g.RowY[3];
    const double stem = x0 + u / 2, right = x0 + g.CellWidth - u / 2;
    if (g.Index == Tile::l) {
        DrawLineDown(x0 + g.CellWidth / 2, asc, base);
        return;
    }
    DrawLineDown(stem, asc, base);
    DrawRayDownLeft(g.StartAngle, right, top, 0, mid);
    DrawRayDownRight(g.StartAngle, stem, mid, 0, base);
}

void fzibengs01::DrawLettersMN(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], base = g.RowY[3];
    // Each arch touches the body's top line and ends on the right in a stem.
    const double arch = top + g.Radius;
    DrawLineDown(g.CentreX[0] - g.Radius, top, base);
    DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, g.CentreX[0], arch, g.Radius);
    DrawLineDown(PenLastX, PenLastY, base);
    if (g.Index == Tile::n)
        return;
    DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, g.CentreX[0] + 2 * g.Radius, arch, g.Radius);
    DrawLineDown(x0 + g.CellWidth - u / 2, PenLastY, base);
}

void fzibengs01::DrawLettersOP(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], desc = g.RowY[4];
    // p: a descender stem, then a bowl drawn like b's; o: the bowl alone.
    if (g.Index == Tile::p)
        DrawLineDown(x0 + u / 2, top, desc);
    DrawBody(g);
}

void fzibengs01::DrawLetterQ(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], desc = g.RowY[4];
    // One and a quarter turns, ending at the top, then the stem.
    DrawBody(g);
    DrawLineDown(x0 + g.CellWidth - u / 2, top, desc);
}

void fzibengs01::DrawLetterR(GlyphRec& g)
{
    const double x0 = g.WorkX[0], top = g.RowY[1], base = g.RowY[3], centre = x0 + g.CellWidth / 2;
    DrawLineDown(centre, top, base);
    DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, centre + g.Radius, top + g.Radius, g.Radius);
}

void fzibengs01::DrawLetterS(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, mid = g.RowY[2], centre = x0 + g.CellWidth / 2;
    // Upper curve, a small turn into the spine, the spine, a small turn out
    // of it, lower curve.
    DrawArc(1, g.ArcSpare, 40, 167, centre, mid, g.Radius);
    DrawArc(1, g.ArcSpare, 210, 270, x0 + u, mid - u / 2, u / 2);
    DrawLineRight(x0 + u, mid, x0 + 3 * u);
    DrawArc(-1, g.ArcSpare, 450, 390, x0 + 3 * u, mid + u / 2, u / 2);
    DrawArc(-1, g.ArcSpare, 346, 215, centre, mid, g.Radius);
}

void fzibengs01::DrawLetterT(GlyphRec& g)
{
    const double x0 = g.WorkX[0], top = g.RowY[1], base = g.RowY[3], centre = x0 + g.CellWidth / 2;
    const double foot = base - g.Radius;
    DrawLineDown(centre, top - g.Radius, foot);
    DrawArc(g.ArcDir, g.ArcSpare, g.StartAngle, g.EndAngle, centre + g.Radius, foot, g.Radius);
    DrawLineRight(centre - g.Radius, top, centre + g.Radius);
}

void fzibengs01::DrawLetterU(GlyphRec& g)
{
    const double x0 = g.WorkX[0], u = g.Unit, top = g.RowY[1], mid = g.RowY[2], base = g.RowY[3];
    DrawLineDown(x0 + u / 2, top, mid);
    DrawBody(g);
    DrawLineDown(x0 + g.CellWidth - u / 2, top, base);
}

void fzibengs01::DrawLetterV(GlyphRec& g) { DrawInwardRays(*this, g, g.RowY[3], g.RowY[3]); }

void fzibengs01::DrawLetterW(GlyphRec& g) { DrawDoubleVee(*this, g); }

void fzibengs01::DrawLetterX(GlyphRec& g) { DrawInwardRays(*this, g, g.RowY[3], g.RowY[3]); }

// The right arm goes on down to the descender line.
void fzibengs01::DrawLetterY(GlyphRec& g) { DrawInwardRays(*this, g, g.RowY[3], g.RowY[4]); }

void fzibengs01::DrawLetterZ(GlyphRec& g) { DrawZed(*this, g); }

void fzibengs01::DrawGrid()
{
    for (double y = AreaTop; y <= AreaBottom; y += 75)
        DrawLineRight(AreaLeft, y, AreaRight);
    for (double x = AreaLeft; x <= AreaRight; x += 200)
        DrawLineDown(x, AreaTop, AreaBottom);
}

void fzibengs01::DrawRuledLines(int16_t& option)
{
    // Option n: n lines; three mark the top, middle and base of the bodies.
    static const std::vector<double> lines[6] = {
        {}, {275}, {200, 275}, {125, 200, 275}, {125, 200, 275, 350}, {50, 125, 200, 275, 350}};
    if (option < 1 || option > 5)
        return;
    for (double y : lines[option])
        DrawLineRight(AreaLeft, y, AreaRight);
}

} // namespace zib
