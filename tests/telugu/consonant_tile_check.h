#pragma once
// A click on a Telugu consonant tile, through the board's set-up and
// dispatch, must plot exactly the points of the strokes its rows give (the
// model's points), in order; a difference names the stroke it falls in.

#include "board/letter_area.h"
#include "telugu/consonant_tiles.h"
#include "tests/common/penrecorder.h"
#include "tests/telugu/consonant_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace telcon {

struct TileCase {
    int tile;
    std::vector<Stroke> strokes;
};

inline void ExpectTilePlots(const TileCase& c, double step)
{
    SCOPED_TRACE("tile " + std::to_string(c.tile) + " at step " + std::to_string(step));
    zibtest::RecordingPen pen(step);
    zib::GlyphRec g;
    zib::FillLetterArea(g);
    g.Index = static_cast<int16_t>(c.tile);
    ASSERT_TRUE(zib::TelConDrawTile(pen.pen, g));
    const std::vector<Pt> want = Model(step).Points(c.strokes);
    // The stroke an expected point belongs to (for the message only).
    auto strokeOf = [&](size_t i) {
        size_t k = 1;
        const auto first = c.strokes.begin();
        while (k < c.strokes.size() && Model(step).Points({first, first + long(k)}).size() <= i)
            ++k;
        return k;
    };
    const auto& got = pen.rec.points;
    for (size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
        if (std::fabs(got[i].first - want[i].x) > 2e-4 || std::fabs(got[i].second - want[i].y) > 2e-4) {
            ADD_FAILURE() << "point " << i << " (stroke " << strokeOf(i) << ") is (" << got[i].first << ", "
                          << got[i].second << "); the rows give (" << want[i].x << ", " << want[i].y << ")";
            return;
        }
    }
    EXPECT_EQ(got.size(), want.size());
}

} // namespace telcon
