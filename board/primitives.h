#pragma once
// The primitive family every letter is drawn with: lines, rays and arcs
// plotted point by point. It is implemented once and bound to whatever it
// draws on (a board window, or a recorder in tests) through PenTarget.
//
// Every primitive but PlotPoint reads the step from its target at entry and
// runs a counted loop over a double counter: start, limit and increment are
// taken once, the body runs while the counter has not passed the limit, and
// the increment is added after each pass (so the end value itself is plotted
// only when the accumulated counter reaches it). The step is in pixels along
// lines and rays and in degrees along arcs. Points go to the target at
// single-precision-rounded positions. Arguments are taken by reference but
// read once, at entry: a stroke may start a ray at PenLastX/PenLastY and
// still get a straight ray. Nothing here traps errors or checks its
// arguments.

#include <cstdint>

namespace zib {

// Degrees to radians, with pi taken as 3.14159 (the figures of every letter
// depend on this value).
constexpr double PenPi = 3.14159;

// What a primitive family draws on.
class PenTarget {
public:
    virtual ~PenTarget() = default;
    // The drawing step (the board's txtspd), read at the start of each primitive.
    virtual double PenStep() = 0;
    // Plots one point in the current foreground colour and pen width.
    virtual void PenPlot(float x, float y) = 0;
};

class Primitives {
public:
    explicit Primitives(PenTarget& target) : m_target(target) {}

    // A ray from (x0, y0) downwards and to the left, theta degrees from the
    // vertical. The length parameter runs from 1 to yEnd (the y value serves
    // as its bound); the ray stops at the first point at or below yEnd.
    // PenLastX/Y = its last point within 100 below the start.
    int16_t DrawRayDownLeft(const double& theta, const double& x0, const double& y0, const double& spare,
                            const double& yEnd);
    // The same downwards and to the right, at most 300 (RayLength) along the
    // ray. RayEndX/Y = its last point within 100 below the start.
    int16_t DrawRayDownRight(const double& theta, const double& x0, const double& y0, const double& spare,
                             const double& yEnd);
    // Upwards and to the right, at most 300 along the ray; stops at the first
    // point at or above yEnd. RayEndX/Y = its last point within 100 above the start.
    int16_t DrawRayUp(const double& theta, const double& x0, const double& y0, const double& spare,
                      const double& yEnd);
    // An arc of centre (cx, cy), radius r, from angle a0 to a1 in steps of
    // dir x step degrees (0 is right of the centre, 90 above it; dir +1 turns
    // counter-clockwise on screen). PenLastX/Y = its last point (0, 0 when it
    // plotted nothing).
    int16_t DrawArc(const int16_t& dir, const int16_t& spare, const double& a0, const double& a1, const double& cx,
                    const double& cy, const double& r);
    // Horizontal from x1 rightwards to x2.
    int16_t DrawLineRight(const double& x1, const double& y, const double& x2, const double& spare = 0);
    // Horizontal from xRight leftwards to xLeft.
    int16_t DrawLineLeft(const double& xLeft, const double& y, const double& xRight);
    // Vertical from y1 downwards to y2.
    int16_t DrawLineDown(const double& x, const double& y1, const double& y2);
    // Vertical from yLow (the larger y) upwards to yHigh.
    int16_t DrawLineUp(const double& x, const double& yLow, const double& yHigh);
    // One point.
    int16_t PlotPoint(const double& x, const double& y);

private:
    // A horizontal (across) or vertical line at `at`, its counter running
    // from `from` to `limit` by `increment`. Its arguments are copies: a
    // line started at a pen variable is not moved by what it plots.
    void line(double from, double limit, double increment, double at, bool across);
    void ray(double theta, bool right, bool down, double x0, double y0, double limit, double yEnd, double& endX,
             double& endY);
    void plot(double x, double y) { m_target.PenPlot(static_cast<float>(x), static_cast<float>(y)); }
    PenTarget& m_target;
};

} // namespace zib
