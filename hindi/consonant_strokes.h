#pragma once
// The strokes of the Hindi consonants. Every routine draws one letter shape
// from the origin x0 = WorkX[0], y0 = WorkY[0] (the head-line row) in the
// record's measures W = CellWidth, H = CellHeight, s = Size and
// q = QuarterSize; look-alike letters share a routine and branch on Index.
// Tiles k, k + 37 and k + 74 hold letter k (1..37) as full letter, half form
// and letter with halant: the half forms are variants inside the routines,
// the halant letters draw as the full ones. Where a routine draws no stem or
// head line of its own, the tile dispatch adds them (consonant_tiles.h).
// The routines keep their working values in the record and overwrite them
// freely; an end point that a later arc would overwrite in PenLastX/Y is
// kept in a local copy while it is still needed.

#include "board/glyph.h"
#include "board/primitives.h"

namespace zib {

// Vertical stem at x0 from y0 down to y0 + 2H.
void HinConDrawStem(Primitives& pen, GlyphRec& g);
// Head line at y0 from x0 rightwards to x0 + W.
void HinConDrawHeadLine(Primitives& pen, GlyphRec& g);
// The halant of the third set: a short 45-degree ray below the letter's
// page column.
void HinConDrawHalant(Primitives& pen, GlyphRec& g);

// The page column (0..3) in which letter k (1..37) stands.
int HinConLetterColumn(int k);

void HinConDrawKa(Primitives& pen, GlyphRec& g);
void HinConDrawKha(Primitives& pen, GlyphRec& g);
void HinConDrawGa(Primitives& pen, GlyphRec& g);
void HinConDrawGha(Primitives& pen, GlyphRec& g);
void HinConDrawNgaDda(Primitives& pen, GlyphRec& g);
void HinConDrawCha(Primitives& pen, GlyphRec& g);
void HinConDrawChha(Primitives& pen, GlyphRec& g);
void HinConDrawJa(Primitives& pen, GlyphRec& g);
void HinConDrawJha(Primitives& pen, GlyphRec& g);
void HinConDrawNya(Primitives& pen, GlyphRec& g);
void HinConDrawTtaTthaDdha(Primitives& pen, GlyphRec& g);
void HinConDrawNna(Primitives& pen, GlyphRec& g);
void HinConDrawTa(Primitives& pen, GlyphRec& g);
void HinConDrawThaSha(Primitives& pen, GlyphRec& g);
void HinConDrawDa(Primitives& pen, GlyphRec& g);
void HinConDrawDha(Primitives& pen, GlyphRec& g);
void HinConDrawNa(Primitives& pen, GlyphRec& g);
void HinConDrawPaPhaSsa(Primitives& pen, GlyphRec& g);
void HinConDrawBaVa(Primitives& pen, GlyphRec& g);
void HinConDrawBhaMa(Primitives& pen, GlyphRec& g);
void HinConDrawYa(Primitives& pen, GlyphRec& g);
void HinConDrawRaSa(Primitives& pen, GlyphRec& g);
void HinConDrawLa(Primitives& pen, GlyphRec& g);
void HinConDrawHa(Primitives& pen, GlyphRec& g);
void HinConDrawLla(Primitives& pen, GlyphRec& g);
void HinConDrawKsha(Primitives& pen, GlyphRec& g);
void HinConDrawTra(Primitives& pen, GlyphRec& g);
void HinConDrawGya(Primitives& pen, GlyphRec& g);

} // namespace zib
