#pragma once
// The Hindi consonants board's letter record and its dispatch from a tile
// to the letter's strokes. Tiles 1..37 are the full letters ka .. jnya,
// 38..74 their half forms, 75..111 the letters with a halant; a letter
// stands in one of four page columns of the drawing area (columns at x 100,
// 350, 600, 850, 1100; rows at y 250, 325, 400, 475, 550, the head line on
// 325).

#include "board/glyph.h"
#include "board/primitives.h"

#include <cstdint>

namespace zib {

// Draws the letter of tile g.Index: its origin and own values, its stroke
// routine, the stem and head line the routine leaves to the tile, and, when
// setNo (the board's current tile set) is 3, the halant. g.AltFlag holds
// the board's Draw Alternatives flag; the letters without an alternative
// form set it back to 0. Returns false, drawing nothing, for an Index
// outside 1..111: the board then shows its Case Else text. Page starts
// (Clear and guides) and the letter's sound are the board's, before this call.
bool HinConDrawTile(Primitives& pen, GlyphRec& g, int16_t setNo);

} // namespace zib
