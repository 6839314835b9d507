#pragma once
// The strokes of the numbers board: the ten digits, the alternative forms of
// 1, 3, 4 and 9, and the signs + - x * / % = ?.
//
// A digit stands at its origin (x0, y0) = (WorkX[0], WorkY[0]), y0 on the
// board's second row line; it is two cell heights high. Its strokes are
// measured in the record's W (CellWidth), H (CellHeight), s (Size) and, for
// the 6 only, Radius. The signs are measured from the column and row lines
// themselves and set the record's values they need (origin, Size, Mode).

#include "board/glyph.h"
#include "board/primitives.h"

namespace zib {

// The digits. MatDigit1, 3, 4 and 9 draw their alternative form when
// AltFlag is 1: a plain stem, a flat-topped 3, an open 4, a 9 with a curled
// tail.
void MatDigit1(Primitives& pen, GlyphRec& g);
void MatDigit2(Primitives& pen, GlyphRec& g);
void MatDigit3(Primitives& pen, GlyphRec& g);
void MatDigit4(Primitives& pen, GlyphRec& g);
void MatDigit5(Primitives& pen, GlyphRec& g);
void MatDigit6(Primitives& pen, GlyphRec& g);
void MatDigit7(Primitives& pen, GlyphRec& g);
void MatDigit8(Primitives& pen, GlyphRec& g);
void MatDigit9(Primitives& pen, GlyphRec& g);
void MatDigit0(Primitives& pen, GlyphRec& g);

// The top bar of the 7: from x0 rightwards by CellWidth, at y0.
void MatSevenBar(Primitives& pen, GlyphRec& g);
// Two full circles of radius 0.08 x Size, H/2 above and below (x0, y0); on
// the percent tile (Index 15) the lower one moves 0.3 W to the right.
void MatTwoDots(Primitives& pen, GlyphRec& g);
// A clockwise arc of radius 0.15 x Size about (x0, y0 - H/2) from 180
// degrees: to -90 (the hook of the question mark), or a full turn to -180
// when Mode is 17 (its dot).
void MatQuestionArc(Primitives& pen, GlyphRec& g);

// The signs, each in its place on the page: + in column 2, - in column 3,
// x and * in columns 0 and 1, division sign and / in columns 2 and 3, % in
// column 0, = in column 1, ? in column 2.
void MatPlusSign(Primitives& pen, GlyphRec& g);
void MatMinusSign(Primitives& pen, GlyphRec& g);
void MatTimesSigns(Primitives& pen, GlyphRec& g);
void MatDivideSigns(Primitives& pen, GlyphRec& g);
void MatPercentSign(Primitives& pen, GlyphRec& g);
void MatEqualsSign(Primitives& pen, GlyphRec& g);
void MatQuestionMark(Primitives& pen, GlyphRec& g);

// Where a digit tile (Index 1..9, 10 for the 0) puts its origin: x0 is the
// column line plus Share x CellWidth. On its own tile the column is the
// tile's column on its page; as digit p (1..5) of a whole number it is
// column p - 1.
struct MatDigitPlace {
    int16_t Column;
    double Share;
};
MatDigitPlace MatDigitPlaceOf(int16_t index);

// x0 of digit tile `index` on its own tile, and as digit `position` of a
// whole number. A position outside 1..5, or an index that is no digit, is a
// run-time failure.
double MatDigitOriginX(const GlyphRec& g, int16_t index);
double MatNumberDigitOriginX(const GlyphRec& g, int16_t index, int16_t position);

} // namespace zib
