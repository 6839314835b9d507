#pragma once
// Strokes of the Telugu vowel signs and marks: the talakattu head tick, the
// vowel signs, anusvara, ardhanusvara, visarga and the virama. Several are
// pieces that the vowels reuse (the aa sign forms long tails, the au sign
// completes the vowel au, the virama closes the consonants of the mark
// tiles). Routines that take a point and a size draw wherever the caller
// puts them; they copy those arguments at entry, so a caller may pass
// fields of the record or the pen variables themselves.
//
// Measures come from the letter record (Unit u, Size s, CellWidth W, the
// column lines ColX and row lines RowY); y grows downwards.

#include "board/glyph.h"
#include "board/primitives.h"

namespace zib {

// The head tick: a ray down at 45 degrees from (X - R, Y - R/4) to the line
// Y, and one up from there to Y - R/2.
void TelVowDrawTalakattu(Primitives& pen, const double& X, const double& Y, const double& R);

// A stroke to the right from (X, Y), 4.5R long, with a loop of radius R
// hanging from its end.
void TelVowDrawSignAA(Primitives& pen, const double& X, const double& Y, const double& R);

// The i sign above the head line (centre (X, Y), radius R) and its lower
// form; Index 18 adds the ii hook to each.
void TelVowDrawSignIUpper(Primitives& pen, GlyphRec& g, const double& X, const double& Y, const double& R);
void TelVowDrawSignILower(Primitives& pen, GlyphRec& g, const double& X, const double& Y, const double& R);

// The u sign in column 0 (Index 19) or 1 (Index 20, with the aa tail).
void TelVowDrawSignU(Primitives& pen, GlyphRec& g);

// The vocalic r sign: a small loop, then the u sign one row lower; Index 21
// in column 0, 22 in column 1 with the aa tail.
void TelVowDrawSignVocalicR(Primitives& pen, GlyphRec& g);

// The e sign at (X, Y) with size S; Index 24 adds the ee hook, 25 the ai
// loop below the letter row.
void TelVowDrawSignE(Primitives& pen, GlyphRec& g, const double& X, const double& Y, const double& S);

// The o sign at the column line ColX(2) (the caller moves it there); Index
// 27 adds the oo hook.
void TelVowDrawSignO(Primitives& pen, GlyphRec& g);

// The au sign at (X, Y) with size S: two strokes with a loop each.
void TelVowDrawSignAU(Primitives& pen, const double& X, const double& Y, const double& S);

// A circle of Radius round (CentreX(0), CentreY(0)) from its top; for Index
// 34 only its left half.
void TelVowDrawAnusvara(Primitives& pen, GlyphRec& g);

// Two small circles (Radius / 4) one above the other about (CentreX(0),
// CentreY(0)).
void TelVowDrawVisarga(Primitives& pen, GlyphRec& g);

// The virama at (X, Y) with size S: a stroke, a half loop, a stroke, a
// second half loop and the long stroke.
void TelVowDrawVirama(Primitives& pen, GlyphRec& g, const double& X, const double& Y, const double& S);

// Shared by the vowel e and the u and vocalic r signs: from column line x,
// the small arc under row line yRow that turns into the big arc up to its
// right, then the stem arc that rises from the row above (yAbove) into it.
void TelVowDrawEBody(Primitives& pen, GlyphRec& g, double x, double yAbove, double yRow);

// A small arc (s/2) under the row line yRow centred at cx, turning into the
// big arc (1.5s) that sweeps up to angle end: the e's bowl and the loops of
// vocalic r and ma.
void TelVowDrawBowl(Primitives& pen, GlyphRec& g, double cx, double yRow, double end);

} // namespace zib
