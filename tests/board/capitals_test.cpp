// Each capital plots exactly the points of its strokes: the strokes below are
// written out from the letters' stroke table (x relative to the letter's
// origin, y absolute) and turned into points here, then compared with what
// a click on the tile plots, point by point, in order.

#include "board/capitals_board.h"
#include "tests/common/testenv.h"

#include <cmath>
#include <vector>

using namespace zib;

namespace {

// Stands for the pen's recorded points in a stroke's values.
constexpr double PenX = 1e9 + 1, PenY = 1e9 + 2, RayX = 1e9 + 3;

struct Stroke {
    enum Kind { Down, Up, Right, Left, RayDownLeft, RayDownRight, Arc } kind;
    // Down/Up: x, from y, to y. Right/Left: y, from x, to x.
    // Rays: theta, x, y, end y. Arc: dir, from angle, to angle, cx, cy, r.
    double v[6];
};

using S = Stroke;
const S::Kind Dn = S::Down, Up = S::Up, Rt = S::Right, Lf = S::Left, RDL = S::RayDownLeft, RDR = S::RayDownRight,
              Arc = S::Arc;

// The 26 capitals, x relative to x0.
const std::vector<Stroke> Letters[27] = {
    {},
    /* A */ {{RDL, {20.65, 100, 150, 350}}, {RDR, {20.65, 100, 150, 350}}, {Rt, {250, PenX, RayX}}},
    /* B */ {{Dn, {25, 150, 350}}, {Rt, {150, 25, 125}}, {Arc, {-1, 90, -90, 125, 200, 50}}, {Lf, {250, 125, 25}},
             {Arc, {-1, 90, -90, 125, 300, 50}}, {Lf, {350, 125, 25}}},
    /* C */ {{Arc, {1, 60, 300, 125, 250, 100}}},
    /* D */ {{Dn, {25, 150, 350}}, {Rt, {150, 25, 75}}, {Arc, {-1, 90, -90, 75, 250, 100}}, {Lf, {350, 75, 25}}},
    /* E */ {{Dn, {25, 150, 350}}, {Rt, {150, 25, 175}}, {Rt, {250, 25, 175}}, {Rt, {350, 25, 175}}},
    /* F */ {{Dn, {25, 150, 350}}, {Rt, {150, 25, 175}}, {Rt, {250, 25, 175}}},
    /* G */ {{Arc, {1, 60, 300, 125, 250, 100}}, {Rt, {250, 100, PenX}}, {Dn, {PenX, 250, PenY}}},
    /* H */ {{Dn, {25, 150, 350}}, {Rt, {250, 25, 175}}, {Dn, {175, 150, 350}}},
    /* I */ {{Dn, {100, 150, 350}}},
    /* J */ {{Dn, {175, 150, 275}}, {Arc, {-1, 360, 180, 100, 275, 75}}},
    /* K */ {{Dn, {25, 150, 350}}, {RDL, {56, 175, 150, 250}}, {RDR, {56, 25, 250, 350}}},
    /* L */ {{Dn, {25, 150, 350}}, {Rt, {350, 25, 175}}},
    /* M */ {{Dn, {25, 150, 350}}, {RDR, {20.5, 25, 150, 350}}, {RDL, {20.5, 175, 150, 350}}, {Dn, {175, 150, 350}}},
    /* N */ {{Dn, {25, 150, 350}}, {RDR, {36.5, 25, 150, 350}}, {Dn, {175, 150, 350}}},
    /* O */ {{Arc, {1, 90, 180, 100, 225, 75}}, {Dn, {25, 225, 275}}, {Arc, {1, 180, 360, 100, 275, 75}},
             {Up, {175, 275, 225}}, {Arc, {1, 360, 450, 100, 225, 75}}},
    /* P */ {{Dn, {25, 150, 350}}, {Rt, {150, 25, 125}}, {Arc, {-1, 90, -90, 125, 200, 50}}, {Lf, {250, 125, 25}}},
    /* Q */ {{Arc, {1, 90, 180, 100, 225, 75}}, {Dn, {25, 225, 275}}, {Arc, {1, 180, 360, 100, 275, 75}},
             {Up, {175, 275, 225}}, {Arc, {1, 360, 450, 100, 225, 75}}, {RDR, {55, 100, 300, 350}}},
    /* R */ {{Dn, {25, 150, 350}}, {Rt, {150, 25, 125}}, {Arc, {-1, 90, -90, 125, 200, 50}}, {Lf, {250, 125, 25}},
             {RDR, {56, 25, 250, 350}}},
    /* S */ {{Arc, {1, 20, 180, 100, 225, 75}}, {Arc, {1, 180, 270, 50, 225, 25}}, {Rt, {250, 50, 150}},
             {Arc, {-1, 450, 370, 150, 275, 25}}, {Arc, {-1, 360, 200, 100, 275, 75}}},
    /* T */ {{Dn, {100, 150, 350}}, {Rt, {150, 25, 175}}},
    /* U */ {{Dn, {25, 150, 275}}, {Arc, {1, 180, 360, 100, 275, 75}}, {Up, {175, 275, 150}}},
    /* V */ {{RDR, {20, 25, 150, 350}}, {RDL, {20, 175, 150, 350}}},
    /* W */ {{RDR, {9.89, 25, 150, 350}}, {RDL, {9.89, 100, 150, 350}}, {RDR, {9.89, 100, 150, 350}},
             {RDL, {9.89, 175, 150, 350}}},
    /* X */ {{RDR, {37, 25, 150, 350}}, {RDL, {37, 175, 150, 350}}},
    /* Y */ {{RDR, {37, 25, 150, 250}}, {RDL, {37, 175, 150, 250}}, {Dn, {100, 250, 350}}},
    /* Z */ {{Rt, {150, 25, 175}}, {RDL, {37, 175, 150, 350}}, {Rt, {350, 25, 175}}},
};

struct Point {
    double x, y;
};

// Turns a letter's strokes into points: counted loops over an accumulating
// counter, pi = 3.14159, the pen's recorded points as the strokes describe.
std::vector<Point> Expected(int index, double step)
{
    const double x0 = 400 + 200 * ((index - 1) % 4);
    const double rad = 3.14159 / 180;
    double penX = 0, penY = 0, rayX = 0;
    auto val = [&](double v, bool isX) {
        if (v == PenX)
            return penX;
        if (v == PenY)
            return penY;
        if (v == RayX)
            return rayX;
        return isX ? x0 + v : v;
    };
    std::vector<Point> out;
    for (const Stroke& s : Letters[index]) {
        const double* v = s.v;
        switch (s.kind) {
        case S::Down:
            for (double y = v[1], end = val(v[2], false); y <= end; y += step)
                out.push_back({val(v[0], true), y});
            break;
        case S::Up:
            for (double y = v[1]; y >= v[2]; y -= step)
                out.push_back({x0 + v[0], y});
            break;
        case S::Right:
            for (double x = val(v[1], true), end = val(v[2], true); x <= end; x += step)
                out.push_back({x, v[0]});
            break;
        case S::Left:
            for (double x = x0 + v[1]; x >= x0 + v[2]; x -= step)
                out.push_back({x, v[0]});
            break;
        case S::RayDownLeft:
        case S::RayDownRight: {
            const double sx = std::sin(v[0] * rad) * (s.kind == S::RayDownLeft ? -1 : 1), cy = std::cos(v[0] * rad);
            const double bound = s.kind == S::RayDownLeft ? v[3] : 300;
            for (double i = 1; i <= bound; i += step) {
                const double X = x0 + v[1] + sx * i, Y = v[2] + cy * i;
                out.push_back({X, Y});
                if (Y <= v[2] + 100)
                    (s.kind == S::RayDownLeft ? penX : rayX) = X;
                if (Y <= v[2] + 100 && s.kind == S::RayDownLeft)
                    penY = Y;
                if (Y >= v[3])
                    break;
            }
            break;
        }
        case S::Arc: {
            const double inc = v[0] * step;
            double X = 0, Y = 0;
            for (double a = v[1]; inc > 0 ? a <= v[2] : a >= v[2]; a += inc) {
                X = x0 + v[3] + v[5] * std::cos(a * rad);
                Y = v[4] - v[5] * std::sin(a * rad);
                out.push_back({X, Y});
            }
            penX = X;
            penY = Y;
            break;
        }
        }
    }
    return out;
}

struct Capitals : zibtest::Clean {};

void CheckLetters(double step)
{
    auto& board = Forms::Get<fzibengc02>();
    board.txtspd->setText(NumberText(step));
    for (int16_t i = 1; i <= 26; ++i) {
        const char letter = static_cast<char>('A' + i - 1);
        RecordingSurface rec;
        board.SetRecorder(&rec);
        board.pic_Click(i);
        board.SetRecorder(nullptr);
        const std::vector<Point> want = Expected(i, step);
        ASSERT_EQ(rec.points.size(), want.size()) << letter << " at step " << step;
        for (size_t k = 0; k < want.size(); ++k) {
            const auto& got = rec.points[k];
            if (std::fabs(got.x - want[k].x) > 2e-3 || std::fabs(got.y - want[k].y) > 2e-3 || got.color != 0xFF) {
                ADD_FAILURE() << letter << " at step " << step << ": point " << k << " is (" << got.x << ", " << got.y
                              << "), colour " << got.color << "; the strokes give (" << want[k].x << ", "
                              << want[k].y << ")";
                break;
            }
        }
    }
}

} // namespace

