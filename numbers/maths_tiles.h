#pragma once
// The numbers board's letter record and its tile dispatch: tiles 1..9 draw
// the digits 1 to 9, tile 10 the 0, tiles 11..17 the signs + - (x and *)
// (division sign and /) % = ?.

#include "board/glyph.h"
#include "board/primitives.h"

namespace zib {

// Draws tile g.Index: sets the tile's origin and own values, then its
// strokes. A digit tile stands in its column of the page, or, when inNumber
// is set, as digit g.Mode (1..5) of a whole number (another position is a
// run-time failure, before anything is drawn). Returns false for an Index
// that has no symbol (nothing drawn). The board itself handles the page
// starts, the scale, the sound and the hidden flags around this call.
bool MatDrawTile(Primitives& pen, GlyphRec& g, bool inNumber);

// Draws digit tile g.Index (1..10) as digit `position` of a whole number.
bool MatDrawNumberDigit(Primitives& pen, GlyphRec& g, int16_t position);

} // namespace zib
