#pragma once
// The Telugu consonants board's letter record and tile dispatch: the
// measures every click gets, and per tile the glyph's origin and own values,
// its glyph routines and the strokes the dispatch draws itself.

#include "board/glyph.h"
#include "board/primitives.h"

#include <cstdint>

namespace zib {

// The tiles that start a group: the board is wiped before them.
bool TelConIsGroupStart(int16_t index);

// Draws the letter of tile g.Index (1..75). False when the Index has no
// letter: pic(0) is the board's own, which shows its Case Else message.
bool TelConDrawTile(Primitives& pen, GlyphRec& g);

} // namespace zib
