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

int16_t Primitives::DrawRayDownLeft(const double& theta, const double& x0, const double& y0, const double&,
                                    const double& yEnd)
{
    const double step = m_target.PenStep();
    const double s = std::sin(radians(theta)), c = std::cos(radians(theta));
    const double start = x0, top = y0, bottom = yEnd, limit = yEnd;
    for (double i = 1; i <= limit; i += step) {
        const double X = start - s * i, Y = top + c * i;
        plot(X, Y);
        if (Y <= top + 100) {
            PenLastX = X;
            PenLastY = Y;
        }
        if (Y >= bottom)
            break;
    }
    return 0;
}

int16_t Primitives::DrawRayDownRight(const double& theta, const double& x0, const double& y0, const double&,
                                     const double& yEnd)
{
    const double step = m_target.PenStep();
    const double s = std::sin(radians(theta)), c = std::cos(radians(theta));
    const double start = x0, top = y0, bottom = yEnd;
    RayLength = 300;
    const double limit = RayLength;
    for (double i = 1; i <= limit; i += step) {
        const double X = start + s * i, Y = top + c * i;
        plot(X, Y);
        if (Y <= top + 100) {
            RayEndX = X;
            RayEndY = Y;
        }
        if (Y >= bottom)
            break;
    }
    return 0;
}

int16_t Primitives::DrawRayUp(const double& theta, const double& x0, const double& y0, const double&,
                              const double& yEnd)
{
    const double step = m_target.PenStep();
    const double s = std::sin(radians(theta)), c = std::cos(radians(theta));
    const double start = x0, bottom = y0, top = yEnd;
    RayLength = 300;
    const double limit = RayLength;
    for (double i = 1; i <= limit; i += step) {
        const double X = start + s * i, Y = bottom - c * i;
        plot(X, Y);
        if (Y >= bottom - 100) {
            RayEndX = X;
            RayEndY = Y;
        }
        if (Y <= top)
            break;
    }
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

int16_t Primitives::DrawLineRight(const double& x1, const double& y, const double& x2, const double&)
{
    const double step = m_target.PenStep();
    const double at = y, limit = x2;
    for (double x = x1; x <= limit; x += step)
        plot(x, at);
    return 0;
}

int16_t Primitives::DrawLineLeft(const double& xLeft, const double& y, const double& xRight)
{
    const double step = m_target.PenStep();
    const double at = y, limit = xLeft;
    for (double x = xRight; x >= limit; x -= step)
        plot(x, at);
    return 0;
}

int16_t Primitives::DrawLineDown(const double& x, const double& y1, const double& y2)
{
    const double step = m_target.PenStep();
    const double at = x, limit = y2;
    for (double y = y1; y <= limit; y += step)
        plot(at, y);
    return 0;
}

int16_t Primitives::DrawLineUp(const double& x, const double& yLow, const double& yHigh)
{
    const double step = m_target.PenStep();
    const double at = x, limit = yHigh;
    for (double y = yLow; y >= limit; y -= step)
        plot(at, y);
    return 0;
}

int16_t Primitives::PlotPoint(const double& x, const double& y)
{
    plot(x, y);
    return 0;
}

} // namespace zib
