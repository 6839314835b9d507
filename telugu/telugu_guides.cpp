/*
 * Draws the drawing-area grid and the chosen ruled lines as plain horizontal and vertical strokes
 * between fixed bounds, using only the pen passed in.
 */
#include "telugu/telugu_guides.h"

#include <vector>

namespace zib {

namespace {
constexpr double Unit = 50;
constexpr double Left = 2 * Unit, Right = Left + 1000, Top = 250, Bottom = Top + 300;
} // namespace

void TeluguDrawGrid(Primitives& pen)
{
    // Unit / 2 * 3 is 75, so y steps through 250, 325, 400, 475 and 550.
    for (double y = Top; y <= Bottom; y += Unit / 2 * 3)
        pen.DrawLineRight(Left, y, Right);
    for (double x = Left; x <= Right; x += 250)
        pen.DrawLineDown(x, Top, Bottom);
}

void TeluguDrawRuledLines(Primitives& pen, int16_t option)
{
    // Four lines leave out the middle row line.
    static const std::vector<double> lines[6] = {
        {}, {475}, {325, 475}, {325, 400, 475}, {250, 325, 475, 550}, {250, 325, 400, 475, 550}};
    if (option < 1 || option > 5)
        return;
    for (double y : lines[option])
        pen.DrawLineRight(Left, y, Right);
}

} // namespace zib
