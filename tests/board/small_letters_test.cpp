// Each small letter plots exactly the points of its strokes. The strokes are
// written out below from the letters' stroke table (x relative to the
// letter's origin, y absolute), turned into points by a model of the pen,
// and compared with what a click on the tile plots, point by point, in order.

#include "board/small_letters_board.h"
#include "tests/common/testenv.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace zib;

namespace {

// The points a letter's strokes give: counted loops over an accumulating
// counter, degrees to radians by 3.14159 / 180, the pen's recorded points
// as the strokes describe them.
class PenModel {
public:
    PenModel(double x0, double step) : m_x0(x0), m_step(step) {}

    void Down(double x, double y1, double y2)
    {
        for (double y = y1; y <= y2; y += m_step)
            put(m_x0 + x, y);
    }
    void Right(double y, double x1, double x2)
    {
        for (double x = m_x0 + x1; x <= m_x0 + x2; x += m_step)
            put(x, y);
    }
    // Down-left: the length runs to yEnd; the pen keeps the last point
    // within 100 below the start.
    void RayDownLeft(double theta, double x, double y, double yEnd)
    {
        for (double i = 1; i <= yEnd; i += m_step) {
            const double X = m_x0 + x - std::sin(rad(theta)) * i, Y = y + std::cos(rad(theta)) * i;
            put(X, Y);
            if (Y <= y + 100) {
                m_penX = X;
                m_penY = Y;
            }
            if (Y >= yEnd)
                break;
        }
    }
    // Down-right: at most 300 along the ray.
    void RayDownRight(double theta, double x, double y, double yEnd)
    {
        for (double i = 1; i <= 300; i += m_step) {
            const double Y = y + std::cos(rad(theta)) * i;
            put(m_x0 + x + std::sin(rad(theta)) * i, Y);
            if (Y >= yEnd)
                break;
        }
    }
    // dir +1 counter-clockwise, -1 clockwise; the pen keeps the last point.
    void Arc(int dir, double a0, double a1, double cx, double cy, double r)
    {
        const double inc = dir * m_step;
        for (double a = a0; dir > 0 ? a <= a1 : a >= a1; a += inc) {
            m_penX = m_x0 + cx + r * std::cos(rad(a));
            m_penY = cy - r * std::sin(rad(a));
            put(m_penX, m_penY);
        }
    }
    // The pen's last point, x relative to the origin.
    double LastX() const { return m_penX - m_x0; }
    double LastY() const { return m_penY; }

