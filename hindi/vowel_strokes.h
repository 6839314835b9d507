#pragma once
// The strokes of the Hindi vowels and vowel signs. Each routine draws one
// letter (or a pair of look-alike letters that differ by Index) in stroke
// order through the board's primitives, from the origin the tile handler
// set: x0 = WorkX[0], y0 = WorkY[0] (the head line), y1 = WorkY[1] (the
// base of the signs), with s = Size, W = CellWidth and H = CellHeight.
// Every formula is evaluated as written, left to right: the end points of
// arcs and rays, which later strokes start from, depend on it.
//
// Pn below is the last point of the routine's n-th arc (PenLastX/Y right
// after it), R the end point of its latest ray (RayEndX/Y). Where a routine
// needs an arc's end after a later arc, it keeps the point in
// WorkX[5], WorkY[5] first.

#include "board/glyph.h"
#include "board/primitives.h"

namespace zib {

// Tiles 1 and 2: a; aa adds its bar and a longer head line.
void HinVowDrawA(Primitives& pen, GlyphRec& g);
// Tiles 1 and 2, alternative form: two round bowls and a middle stroke.
void HinVowDrawAAlt(Primitives& pen, GlyphRec& g);
// Tiles 3 and 4: i; ii adds the top curl.
void HinVowDrawI(Primitives& pen, GlyphRec& g);
// Tiles 5 and 6: u; uu adds the right-hand arc.
void HinVowDrawU(Primitives& pen, GlyphRec& g);
// Tile 7: vocalic r, and its alternative form.
void HinVowDrawRi(Primitives& pen, GlyphRec& g);
void HinVowDrawRiAlt(Primitives& pen, GlyphRec& g);
// Tiles 8 and 9: e; ai adds the top sign. The alternative form leaves out
// the two end loops.
void HinVowDrawE(Primitives& pen, GlyphRec& g);
void HinVowDrawEAlt(Primitives& pen, GlyphRec& g);
// Tiles 10 and 11: aa's shape with the o sign; au adds the second sign.
void HinVowDrawO(Primitives& pen, GlyphRec& g);
// Tiles 12 and 13: a with the anusvara dot; a with the visarga dots.
void HinVowDrawAmAh(Primitives& pen, GlyphRec& g);
// The vowel signs, tiles 15 to 20.
void HinVowDrawAaSign(Primitives& pen, GlyphRec& g);
void HinVowDrawISign(Primitives& pen, GlyphRec& g);
void HinVowDrawIiSign(Primitives& pen, GlyphRec& g);
void HinVowDrawUSign(Primitives& pen, GlyphRec& g);
void HinVowDrawUuSign(Primitives& pen, GlyphRec& g);
void HinVowDrawRiSign(Primitives& pen, GlyphRec& g);
// Tiles 21 to 24: the e, ai, o and au signs.
void HinVowDrawUpperSigns(Primitives& pen, GlyphRec& g);
// Tiles 25 and 26: anusvara; visarga.
void HinVowDrawDotSigns(Primitives& pen, GlyphRec& g);
// Tile 27: candra.
void HinVowDrawCandra(Primitives& pen, GlyphRec& g);
// Tile 28: halant, and its alternative form.
void HinVowDrawHalant(Primitives& pen, GlyphRec& g);
void HinVowDrawHalantAlt(Primitives& pen, GlyphRec& g);

} // namespace zib
