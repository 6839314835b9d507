#pragma once
// Stroke pieces that several Telugu consonants share, drawn through the
// consonants board's primitive family. The record pieces read and set fields
// of the letter record; the three-value pieces take the caller's fields.

#include "board/glyph.h"
#include "board/primitives.h"

#include <cstdint>

namespace zib {

// One arc of the letter record's routines: ArcDir, StartAngle and EndAngle
// keep its direction and angles afterwards, LastResult its result.
void TelConArc(Primitives& pen, GlyphRec& g, int16_t dir, double a0, double a1, const double& cx, const double& cy,
               const double& r);

// The base curve of tiles 5, 9 and 10: three half-size arcs from the origin
// WorkX[0]. Leaves Radius, CentreX[0] (moved on by Size to the last arc's
// centre), CentreY[0], CentreY[1] and the angle fields at its last values.
void TelConBaseCurve(Primitives& pen, GlyphRec& g);

// Two arcs on CentreX[0] of radius Radius: clockwise round CentreY[0], then
// counter-clockwise round CentreY[1]. The caller sets the centres and radius.
void TelConDoubleArc(Primitives& pen, GlyphRec& g);

// Like TelConDoubleArc, but the second arc is of radius Size, centred half
// a Size higher; Radius and CentreY[1] keep those new values.
void TelConDoubleArcB(Primitives& pen, GlyphRec& g);

// The tick-shaped head stroke: a short stroke down to the right ending on
// y = Y, then one R high up to the right from its corner. X comes back
// holding the corner's x.
void TelConTick(Primitives& pen, double& X, const double& Y, const double& R);

// A line right from (X, Y), 4.5R long, ending in a full loop of radius R
// hanging below its right end.
void TelConLineLoop(Primitives& pen, const double& X, const double& Y, const double& R);

// A full loop of radius R standing on y = Y with its foot at X + 2.5R, then
// a tail from the foot left to X - 2R.
void TelConLoopLine(Primitives& pen, const double& X, const double& Y, const double& R);

} // namespace zib
