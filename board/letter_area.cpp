/*
 * Holds the fixed measures of the shared drawing area, copies them into a letter record, and draws
 * its grid and ruled guides as horizontal and vertical lines through the board's primitives.
 */
#include "board/letter_area.h"

#include <vector>

namespace zib {

namespace {
constexpr double Unit = 50;
constexpr double Left = 2 * Unit, Right = Left + 20 * Unit, Top = 5 * Unit, Bottom = Top + 6 * Unit;
constexpr double RowPitch = Unit / 2 * 3, ColumnPitch = 5 * Unit;
} // namespace

void FillLetterArea(GlyphRec& g)
{
    g.Unit = Unit;
    g.RowPitch = RowPitch;
    g.Size = g.RowPitch;
    g.TenthUnit = g.Unit / 10;
    g.QuarterSize = g.RowPitch / 4;
    g.CellHeight = g.RowPitch;
    g.CellWidth = ColumnPitch;
    g.Radius = g.RowPitch;
    SetAreaLines(g, Left, Top);
}

void DrawLetterAreaGrid(Primitives& pen)
{
    // The row positions are whole numbers, so the repeated additions stay exact and the last line
    // at 550 is drawn; the next value, 625, ends the loop.
    for (double y = Top; y <= Bottom; y += RowPitch)
        pen.DrawLineRight(Left, y, Right);
    for (double x = Left; x <= Right; x += ColumnPitch)
        pen.DrawLineDown(x, Top, Bottom);
}

void DrawLetterAreaRuledLines(Primitives& pen, int16_t option)
{
    static const std::vector<double> lines[6] = {
        {}, {475}, {325, 475}, {325, 400, 475}, {250, 325, 475, 550}, {250, 325, 400, 475, 550}};
    if (option < 1 || option > 5)
        return;
    for (double y : lines[option])
        pen.DrawLineRight(Left, y, Right);
}

} // namespace zib