TEST_F(Capitals, EachLetterPlotsItsStrokesAtSpeedSix) { CheckLetters(1); }

TEST_F(Capitals, EachLetterPlotsItsStrokesAtTheDesignStep) { CheckLetters(0.01); }

TEST_F(Capitals, SomeLettersWorkedOutByHand)
{
    auto& board = Forms::Get<fzibengc02>();
    board.mnuspd_Click(6);
    RecordingSurface rec;
    board.SetRecorder(&rec);

    // I (tile 9, first column): one stem at x 500 from 150 to 350.
    board.pic_Click(9);
    ASSERT_EQ(rec.points.size(), 201u);
    EXPECT_EQ(rec.points.front().x, 500);
    EXPECT_EQ(rec.points.front().y, 150);
    EXPECT_EQ(rec.points.back().y, 350);

    // E (tile 5, first column): stem, then bars at 150, 250, 350 from 425 to 575.
    rec.points.clear();
    board.pic_Click(5);
    ASSERT_EQ(rec.points.size(), 201u + 3 * 151u);
    EXPECT_EQ(rec.points[201].x, 425);
    EXPECT_EQ(rec.points[201].y, 150);
    EXPECT_EQ(rec.points.back().x, 575);
    EXPECT_EQ(rec.points.back().y, 350);

    // T (tile 20, fourth column): the stem at 1100 before the bar at 150.
    rec.points.clear();
    board.pic_Click(20);
    ASSERT_EQ(rec.points.size(), 201u + 151u);
    EXPECT_EQ(rec.points[0].x, 1100);
    EXPECT_EQ(rec.points[201].x, 1025);
    EXPECT_EQ(rec.points[201].y, 150);

    // G (tile 7, third column): after the arc from 60 to 300 degrees round
    // (925, 250), a bar at 250 from 900 to the arc's end x and a spur down
    // to the arc's end (about y 336.6). With pi as 3.14159 the end lies at
    // x 974.9996, so the bar stops at 974: 75 points.
    rec.points.clear();
    board.pic_Click(7);
    ASSERT_EQ(rec.points.size(), 241u + 75u + 87u);
    EXPECT_NEAR(rec.points[240].x, 975, 1e-3);
    EXPECT_NEAR(rec.points[240].y, 336.6, 0.05);
    EXPECT_EQ(rec.points[241].x, 900);
    EXPECT_EQ(rec.points[241].y, 250);
    EXPECT_NEAR(rec.points.back().x, 975, 1e-3);
    board.SetRecorder(nullptr);
}

TEST_F(Capitals, EveryLetterStandsInItsColumnBetweenCapLineAndBaseLine)
{
    auto& board = Forms::Get<fzibengc02>();
    board.mnuspd_Click(5); // step 0.2
    for (int16_t i = 1; i <= 26; ++i) {
        RecordingSurface rec;
        board.SetRecorder(&rec);
        board.pic_Click(i);
        board.SetRecorder(nullptr);
        const double left = 400 + 200 * ((i - 1) % 4);
        for (const auto& p : rec.points) {
            EXPECT_GE(p.x, left + 20) << char('A' + i - 1);
            EXPECT_LE(p.x, left + 180) << char('A' + i - 1);
            EXPECT_GE(p.y, 149.99) << char('A' + i - 1);
            EXPECT_LE(p.y, 350.2) << char('A' + i - 1); // a ray passes its end by less than a step
        }
    }
}
