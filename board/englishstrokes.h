#pragma once
// Stroke pieces that the capital and small English letters share: the same
// strokes in the letter record's measures, so each board calls them with
// its own record and they draw on that board. x is measured from the
// letter's origin WorkX[0] (u/2 in from the left side, W - u/2 the right
// side), y by the row lines (RowY[1] the letters' top line, RowY[3] their
// base line); the slant is StartAngle.

#include "board/glyph.h"
#include "board/primitives.h"

namespace zib {

// A ray down and to the right from the top of the left side to y leftEnd,
// then one down and to the left from the top of the right side to y
// rightEnd: V, X, v, x and y; Y's arms.
void DrawInwardRays(Primitives& pen, GlyphRec& g, double leftEnd, double rightEnd);

// W: two V's side by side, the middle rays starting at the centre's top.
void DrawDoubleVee(Primitives& pen, GlyphRec& g);

// Z: the top bar, the diagonal from its right end, the base bar.
void DrawZed(Primitives& pen, GlyphRec& g);

} // namespace zib
