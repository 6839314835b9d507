#pragma once
// The guides of both Hindi boards (vowels and consonants): the grid of the
// drawing area and the ruled lines, in board pixels, drawn with the board's
// DrawLineRight and DrawLineDown in its current foreground colour. The rows
// are the letters' row lines: 250 (the top line), 325 (the head line), 400,
// 475 (the base line), 550.

#include "board/primitives.h"

#include <cstdint>

namespace zib {

// Five horizontal lines from x 100 to 1100 at the row lines (top to
// bottom), then five vertical lines from y 250 to 550 at x 100, 350, 600,
// 850, 1100 (left to right).
void HindiDrawGrid(Primitives& pen);

// Horizontal lines from x 100 to 1100, top to bottom: option 1 the base
// line 475; 2: 325, 475; 3: 325, 400, 475; 4: 250, 325, 475, 550; 5: all five
// row lines. Any other option draws nothing.
void HindiDrawRuledLines(Primitives& pen, int16_t option);

} // namespace zib
