#pragma once
// The record through which a tile handler hands one letter's measures to the
// letter's stroke routine, and the pen variables through which one stroke
// hands its end point to the next.

#include <array>
#include <cstdint>

namespace zib {

// One click's letter record: zero-filled by the tile handler, filled with the
// board's measures and the letter's values, then read (and used as scratch)
// by the stroke routine. The English boards leave Size .. SecondRadius, Mode
// and AltFlag at zero.
struct GlyphRec {
    int16_t Index = 0;               // the clicked tile; also the clip number
    std::array<double, 10> WorkX{};  // working x values; WorkX[0] is the letter's origin
    std::array<double, 10> WorkY{};  // working y values
    std::array<double, 5> ColX{};    // the drawing area's column lines
    std::array<double, 5> RowY{};    // the drawing area's row lines
    double Radius = 0;
    std::array<double, 5> CentreX{};
    std::array<double, 5> CentreY{};
    double Size = 0;         // letter-size unit
    double TenthUnit = 0;    // Unit / 10
    double QuarterSize = 0;  // Size / 4, a small radius
    double SecondRadius = 0; // a second arc radius
    double StartAngle = 0;   // arc start in degrees; also the slant of rays
    double EndAngle = 0;     // arc end in degrees
    int16_t ArcSpare = 0;    // handed to DrawArc, which does not read it
    int16_t ArcDir = 0;      // +1 counter-clockwise on screen, -1 clockwise
    int16_t LastResult = 0;  // result of the last primitive (always 0)
    double CellWidth = 0;    // W
    double CellHeight = 0;   // H
    double Unit = 0;         // u
    double RowPitch = 0;     // distance between two row lines
    int16_t Mode = 0;        // board-specific selector or counter
    int16_t AltFlag = 0;     // 1 = draw the alternative letter forms
};

// The drawing area's lines in a record whose CellWidth and RowPitch are set:
// five column lines from left, CellWidth apart, five row lines from top,
// RowPitch apart, and their copies in WorkX(0..4) and WorkY(0..4).
inline void SetAreaLines(GlyphRec& g, double left, double top)
{
    g.ColX[0] = left;
    g.RowY[0] = top;
    for (int k = 1; k <= 4; ++k) {
        g.ColX[k] = g.ColX[k - 1] + g.CellWidth;
        g.RowY[k] = g.RowY[k - 1] + g.RowPitch;
    }
    for (int k = 0; k <= 4; ++k) {
        g.WorkX[k] = g.ColX[k];
        g.WorkY[k] = g.RowY[k];
    }
}

// The pen variables: one instance for the whole run, shared by every board.
// The arcs and the down-left ray leave their end point in PenLastX/Y, the
// down-right and upward rays in RayEndX/Y (see primitives.h for which point).
extern double PenLastX;
extern double PenLastY;
extern double RayEndX;
extern double RayEndY;
// Bound of the down-right and upward rays' length parameter (set to 300 by them).
extern double RayLength;

} // namespace zib
