// The Telugu consonants' shared pieces: the tick's two strokes and its
// written-back corner, the loop pieces' order and place, and the record
// fields the double arc leaves for the glyph after it.

#include "telugu/consonant_pieces.h"
#include "tests/common/penrecorder.h"
#include "tests/telugu/consonant_model.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zib;
using namespace telcon;

namespace {

const double Steps[] = {1, 0.01};

} // namespace

// Tile 1's tick: from (205, 294.55) down to the first point at or below
// y 315 (x about 225.5), then up from that corner to the first point at or
// above y 270 (x about 270.5); the caller's X holds the corner.
TEST(TeluguConsonantPieces, TickFallsToItsLineThenRisesFromTheCorner)
{
    for (double step : Steps) {
        zibtest::RecordingPen rp(step);
        double X = 250;
        const double Y = 315, R = 45;
        TelConTick(rp.pen, X, Y, R);
        const auto& p = rp.rec.points;
        size_t turn = 1;
        while (turn < p.size() && p[turn].second > p[turn - 1].second)
            ++turn;
        ASSERT_LT(turn, p.size()) << step;
        const auto& first = p.front();
        const auto& corner = p[turn - 1];
        EXPECT_NEAR(first.first - 205, first.second - (315 - 45 / 2.2), 1e-3) << step; // 294.55
        EXPECT_NEAR(first.first - 205, std::sin(45 * 3.14159 / 180) * 1, 1e-3) << step;
        EXPECT_GE(corner.second, 315) << step;
        EXPECT_LT(p[turn - 2].second, 315) << step;
        EXPECT_NEAR(corner.first, 225.5, 0.75) << step;
        EXPECT_NEAR(X, corner.first, 1e-4) << step;
        // The rising stroke starts from the corner at y 315 itself.
        EXPECT_NEAR(p[turn].first - X, 315 - p[turn].second, 1e-3) << step;
        EXPECT_LE(p.back().second, 270) << step;
        EXPECT_GT(p[p.size() - 2].second, 270) << step;
        EXPECT_NEAR(p.back().first, 270.5, 0.75) << step;
    }
}

// A second tick through the same field starts from the first one's corner.
TEST(TeluguConsonantPieces, SecondTickThroughTheSameFieldStartsAtTheCorner)
{
    zibtest::RecordingPen rp(1);
    double X = 250;
    const double Y = 315, R = 45;
    TelConTick(rp.pen, X, Y, R);
    const double corner = X;
    rp.rec.points.clear();
    TelConTick(rp.pen, X, Y, R);
    EXPECT_NEAR(rp.rec.points.front().first, corner - 45 + std::sin(45 * 3.14159 / 180), 1e-3);
}

// Tile 10's loop: centre (485, 295), begun and ended at its foot (485, 310),
// then the tail at y 310 from 485 left to 417.5.
TEST(TeluguConsonantPieces, LoopLineDrawsTheLoopThenTheTailFromItsFoot)
{
    for (double step : Steps) {
        zibtest::RecordingPen rp(step);
        TelConLoopLine(rp.pen, 447.5, 310, 15);
        const auto& p = rp.rec.points;
        const size_t loop = static_cast<size_t>(std::floor(360 / step + 1e-9)) + 1;
        ASSERT_GT(p.size(), loop) << step;
        for (size_t k = 0; k < loop; k += loop / 8)
            EXPECT_NEAR(std::hypot(p[k].first - 485, p[k].second - 295), 15, 1e-3) << step << " point " << k;
        EXPECT_NEAR(p.front().first, 485, 1e-3);
        EXPECT_NEAR(p.front().second, 310, 1e-3);
        EXPECT_NEAR(p[loop - 1].second, 310, 1e-3) << step;
        EXPECT_FLOAT_EQ(p[loop].first, 485);
        EXPECT_FLOAT_EQ(p[loop].second, 310);
        EXPECT_FLOAT_EQ(p.back().second, 310);
        EXPECT_GE(p.back().first, 417.5);
        EXPECT_LT(p.back().first, 417.5 + step);
        EXPECT_EQ(p.size(), loop + static_cast<size_t>(std::floor(67.5 / step + 1e-6)) + 1) << step;
    }
}

// The record pieces and the line with a hanging loop, against their strokes;
// the double arc B leaves Size in Radius and its raised centre in CentreY[1].
TEST(TeluguConsonantPieces, RecordPiecesPlotTheirRows)
{
    struct PieceCase {
        const char* name;
        void (*draw)(Primitives&, GlyphRec&);
        std::vector<Stroke> strokes;
        double radius, centreY1;
    };
    const PieceCase cases[] = {
        {"double arc", TelConDoubleArc,
         {A(-1, 40, -270, 225, 437.5, 37.5), A(1, -90, 100, 225, 362.5, 37.5)}, 37.5, 362.5},
        {"double arc B", TelConDoubleArcB,
         {A(-1, 40, -265, 225, 437.5, 37.5), A(1, -90, 85, 225, 325, 75)}, 75, 325},
        {"line with loop", [](Primitives& pen, GlyphRec& g) { TelConLineLoop(pen, g.CentreX[0], g.CentreY[0], 18.75); },
         {LineL(225, 437.5, 18.75)}, 37.5, 362.5},
    };
    for (double step : Steps) {
        for (const PieceCase& c : cases) {
            zibtest::RecordingPen rp(step);
            GlyphRec g;
            g.Size = 75;
            g.Radius = 37.5;
            g.CentreX[0] = 225;
            g.CentreY[0] = 437.5;
            g.CentreY[1] = 362.5;
            c.draw(rp.pen, g);
            const std::vector<Pt> want = Model(step).Points(c.strokes);
            const auto& got = rp.rec.points;
            ASSERT_EQ(got.size(), want.size()) << c.name << " at step " << step;
            for (size_t k = 0; k < want.size(); ++k)
                if (std::fabs(got[k].first - want[k].x) > 1e-3 || std::fabs(got[k].second - want[k].y) > 1e-3) {
                    ADD_FAILURE() << c.name << " at step " << step << ": point " << k;
                    break;
                }
            EXPECT_EQ(g.Radius, c.radius) << c.name;
            EXPECT_EQ(g.CentreY[1], c.centreY1) << c.name;
        }
    }
}
