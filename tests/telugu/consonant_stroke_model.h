#pragma once
// Expected points of Telugu consonant tiles, written as tables of strokes.
// A tile's strokes are given with the figures of its letter (centres, radii,
// angles, line ends); a value can be relative to the end point Pk that the
// k-th stroke of the same list left, since many glyphs chain their arcs. The
// model turns the strokes into points with the board's loops (a counter that
// accumulates the step, pi = 3.14159), then a click on the tile through the
// board's dispatch must plot exactly those points, in order.

#include "board/glyph.h"
#include "telugu/consonant_tiles.h"
#include "tests/common/penrecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zibtest {

// A stroke value: a number, or a number added to Pk.x or Pk.y.
struct Val {
    double c = 0;
    int k = 0;     // 0: a plain number; else the stroke whose end point it adds
    bool y = false;
    Val(double v) : c(v) {}
    Val(double v, int row, bool isY) : c(v), k(row), y(isY) {}
};
inline Val Px(int k, double d = 0) { return Val(d, k, false); }
inline Val Py(int k, double d = 0) { return Val(d, k, true); }

// Arc: dir, from, to, cx, cy, r. Down: x, y1, y2. Right: y, x1, x2.
// Left: y, from x, to x (leftwards). Tick, LoopLine, LineLoop: X, Y, R of the
// shared pieces.
enum Kind { Arc, Down, Right, Left, Tick, LoopLine, LineLoop };
struct Stroke {
    Kind kind;
    std::vector<Val> v;
};
struct TileCase {
    int tile;
    std::vector<Stroke> strokes;
};

struct Pt {
    double x, y;
    int stroke;
};

class StrokeModel {
public:
    explicit StrokeModel(double step) : m_step(step) {}

    std::vector<Pt> Points(const std::vector<Stroke>& strokes)
    {
        m_ends.assign(strokes.size() + 1, {0, 0, 0});
        for (size_t i = 0; i < strokes.size(); ++i) {
            m_row = int(i) + 1;
            const Stroke& s = strokes[i];
            auto v = [&](int j) { return value(s.v[j]); };
            switch (s.kind) {
            case Arc: arc(int(s.v[0].c), v(1), v(2), v(3), v(4), v(5)); break;
            case Down: down(v(0), v(1), v(2)); break;
            case Right: right(v(0), v(1), v(2)); break;
            case Left: left(v(0), v(1), v(2)); break;
            case Tick: tick(v(0), v(1), v(2)); break;
            case LoopLine: {
                const double X = v(0), Y = v(1), R = v(2);
                arc(-1, 270, -90, X + 2.5 * R, Y - R, R);
                left(Y, X + 2.5 * R, X - 2 * R);
                break;
            }
            case LineLoop: {
                const double X = v(0), Y = v(1), R = v(2);
                right(Y, X, X + 4.5 * R);
                arc(-1, 90, -270, X + 4.5 * R, Y + R, R);
                break;
            }
            }
            m_ends[m_row] = {m_penX, m_penY, 0};
        }
        return m_points;
    }

private:
    static double rad(double a) { return a * 3.14159 / 180; }
    double value(const Val& v) const
    {
        if (!v.k)
            return v.c;
        return (v.y ? m_ends[v.k].y : m_ends[v.k].x) + v.c;
    }
    void plot(double x, double y) { m_points.push_back({float(x), float(y), m_row}); }
    void arc(int dir, double a0, double a1, double cx, double cy, double r)
    {
        const double inc = dir * m_step;
        double X = 0, Y = 0;
        for (double a = a0; dir > 0 ? a <= a1 : a >= a1; a += inc) {
            X = cx + r * std::cos(rad(a));
            Y = cy - r * std::sin(rad(a));
            plot(X, Y);
        }
        m_penX = X;
        m_penY = Y;
    }
    void down(double x, double y1, double y2)
    {
        for (double y = y1; y <= y2; y += m_step)
            plot(x, y);
    }
    void right(double y, double x1, double x2)
    {
        for (double x = x1; x <= x2; x += m_step)
            plot(x, y);
    }
    void left(double y, double from, double to)
    {
        for (double x = from; x >= to; x -= m_step)
            plot(x, y);
    }
    // A ray at 45 degrees, down or up and to the right, at most 300 long;
    // returns its last point within 100 (vertically) of its start.
    double ray(bool down, double x0, double y0, double yEnd)
    {
        const double s = std::sin(rad(45)), c = std::cos(rad(45));
        double endX = 0;
        for (double i = 1; i <= 300; i += m_step) {
            const double X = x0 + s * i, Y = down ? y0 + c * i : y0 - c * i;
            plot(X, Y);
            if (down ? Y <= y0 + 100 : Y >= y0 - 100)
                endX = X;
            if (down ? Y >= yEnd : Y <= yEnd)
                break;
        }
        return endX;
    }
    void tick(double X, double Y, double R)
    {
        const double corner = ray(true, X - R, Y - R / 2.2, Y);
        ray(false, corner, Y, Y - R);
    }

    double m_step;
    std::vector<Pt> m_points;
    std::vector<Pt> m_ends;
    int m_row = 0;
    double m_penX = 0, m_penY = 0;
};

// Clicks the tile through the board's set-up and dispatch and compares every
// plotted point with the model's, naming the stroke of the first difference.
inline void ExpectTilePlots(const TileCase& c, double step)
{
    SCOPED_TRACE("tile " + std::to_string(c.tile) + " at step " + std::to_string(step));
    RecordingPen pen(step);
    zib::GlyphRec g;
    zib::TelConFillGlyph(g);
    g.Index = int16_t(c.tile);
    ASSERT_TRUE(zib::TelConDrawTile(pen.pen, g));
    const std::vector<Pt> want = StrokeModel(step).Points(c.strokes);
    const auto& got = pen.rec.points;
    const size_t n = std::min(want.size(), got.size());
    for (size_t i = 0; i < n; ++i) {
        if (std::abs(got[i].first - want[i].x) > 2e-4 || std::abs(got[i].second - want[i].y) > 2e-4) {
            ADD_FAILURE() << "point " << i << " (stroke " << want[i].stroke << "): got (" << got[i].first << ", "
                          << got[i].second << "), want (" << want[i].x << ", " << want[i].y << ")";
            return;
        }
    }
    EXPECT_EQ(got.size(), want.size()) << "the last stroke the model draws is " << want.back().stroke;
}

} // namespace zibtest
