// Empty bodies for the glyph routines still to be written, so that the
// board links meanwhile.

#include "telugu/consonant_strokes.h"

namespace zib {

// Each body here ignores both arguments. Tiles 18 to 34 only adjust Size, Radius and origins in
// the dispatch before calling these routines, so those tiles put no strokes on the board and leave
// LastResult as it was.
void TelConGlyph18(Primitives&, GlyphRec&) {}
void TelConGlyph19(Primitives&, GlyphRec&) {}
void TelConGlyph20(Primitives&, GlyphRec&) {}
void TelConGlyph21(Primitives&, GlyphRec&) {}
void TelConGlyph22(Primitives&, GlyphRec&) {}
void TelConGlyph23(Primitives&, GlyphRec&) {}
// TelConGlyph32 serves tiles 32 and 33, and TelConGlyph22 serves tiles 22, 26 and 27, so these
// bodies stand for more tiles than their names.
void TelConGlyph28(Primitives&, GlyphRec&) {}
void TelConGlyph29(Primitives&, GlyphRec&) {}
void TelConGlyph30(Primitives&, GlyphRec&) {}
void TelConGlyph31(Primitives&, GlyphRec&) {}
void TelConGlyph32(Primitives&, GlyphRec&) {}
void TelConGlyph34(Primitives&, GlyphRec&) {}
void TelConGlyph53(Primitives&, GlyphRec&) {}
void TelConGlyph56A(Primitives&, GlyphRec&) {}
void TelConGlyph56B(Primitives&, GlyphRec&) {}
void TelConGlyph57(Primitives&, GlyphRec&) {}
void TelConGlyph59(Primitives&, GlyphRec&) {}
void TelConGlyph61A(Primitives&, GlyphRec&) {}
void TelConGlyph61B(Primitives&, GlyphRec&) {}
void TelConGlyph62A(Primitives&, GlyphRec&) {}
void TelConGlyph62B(Primitives&, GlyphRec&) {}
void TelConGlyph63A(Primitives&, GlyphRec&) {}
void TelConGlyph63B(Primitives&, GlyphRec&) {}
void TelConGlyph64(Primitives&, GlyphRec&) {}
void TelConGlyph65(Primitives&, GlyphRec&) {}
void TelConGlyph66(Primitives&, GlyphRec&) {}
void TelConGlyph67A(Primitives&, GlyphRec&) {}
void TelConGlyph72(Primitives&, GlyphRec&) {}
void TelConGlyph75(Primitives&, GlyphRec&) {}

} // namespace zib