    struct Point {
        double x, y;
    };
    std::vector<Point> points;

private:
    static double rad(double degrees) { return degrees * (3.14159 / 180); }
    void put(double x, double y) { points.push_back({x, y}); }
    double m_x0, m_step;
    double m_penX = 0, m_penY = 0;
};

using Strokes = std::function<void(PenModel&)>;

const Strokes I = [](PenModel& p) {
    p.Down(100, 125 - 50 / 1.2, 125 - 50 / 1.2 + 10);
    p.Down(100, 125, 275);
};
const Strokes A = [](PenModel& p) {
    p.Arc(+1, 0, 360, 100, 200, 75);
    p.Down(p.LastX(), 125, 275);
};

// The 26 small letters in tile order.
const std::vector<Strokes> Letters = {
    /* a */ A,
    /* b */ [](PenModel& p) { p.Down(25, 50, 275); p.Arc(-1, 180, -180, 100, 200, 75); },
    /* c */ [](PenModel& p) { p.Arc(+1, 60, 300, 112.5, 200, 75); },
    /* d */ [](PenModel& p) { p.Arc(+1, 0, 360, 100, 200, 75); p.Down(p.LastX(), 50, 275); },
    /* e */ [](PenModel& p) { p.Right(200, 25, 175); p.Arc(+1, 0, 330, 100, 200, 75); },
    /* f */
    [](PenModel& p) {
        p.Arc(+1, 0, 180, 137.5, 87.5, 37.5);
        p.Down(100, p.LastY(), 275);
        p.Right(125, 62.5, 137.5);
    },
    /* g */ [](PenModel& p) { A(p); p.Arc(-1, 5, -160, 100, 275, 75); },
    /* h */
    [](PenModel& p) {
        p.Down(25, 50, 275);
        p.Arc(-1, 170, 0, 100, 200, 75);
        p.Down(p.LastX(), 200, 275);
    },
    /* i */ I,
    /* j */ [](PenModel& p) { I(p); p.Arc(-1, 360, 180, 62.5, 275, 37.5); },
    /* k */
    [](PenModel& p) {
        p.Down(25, 50, 275);
        p.RayDownLeft(63, 175, 125, 200);
        p.RayDownRight(63, 25, 200, 275);
    },
    /* l */ [](PenModel& p) { p.Down(100, 50, 275); },
    /* m */
    [](PenModel& p) {
        p.Down(25, 125, 275);
        p.Arc(-1, 170, 0, 62.5, 162.5, 37.5);
        p.Down(p.LastX(), p.LastY(), 275);
        p.Arc(-1, 170, 0, 137.5, 162.5, 37.5);
        p.Down(175, p.LastY(), 275);
    },
    /* n */
    [](PenModel& p) {
        p.Down(32.5, 125, 275);
        p.Arc(-1, 170, 0, 100, 192.5, 67.5);
        p.Down(p.LastX(), p.LastY(), 275);
    },
    /* o */ [](PenModel& p) { p.Arc(+1, -270, 90, 100, 200, 75); },
    /* p */ [](PenModel& p) { p.Down(25, 125, 350); p.Arc(-1, 180, -180, 100, 200, 75); },
    /* q */ [](PenModel& p) { p.Arc(+1, -360, 90, 100, 200, 75); p.Down(175, 125, 350); },
    /* r */ [](PenModel& p) { p.Down(100, 125, 275); p.Arc(-1, 180, 20, 137.5, 162.5, 37.5); },
    /* s */
    [](PenModel& p) {
        p.Arc(+1, 40, 167, 100, 200, 75);
        p.Arc(+1, 210, 270, 50, 175, 25);
        p.Right(200, 50, 150);
        p.Arc(-1, 450, 390, 150, 225, 25);
        p.Arc(-1, 346, 215, 100, 200, 75);
    },
    /* t */
    [](PenModel& p) {
        p.Down(100, 87.5, 237.5);
        p.Arc(+1, -180, -90, 137.5, 237.5, 37.5);
        p.Right(125, 62.5, 137.5);
    },
    /* u */
    [](PenModel& p) {
        p.Down(25, 125, 200);
        p.Arc(+1, 180, 360, 100, 200, 75);
        p.Down(175, 125, 275);
    },
    /* v */ [](PenModel& p) { p.RayDownRight(26, 25, 125, 275); p.RayDownLeft(26, 175, 125, 275); },
    /* w */
    [](PenModel& p) {
        p.RayDownRight(13, 25, 125, 275);
        p.RayDownLeft(13, 100, 125, 275);
        p.RayDownRight(13, 100, 125, 275);
        p.RayDownLeft(13, 175, 125, 275);
    },
    /* x */ [](PenModel& p) { p.RayDownRight(45, 25, 125, 275); p.RayDownLeft(45, 175, 125, 275); },
    /* y */ [](PenModel& p) { p.RayDownRight(26, 25, 125, 275); p.RayDownLeft(26, 175, 125, 350); },
    /* z */
    [](PenModel& p) {
        p.Right(125, 25, 175);
        p.RayDownLeft(45, 175, 125, 275);
        p.Right(275, 25, 175);
    },
};

struct SmallLetters : zibtest::Clean {
    fzibengs01& board() { return Forms::Get<fzibengs01>(); }
    // What a click on the tile plots.
    std::vector<RecordingSurface::Point> click(int16_t index)
    {
        RecordingSurface rec;
        board().SetRecorder(&rec);
        board().pic_Click(index);
        board().SetRecorder(nullptr);
        return rec.points;
    }
};

void CheckLetters(SmallLetters& t, double step)
{
    t.board().txtspd->setText(NumberText(step));
    for (int16_t i = 1; i <= 26; ++i) {
        const char letter = static_cast<char>('a' + i - 1);
        PenModel want(400 + 200 * ((i - 1) % 4), step);
        Letters[i - 1](want);
        const auto got = t.click(i);
        ASSERT_EQ(got.size(), want.points.size()) << letter << " at step " << step;
        for (size_t k = 0; k < got.size(); ++k) {
            const auto& w = want.points[k];
            if (std::fabs(got[k].x - w.x) > 2e-3 || std::fabs(got[k].y - w.y) > 2e-3 || got[k].color != 0xFF) {
                ADD_FAILURE() << letter << " at step " << step << ": point " << k << " is (" << got[k].x << ", "
                              << got[k].y << "), colour " << got[k].color << "; the strokes give (" << w.x << ", "
                              << w.y << ")";
                break;
            }
        }
    }
}

} // namespace

