#pragma once
// Strokes of the Telugu vowels, of the small vocalic l signs, of the carrier
// a and of the consonants ma, na and ha with virama that the mark tiles write.
// Each routine reads the board's measures and grid lines from the letter
// record, picks its variant (and so its column) by Index, and uses the
// record's fields as scratch as it goes.

#include "board/glyph.h"
#include "board/primitives.h"

namespace zib {

// a (Index 1, column 0) and aa (Index 2, column 1).
void TelVowDrawA(Primitives& pen, GlyphRec& g);
// The a that carries a mark: the strokes of tile 1 in column 0 (Index 1) or
// column 2 (Index 2).
void TelVowDrawACarrier(Primitives& pen, GlyphRec& g);
// i, column 2.
void TelVowDrawI(Primitives& pen, GlyphRec& g);
// ii, column 3, ending in the two tail loops.
void TelVowDrawII(Primitives& pen, GlyphRec& g);
// u (Index 5, column 0) and uu (Index 6, column 1, with the long tail).
void TelVowDrawU(Primitives& pen, GlyphRec& g);
// Vocalic r (Index 7, column 0) and rr (Index 8, column 2, with the tail).
void TelVowDrawVocalicR(Primitives& pen, GlyphRec& g);
// e (Index 9, column 0) and ee (Index 10, column 1, with the hook).
void TelVowDrawE(Primitives& pen, GlyphRec& g);
// ai, column 2: two head arcs, then the e drawn backwards.
void TelVowDrawAI(Primitives& pen, GlyphRec& g);
void TelVowDrawAILower(Primitives& pen, GlyphRec& g);
// o, oo, au (Index 12, 13, 14 in columns 0, 1, 2).
void TelVowDrawO(Primitives& pen, GlyphRec& g);
// Vocalic l (Index 31, column 0) and ll (Index 32, column 1, with the tail).
void TelVowDrawVocalicL(Primitives& pen, GlyphRec& g);
// The small vocalic l and ll signs under the letter row (Index 29, 30).
void TelVowDrawSignVocalicL(Primitives& pen, GlyphRec& g);
// ma, na and ha with virama, column 3.
void TelVowDrawMaVirama(Primitives& pen, GlyphRec& g);
void TelVowDrawNaVirama(Primitives& pen, GlyphRec& g);
void TelVowDrawHaVirama(Primitives& pen, GlyphRec& g);

// The two loops at the end of the base line of ii and uu: a full loop of
// Radius about (CentreX(0), CentreY(0)) from its top, clockwise, then three
// quarters of one about (CentreX(0), CentreY(1)) from its bottom.
void TelVowTailLoops(Primitives& pen, GlyphRec& g);

} // namespace zib
