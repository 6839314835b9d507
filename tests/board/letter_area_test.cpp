// The drawing area the Hindi, Telugu and numbers boards share: the measures
// every click gets, the grid and each ruled option.

#include "board/letter_area.h"
#include "tests/common/penrecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace zib;

TEST(LetterArea, EveryClickGetsTheAreasMeasures)
{
    GlyphRec g{};
    g.Index = 7;
    FillLetterArea(g);
    EXPECT_EQ(g.Index, 7);
    EXPECT_EQ(g.Unit, 50);
    EXPECT_EQ(g.RowPitch, 75);
    EXPECT_EQ(g.Size, 75);
    EXPECT_EQ(g.TenthUnit, 5);
    EXPECT_EQ(g.QuarterSize, 18.75);
    EXPECT_EQ(g.CellHeight, 75);
    EXPECT_EQ(g.CellWidth, 250);
    EXPECT_EQ(g.Radius, 75);
    EXPECT_EQ(g.SecondRadius, 0);
    const std::array<double, 5> cols{100, 350, 600, 850, 1100}, rows{250, 325, 400, 475, 550};
    EXPECT_EQ(g.ColX, cols);
    EXPECT_EQ(g.RowY, rows);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(g.WorkX[k], cols[k]) << k;
        EXPECT_EQ(g.WorkY[k], rows[k]) << k;
    }
    EXPECT_EQ(g.WorkX[5], 0);
}

TEST(LetterArea, TheGridAndEachRuledOptionLieOnTheRowsAndColumns)
{
    struct Line {
        bool across; // a horizontal line from x 100 to 1100, else a vertical one from y 250 to 550
        float at;
    };
    const struct {
        int option; // 0: the grid, else DrawLetterAreaRuledLines(option)
        std::vector<Line> lines;
    } guides[] = {
        {0, {{true, 250}, {true, 325}, {true, 400}, {true, 475}, {true, 550},
             {false, 100}, {false, 350}, {false, 600}, {false, 850}, {false, 1100}}},
        {1, {{true, 475}}},
        {2, {{true, 325}, {true, 475}}},
        {3, {{true, 325}, {true, 400}, {true, 475}}},
        {4, {{true, 250}, {true, 325}, {true, 475}, {true, 550}}},
        {5, {{true, 250}, {true, 325}, {true, 400}, {true, 475}, {true, 550}}},
    };
    for (const auto& guide : guides) {
        SCOPED_TRACE(testing::Message() << "option " << guide.option);
        zibtest::RecordingPen pen(1);
        if (guide.option == 0)
            DrawLetterAreaGrid(pen.pen);
        else
            DrawLetterAreaRuledLines(pen.pen, static_cast<int16_t>(guide.option));
        // At step 1 a line across is 1001 points, a line down 301.
        std::vector<std::pair<float, float>> want;
        for (const Line& l : guide.lines)
            for (int k = 0; k <= (l.across ? 1000 : 300); ++k)
                want.push_back(l.across ? std::pair<float, float>(100 + k, l.at) : std::pair<float, float>(l.at, 250 + k));
        EXPECT_EQ(pen.rec.points, want);
    }
    // Any other option draws nothing.
    for (int16_t option : {0, 6, -1}) {
        zibtest::RecordingPen pen(1);
        DrawLetterAreaRuledLines(pen.pen, option);
        EXPECT_TRUE(pen.rec.points.empty()) << option;
    }
}
