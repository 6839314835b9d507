#pragma once
// The Telugu vowels board's letter record and its tile dispatch: what a
// click on tile 1..36 sets in the record and which stroke routines it runs.

#include "board/glyph.h"
#include "board/primitives.h"

namespace zib {

// Sets the letter's own values for tile g.Index and draws it. Returns false
// for an Index outside 1..36: the board then shows its Case Else message
// (this board has no pic(0); every tile has a letter). Tiles 33..35 change
// g.Index while they draw (the carrier a takes its column from it).
bool TelVowDrawTile(Primitives& pen, GlyphRec& g);

} // namespace zib
