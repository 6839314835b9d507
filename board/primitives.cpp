#include "board/primitives.h"

#include "board/glyph.h"

#include <cmath>

namespace zib {

double PenLastX = 0;
double PenLastY = 0;
double RayEndX = 0;
double RayEndY = 0;
double RayLength = 0;

namespace {
inline double radians(double degrees) { return degrees * PenPi / 180; }
} // namespace

// The three rays share one loop: from (x0, y0), sideways by sin(theta) and
// up or down by cos(theta) per unit of the parameter i = 1 .. limit. The pen
// (endX, endY) keeps the last point within 100 (vertically) of the start; the
// ray stops at the first point at or past yEnd. All values are read at entry.
void Primitives::ray(double theta, bool right, bool down, double x0, double y0, double limit, double yEnd,
                     double& endX, double& endY)
{
    const double step = m_target.PenStep();
    const double s = std::sin(radians(theta)), c = std::cos(radians(theta));
    for (double i = 1; i <= limit; i += step) {
        const double X = right ? x0 + s * i : x0 - s * i;
        const double Y = down ? y0 + c * i : y0 - c * i;
        plot(X, Y);
        if (down ? Y <= y0 + 100 : Y >= y0 - 100) {
            endX = X;
            endY = Y;
        }
        if (down ? Y >= yEnd : Y <= yEnd)
            break;
    }
}

int16_t Primitives::DrawRayDownLeft(const double& theta, const double& x0, const double& y0, const double&,
                                    const double& yEnd)
{
    // The value of yEnd also bounds the ray's parameter.
    ray(theta, false, true, x0, y0, yEnd, yEnd, PenLastX, PenLastY);
    return 0;
}

int16_t Primitives::DrawRayDownRight(const double& theta, const double& x0, const double& y0, const double&,
                                     const double& yEnd)
{
    RayLength = 300;
    ray(theta, true, true, x0, y0, RayLength, yEnd, RayEndX, RayEndY);
    return 0;
}

int16_t Primitives::DrawRayUp(const double& theta, const double& x0, const double& y0, const double&,
                              const double& yEnd)
{
    RayLength = 300;
    ray(theta, true, false, x0, y0, RayLength, yEnd, RayEndX, RayEndY);
    return 0;
}

int16_t Primitives::DrawArc(const int16_t& dir, const int16_t&, const double& a0, const double& a1, const double& cx,
                            const double& cy, const double& r)
{
    const double inc = dir * m_target.PenStep();
    const double from = a0, to = a1, x = cx, y = cy, radius = r;
    double X = 0, Y = 0;
    if (inc >= 0) {
        for (double a = from; a <= to; a += inc) {
            X = x + radius * std::cos(radians(a));
            Y = y - radius * std::sin(radians(a));
            plot(X, Y);
        }
    } else {
        for (double a = from; a >= to; a += inc) {
            X = x + radius * std::cos(radians(a));
            Y = y - radius * std::sin(radians(a));
            plot(X, Y);
        }
    }
    PenLastX = X;
    PenLastY = Y;
    return 0;
}

void Primitives::line(double from, double limit, double increment, double at, bool across)
{
    // A counted loop: it runs while the counter has not passed the limit in
    // the direction of the increment.
    for (double v = from; increment > 0 ? v <= limit : v >= limit; v += increment)
        across ? plot(v, at) : plot(at, v);
}

int16_t Primitives::DrawLineRight(const double& x1, const double& y, const double& x2, const double&)
{
    line(x1, x2, m_target.PenStep(), y, true);
    return 0;
}

int16_t Primitives::DrawLineLeft(const double& xLeft, const double& y, const double& xRight)
{
    line(xRight, xLeft, -m_target.PenStep(), y, true);
    return 0;
}

int16_t Primitives::DrawLineDown(const double& x, const double& y1, const double& y2)
{
    line(y1, y2, m_target.PenStep(), x, false);
    return 0;
}

int16_t Primitives::DrawLineUp(const double& x, const double& yLow, const double& yHigh)
{
    line(yLow, yHigh, -m_target.PenStep(), x, false);
    return 0;
}

int16_t Primitives::PlotPoint(const double& x, const double& y)
{
    plot(x, y);
    return 0;
}

} // namespace zib
