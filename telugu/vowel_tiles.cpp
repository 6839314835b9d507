/*
 * Fills the vowels board's letter record with its measures and grid, and turns a tile's Index into
 * the stroke calls that draw it. TelVowFillGlyph derives every spacing from Unit and copies the
 * grid into the work coordinates. TelVowDrawTile then reads that grid and writes the record's
 * centre, work and radius fields as scratch before each call. A value one tile leaves behind, such
 * as Radius or the ColX(2) that tiles 26 and 27 move, is what the next tile finds unless the
 * record is filled again.
 */
#include "telugu/vowel_tiles.h"

#include "telugu/vowel_sign_strokes.h"
#include "telugu/vowel_strokes.h"

namespace zib {

// With Unit 50, RowPitch, Size and Radius are 75, TenthUnit is 5 and CellWidth is 250.
void TelVowFillGlyph(GlyphRec& g)
{
    g.Unit = 50;
    g.RowPitch = g.Unit * 3 / 2;
    g.Size = g.RowPitch;
    g.TenthUnit = g.Unit / 10;
    g.QuarterSize = g.RowPitch / 4;
    g.ColX[0] = g.Unit + g.Unit;
    g.CellHeight = g.RowPitch;
    g.CellWidth = g.Unit * 5;
    g.Radius = g.RowPitch;
    // Columns start 250 apart, so ColX(0..4) is 100, 350, 600, 850, 1100.
    for (int k = 1; k <= 4; ++k)
        g.ColX[k] = g.ColX[k - 1] + g.CellWidth;
    g.RowY[0] = g.Unit * 5;
    // Rows start 75 apart, so RowY(0..4) is 250, 325, 400, 475, 550.
    for (int k = 1; k <= 4; ++k)
        g.RowY[k] = g.RowY[k - 1] + g.RowPitch;
    for (int k = 0; k <= 4; ++k) {
        g.WorkX[k] = g.ColX[k];
        g.WorkY[k] = g.RowY[k];
    }
}

namespace {

// Tiles 33..35: the carrier a with the mark in column 1, then the carrier a
// again in column 2 and the consonant with virama in column 3.
void markTile(Primitives& pen, GlyphRec& g)
{
    // The carrier takes its column from Index, so the tile number is kept here and Index is set to
    // 1 for column 0.
    const int16_t tile = g.Index;
    g.Index = 1;
    TelVowDrawACarrier(pen, g);
    g.Index = tile;
    g.Radius = g.Size;
    if (tile == 35) {
        g.CentreX[0] = g.ColX[1] + g.CellWidth / 2;
        g.CentreY[0] = g.RowY[2];
        TelVowDrawVisarga(pen, g);
        g.Index = 2;
        TelVowDrawACarrier(pen, g);
        TelVowDrawHaVirama(pen, g);
        return;
    }
    // With Unit 50 this is 25 + 10 + 75 = 110, which puts the anusvara's centre at ColX(1) + 110.
    g.WorkX[0] = g.Unit / 2 + g.Unit / 5 + g.Size;
    g.CentreX[0] = g.ColX[1] + g.WorkX[0];
    g.CentreY[0] = g.RowY[2];
    TelVowDrawAnusvara(pen, g);
    g.Index = 2;
    TelVowDrawACarrier(pen, g);
    g.Index = tile;
    if (tile == 33)
        TelVowDrawMaVirama(pen, g);
    else
        TelVowDrawNaVirama(pen, g);
}

} // namespace

bool TelVowDrawTile(Primitives& pen, GlyphRec& g)
{
    // These are read before any case runs, so they hold the grid as filled.
    const double x0 = g.ColX[0], x1 = g.ColX[1], y1 = g.RowY[1];
    switch (g.Index) {
    case 1: case 2: TelVowDrawA(pen, g); break;
    case 3: TelVowDrawI(pen, g); break;
    case 4: TelVowDrawII(pen, g); break;
    case 5: case 6: TelVowDrawU(pen, g); break;
    case 7: case 8: TelVowDrawVocalicR(pen, g); break;
    case 9: case 10: TelVowDrawE(pen, g); break;
    case 11: TelVowDrawAI(pen, g); break;
    case 12: case 13: case 14: TelVowDrawO(pen, g); break;
    case 15:
        g.CentreY[0] = y1 - 10;
        g.Radius = g.Size;
        // With the filled grid this is 100 + 56.25 + 125 = 281.25, at y 325 − 10 = 315.
        g.CentreX[0] = x0 + g.Size * 1.5 / 2 + g.CellWidth / 2;
        TelVowDrawTalakattu(pen, g.CentreX[0], g.CentreY[0], g.Radius);
        break;
    case 16:
        g.WorkY[0] = y1 - 10;
        g.Radius = g.Size / 4;
        g.WorkX[0] = x1 + g.Unit * 1.5;
        TelVowDrawSignAA(pen, g.WorkX[0], g.WorkY[0], g.Radius);
        break;
    case 17: case 18:
        // The upper form in column 0, the lower form in column 1.
        g.Radius = g.Size * 0.7;
        // A Radius of 52.5 puts the upper sign's centre at 325 − 52.5 − 10 = 262.5 and the lower
        // sign's at 325 + 52.5 − 17.9 = 359.6.
        g.WorkY[0] = y1 - g.Radius - 10;
        g.WorkX[0] = x0 + g.CellWidth * 0.5;
        TelVowDrawSignIUpper(pen, g, g.WorkX[0], g.WorkY[0], g.Radius);
        g.WorkX[0] = x1 + g.CellWidth * 0.5;
        g.WorkY[0] = y1 + g.Radius - 17.9;
        TelVowDrawSignILower(pen, g, g.WorkX[0], g.WorkY[0], g.Radius);
        break;
    case 19: case 20: TelVowDrawSignU(pen, g); break;
    case 21: case 22: TelVowDrawSignVocalicR(pen, g); break;
    case 23: case 24: case 25:
        g.SecondRadius = g.Size;
        // Index − 23 picks column 0, 1 or 2. Radius is whatever the record holds at that moment,
        // which is 75 straight after filling.
        g.WorkX[0] = g.Unit / 2 + g.ColX[g.Index - 23] + g.Radius;
        TelVowDrawSignE(pen, g, g.WorkX[0], g.WorkY[1], g.SecondRadius);
        break;
    case 26: case 27:
        // The o sign draws at ColX(2).
        g.ColX[2] = g.Index == 26 ? g.ColX[0] : g.ColX[1];
        TelVowDrawSignO(pen, g);
        break;
    case 28:
        g.WorkX[0] = g.Unit / 2 + g.ColX[2] + g.Radius;
        g.SecondRadius = g.Size / 4;
        TelVowDrawSignAU(pen, g.WorkX[0], g.WorkY[1], g.SecondRadius);
        break;
    case 29: case 30: TelVowDrawSignVocalicL(pen, g); break;
    case 31: case 32: TelVowDrawVocalicL(pen, g); break;
    case 33: case 34: case 35: markTile(pen, g); break;
    case 36:
        g.SecondRadius = g.Size;
        g.WorkX[0] = g.Unit / 2 + x0 + g.Radius;
        TelVowDrawVirama(pen, g, g.WorkX[0], g.WorkY[1], g.SecondRadius);
        break;
    default: return false;
    }
    return true;
}

} // namespace zib
