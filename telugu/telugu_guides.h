#pragma once
// The guides of the two Telugu boards, drawn with the board's primitives in
// whatever colour the caller has set: the grid of the drawing area (four
// columns of 250 between x 100 and 1100, four rows of 75 between y 250 and
// 550) and the ruled lines on its row lines.

#include "board/primitives.h"

#include <cstdint>

namespace zib {

// Five horizontal lines, top first, then five vertical lines, left first.
void TeluguDrawGrid(Primitives& pen);

// Option 1..5: {475}, {325, 475}, {325, 400, 475}, {250, 325, 475, 550},
// {250, 325, 400, 475, 550}, top line first; any other option draws nothing.
void TeluguDrawRuledLines(Primitives& pen, int16_t option);

} // namespace zib
