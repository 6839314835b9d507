#pragma once
// The drawing area the Hindi, Telugu and numbers boards share, in board
// pixels: four cells of W = 5u = 250 side by side between the column lines
// x 100, 350, 600, 850, 1100, and five row lines 75 apart (1.5u) at y 250
// (the top line), 325 (the head line), 400, 475 (the base line) and 550,
// with u = 50. The guides are drawn with the board's DrawLineRight and
// DrawLineDown in its current foreground colour.

#include "board/glyph.h"
#include "board/primitives.h"

#include <cstdint>

namespace zib {

// The measures every click of these boards puts into the letter record
// (after zero-filling it): Unit 50; RowPitch, Size, CellHeight and Radius
// 75; TenthUnit 5; QuarterSize 18.75; CellWidth 250; the column and row
// lines, and their copies in WorkX(0..4) and WorkY(0..4).
void FillLetterArea(GlyphRec& g);

// Five horizontal lines from x 100 to 1100 at the row lines (top to
// bottom), then five vertical lines from y 250 to 550 at the column lines
// (left to right).
void DrawLetterAreaGrid(Primitives& pen);

// Horizontal lines from x 100 to 1100, top to bottom: option 1 the base
// line 475; 2: 325, 475; 3: 325, 400, 475; 4: 250, 325, 475, 550 (the middle
// line left out); 5: all five row lines. Any other option draws nothing.
void DrawLetterAreaRuledLines(Primitives& pen, int16_t option);

} // namespace zib
