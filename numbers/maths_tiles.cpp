/*
 * Draws one tile by its Index. For a digit it first sets the origin and the digit's own sizes,
 * then calls that digit's stroke routine. MatDrawNumberDigit stores the digit's place in the
 * number in g.Mode and reuses the same path with inNumber set.
 */
#include "numbers/maths_tiles.h"

#include "numbers/digit_strokes.h"

namespace zib {

bool MatDrawTile(Primitives& pen, GlyphRec& g, bool inNumber)
{
    const int16_t index = g.Index;
    // Only digit tiles 1..10 get an origin here; sign tiles 11..17 leave WorkX and WorkY as they
    // are.
    if (index >= 1 && index <= 10) {
        // A digit's origin is on the second row line.
        g.WorkX[0] = MatDigitOriginX(g, index);
        g.WorkY[0] = g.RowY[1];
        if (index == 6)
            g.Radius = 0.6 * g.Size;
        if (index == 7)
            g.CellWidth = 0.42 * g.CellWidth; // the 7 measures its own narrower width
        // The column origin is computed first and then replaced, so MatDigitOriginX runs for a
        // number digit too.
        if (inNumber)
            g.WorkX[0] = MatNumberDigitOriginX(g, index, g.Mode);
    }
    switch (index) {
    case 1: MatDigit1(pen, g); break;
    case 2: MatDigit2(pen, g); break;
    case 3: MatDigit3(pen, g); break;
    case 4: MatDigit4(pen, g); break;
    case 5: MatDigit5(pen, g); break;
    case 6: MatDigit6(pen, g); break;
    case 7: MatDigit7(pen, g); break;
    case 8: MatDigit8(pen, g); break;
    case 9: MatDigit9(pen, g); break;
    case 10: MatDigit0(pen, g); break;
    case 11: MatPlusSign(pen, g); break;
    case 12: MatMinusSign(pen, g); break;
    case 13: MatTimesSigns(pen, g); break;
    case 14: MatDivideSigns(pen, g); break;
    case 15: MatPercentSign(pen, g); break;
    case 16: MatEqualsSign(pen, g); break;
    case 17: MatQuestionMark(pen, g); break;
    // An Index without a symbol returns before any stroke is drawn.
    default: return false;
    }
    return true;
}

bool MatDrawNumberDigit(Primitives& pen, GlyphRec& g, int16_t position)
{
    // The caller's Mode is overwritten and stays so after the call.
    g.Mode = position;
    return MatDrawTile(pen, g, true);
}

} // namespace zib