TEST_F(SmallLetters, EachLetterPlotsItsStrokesAtSpeedSix) { CheckLetters(*this, 1); }

TEST_F(SmallLetters, EachLetterPlotsItsStrokesAtTheDesignStep) { CheckLetters(*this, 0.01); }

TEST_F(SmallLetters, SomeLettersWorkedOutByHand)
{
    board().mnuspd_Click(6);

    // l (tile 12, fourth column): one stem at x 1100 from 50 to 275.
    auto pts = click(12);
    ASSERT_EQ(pts.size(), 226u);
    EXPECT_EQ(pts.front().x, 1100);
    EXPECT_EQ(pts.front().y, 50);
    EXPECT_EQ(pts.back().y, 275);

    // i (tile 9, first column): the dot is a dash of 10 whose top lies
    // 41 2/3 above the body's top line, then the stem from 125 to 275.
    pts = click(9);
    ASSERT_GE(pts.size(), 10u + 151u);
    EXPECT_NEAR(pts.front().y, 83.3333, 1e-3);
    EXPECT_EQ(pts.front().x, 500);
    const size_t stem = pts.size() - 151;
    EXPECT_NEAR(pts[stem - 1].y, 93.3333, 1e-3);
    EXPECT_EQ(pts[stem].y, 125);
    EXPECT_EQ(pts.back().y, 275);

    // a (tile 1): a full turn from the bowl's right side (475, 200), then
    // the stem at the x where the bowl ended.
    pts = click(1);
    ASSERT_EQ(pts.size(), 361u + 151u);
    EXPECT_NEAR(pts[0].x, 575, 1e-3);
    EXPECT_NEAR(pts[0].y, 200, 1e-3);
    EXPECT_NEAR(pts[90].y, 125, 1e-3); // counter-clockwise: up first
    EXPECT_NEAR(pts[361].x, 575, 1e-3);
    EXPECT_EQ(pts[361].y, 125);

    // o (tile 15, third column): one closed turn from its top (900, 125).
    pts = click(15);
    ASSERT_EQ(pts.size(), 361u);
    EXPECT_NEAR(pts.front().x, 900, 1e-3);
    EXPECT_NEAR(pts.front().y, 125, 1e-3);
    EXPECT_NEAR(pts[90].x, 825, 1e-3); // then the left side
    EXPECT_NEAR(pts.back().x, 900, 1e-3);
    EXPECT_NEAR(pts.back().y, 125, 1e-3);

    // q (tile 17, first column): one and a quarter turns ending at the top,
    // then the stem at x 575 from 125 down to the descender line.
    pts = click(17);
    ASSERT_EQ(pts.size(), 451u + 226u);
    EXPECT_NEAR(pts[450].x, 500, 1e-3);
    EXPECT_NEAR(pts[450].y, 125, 1e-3);
    EXPECT_EQ(pts[451].x, 575);
    EXPECT_EQ(pts.back().y, 350);
}
