#pragma once
// The Telugu consonants' glyph routines. Each draws one glyph from the
// letter record as the tile dispatch (consonant_tiles.h) leaves it: origin
// WorkX[0], WorkY[0], Size, Radius and the tile's own values. Routines that
// serve several tiles branch on Index (or, for the glyphs of one tile, on
// Mode). They use the record's arc and working fields as scratch.

#include "board/glyph.h"
#include "board/primitives.h"

namespace zib {

// Tiles 1-17 and 35-51, and the glyphs of tiles 67, 71, 73 and 74 drawn
// with them (consonant_strokes_1_17_35_51.cpp).
void TelConGlyph01(Primitives& pen, GlyphRec& g);
void TelConGlyph02(Primitives& pen, GlyphRec& g);
void TelConGlyph03(Primitives& pen, GlyphRec& g);
void TelConGlyph04(Primitives& pen, GlyphRec& g);
void TelConGlyph06(Primitives& pen, GlyphRec& g);
void TelConGlyph11(Primitives& pen, GlyphRec& g);
void TelConGlyph12(Primitives& pen, GlyphRec& g);
void TelConGlyph13(Primitives& pen, GlyphRec& g);
void TelConGlyph14(Primitives& pen, GlyphRec& g);
void TelConGlyph15(Primitives& pen, GlyphRec& g);
void TelConGlyph17(Primitives& pen, GlyphRec& g);
void TelConGlyph35A(Primitives& pen, GlyphRec& g);
void TelConGlyph35B(Primitives& pen, GlyphRec& g);
void TelConGlyph35C(Primitives& pen, GlyphRec& g);
void TelConGlyph36(Primitives& pen, GlyphRec& g);
void TelConGlyph39(Primitives& pen, GlyphRec& g);
void TelConGlyph40(Primitives& pen, GlyphRec& g);
void TelConGlyph42(Primitives& pen, GlyphRec& g);
void TelConGlyph44(Primitives& pen, GlyphRec& g);
void TelConGlyph45(Primitives& pen, GlyphRec& g);
void TelConGlyph46(Primitives& pen, GlyphRec& g);
void TelConGlyph47(Primitives& pen, GlyphRec& g);
void TelConGlyph49(Primitives& pen, GlyphRec& g);
void TelConGlyph67B(Primitives& pen, GlyphRec& g);
void TelConGlyph71(Primitives& pen, GlyphRec& g);
void TelConGlyph73(Primitives& pen, GlyphRec& g);
void TelConGlyph74(Primitives& pen, GlyphRec& g);

// Tiles 18-34 (consonant_strokes_18_34.cpp).
void TelConGlyph18(Primitives& pen, GlyphRec& g);
void TelConGlyph19(Primitives& pen, GlyphRec& g);
void TelConGlyph20(Primitives& pen, GlyphRec& g);
void TelConGlyph21(Primitives& pen, GlyphRec& g);
void TelConGlyph22(Primitives& pen, GlyphRec& g);
void TelConGlyph23(Primitives& pen, GlyphRec& g);
void TelConGlyph28(Primitives& pen, GlyphRec& g);
void TelConGlyph29(Primitives& pen, GlyphRec& g);
void TelConGlyph30(Primitives& pen, GlyphRec& g);
void TelConGlyph31(Primitives& pen, GlyphRec& g);
void TelConGlyph32(Primitives& pen, GlyphRec& g);
void TelConGlyph34(Primitives& pen, GlyphRec& g);

// Tiles 52-75 (consonant_strokes_52_75.cpp).
void TelConGlyph53(Primitives& pen, GlyphRec& g);
void TelConGlyph56A(Primitives& pen, GlyphRec& g);
void TelConGlyph56B(Primitives& pen, GlyphRec& g);
void TelConGlyph57(Primitives& pen, GlyphRec& g);
void TelConGlyph59(Primitives& pen, GlyphRec& g);
void TelConGlyph61A(Primitives& pen, GlyphRec& g);
void TelConGlyph61B(Primitives& pen, GlyphRec& g);
void TelConGlyph62A(Primitives& pen, GlyphRec& g);
void TelConGlyph62B(Primitives& pen, GlyphRec& g);
void TelConGlyph63A(Primitives& pen, GlyphRec& g);
void TelConGlyph63B(Primitives& pen, GlyphRec& g);
void TelConGlyph64(Primitives& pen, GlyphRec& g);
void TelConGlyph65(Primitives& pen, GlyphRec& g);
void TelConGlyph66(Primitives& pen, GlyphRec& g);
void TelConGlyph67A(Primitives& pen, GlyphRec& g);
void TelConGlyph72(Primitives& pen, GlyphRec& g);
void TelConGlyph75(Primitives& pen, GlyphRec& g);

} // namespace zib
