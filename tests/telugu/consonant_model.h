#pragma once
// Turns a Telugu consonant's strokes, written out with the letter's own
// values, into the points the board's primitives plot: counted loops over
// an accumulating counter, pi as 3.14159, the pens' end points as the
// primitives leave them. Values may refer to the end point of an earlier
// arc of the same list (Px/Py: stroke k, counted from 1) or to the corner of
// the last tick (Tc).

#include <cmath>
#include <vector>

namespace telcon {

struct V {
    enum Ref { None, PenX, PenY, Corner } ref = None;
    int k = 0;
    double off = 0;
    V(double v) : off(v) {}
    V(Ref r, int kk, double o) : ref(r), k(kk), off(o) {}
};
inline V Px(int k, double off = 0) { return {V::PenX, k, off}; }
inline V Py(int k, double off = 0) { return {V::PenY, k, off}; }
inline V Tc(double off = 0) { return {V::Corner, 0, off}; }

struct Stroke {
    enum Kind { Arc, Down, Right, Left, Tick, LoopLine, LineLoop } kind;
    std::vector<V> v;
};
// Arc: dir, from, to, cx, cy, r. Down: x, from y, to y. Right/Left: y, from x,
// to x (in plotting order). Tick, LoopLine, LineLoop: X, Y, R.
inline Stroke A(int dir, double a0, double a1, V cx, V cy, V r) { return {Stroke::Arc, {dir, a0, a1, cx, cy, r}}; }
inline Stroke D(V x, V y1, V y2) { return {Stroke::Down, {x, y1, y2}}; }
inline Stroke Rt(V y, V x1, V x2) { return {Stroke::Right, {y, x1, x2}}; }
inline Stroke Lf(V y, V x1, V x2) { return {Stroke::Left, {y, x1, x2}}; }
inline Stroke T(V x, V y, V r) { return {Stroke::Tick, {x, y, r}}; }
inline Stroke LoopL(V x, V y, V r) { return {Stroke::LoopLine, {x, y, r}}; }
inline Stroke LineL(V x, V y, V r) { return {Stroke::LineLoop, {x, y, r}}; }

struct Pt {
    double x, y;
};

class Model {
public:
    explicit Model(double step) : m_step(step) {}

    std::vector<Pt> Points(const std::vector<Stroke>& strokes)
    {
        m_out.clear();
        m_ends.assign(strokes.size() + 1, {0, 0});
        int k = 0;
        for (const Stroke& s : strokes) {
            ++k;
            std::vector<double> v;
            for (const V& x : s.v)
                v.push_back(Val(x));
            switch (s.kind) {
            case Stroke::Arc: arc(v[0], v[1], v[2], v[3], v[4], v[5]); break;
            case Stroke::Down:
                for (double y = v[1]; y <= v[2]; y += m_step)
                    m_out.push_back({v[0], y});
                break;
            case Stroke::Right:
                for (double x = v[1]; x <= v[2]; x += m_step)
                    m_out.push_back({x, v[0]});
                break;
            case Stroke::Left:
                for (double x = v[1]; x >= v[2]; x -= m_step)
                    m_out.push_back({x, v[0]});
                break;
            case Stroke::Tick: {
                // Down-right from (X - R, Y - R/2.2) to y Y; up-right from the
                // corner to y Y - R.
                const double c = ray(v[0] - v[2], v[1] - v[2] / 2.2, v[1], true);
                m_corner = c;
                ray(c, v[1], v[1] - v[2], false);
                break;
            }
            case Stroke::LoopLine:
                arc(-1, 270, -90, v[0] + 2.5 * v[2], v[1] - v[2], v[2]);
                for (double x = v[0] + 2.5 * v[2]; x >= v[0] - 2 * v[2]; x -= m_step)
                    m_out.push_back({x, v[1]});
                break;
            case Stroke::LineLoop:
                for (double x = v[0]; x <= v[0] + 4.5 * v[2]; x += m_step)
                    m_out.push_back({x, v[1]});
                arc(-1, 90, -270, v[0] + 4.5 * v[2], v[1] + v[2], v[2]);
                break;
            }
            m_ends[k] = m_pen;
        }
        return m_out;
    }

private:
    double Val(const V& x) const
    {
        switch (x.ref) {
        case V::PenX: return m_ends[x.k].x + x.off;
        case V::PenY: return m_ends[x.k].y + x.off;
        case V::Corner: return m_corner + x.off;
        default: return x.off;
        }
    }
    static double rad(double d) { return d * 3.14159 / 180; }
    void arc(double dir, double a0, double a1, double cx, double cy, double r)
    {
        const double inc = dir * m_step;
        double X = 0, Y = 0;
        for (double a = a0; inc > 0 ? a <= a1 : a >= a1; a += inc) {
            X = cx + r * std::cos(rad(a));
            Y = cy - r * std::sin(rad(a));
            m_out.push_back({X, Y});
        }
        m_pen = {X, Y};
    }
    // A 45-degree ray of at most 300; returns the x of its last point within
    // 100 (vertically) of its start.
    double ray(double x0, double y0, double yEnd, bool down)
    {
        const double sn = std::sin(rad(45)), cs = std::cos(rad(45));
        double end = 0;
        for (double i = 1; i <= 300; i += m_step) {
            const double X = x0 + sn * i, Y = down ? y0 + cs * i : y0 - cs * i;
            m_out.push_back({X, Y});
            if (down ? Y <= y0 + 100 : Y >= y0 - 100)
                end = X;
            if (down ? Y >= yEnd : Y <= yEnd)
                break;
        }
        return end;
    }

    double m_step;
    std::vector<Pt> m_out;
    std::vector<Pt> m_ends;
    Pt m_pen{0, 0};
    double m_corner = 0;
};

} // namespace telcon
