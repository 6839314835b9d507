#pragma once
// The Hindi vowels board's letter record and its tile dispatch: the
// measures every click gets, and per tile the letter's origin and stroke
// routine, in the normal or the alternative forms.

#include "board/glyph.h"
#include "board/primitives.h"

namespace zib {

// Draws tile g.Index: sets the letter origin x0 = WorkX[0] and y0 = WorkY[0]
// (the head line, RowY[1]); the signs of tiles 15-24, 27 and 28 also get
// their base y1 = WorkY[1] = RowY[3]. With AltFlag 1 the letters that have
// an alternative form (tiles 1, 2, 7, 8, 9, 28) draw it, and tiles 10 and 11
// draw nothing. Returns false for an Index outside 1..28 (no letter).
// Tile 14 draws nothing here but is a tile: the board itself shows its note
// picture (that the vowel a has no sign).
bool HinVowDrawTile(Primitives& pen, GlyphRec& g);

} // namespace zib
