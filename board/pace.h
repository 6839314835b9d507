#pragma once
// The pace of drawing. On the machines the program was made for, every
// plotted point went straight to the screen, so a letter took as long as its
// number of points. The pen keeps that: one constant rate of points per
// second for every board and speed. While a drawing runs, the board's
// surface is pushed to the screen with a synchronous repaint as it starts
// and then about 60 times a second, and the pen waits whenever it is ahead
// of the clock. Input is not processed until the drawing is finished.
//
// Unpaced (every point at once) when pacing is off: by default on the
// offscreen platform, where nobody watches (tests, tools, benchmarks), and
// wherever SetEnabled(false) was called.

#include <QElapsedTimer>
#include <cstdint>
#include <functional>
#include <limits>

namespace zib {

class Pacer {
public:
    // The pen rate, in points per second.
    static constexpr double PenRate = 50000;
    // Screen updates per second while the pen moves.
    static constexpr double FrameRate = 60;

    // repaint pushes what was drawn to the screen, synchronously: at the
    // drawing's first point, at every frame and when it is finished.
    explicit Pacer(std::function<void()> repaint) : m_repaint(std::move(repaint)) {}

    // Counts one plotted point; at each frame's worth of points the pen
    // waits for the clock and the surface is repainted.
    void Point()
    {
        if (++m_count >= m_next)
            frame();
    }
    // The drawing is finished: the pen waits until the clock has caught up
    // with its last point, and the surface is repainted.
    void Finish();

    // Points and repaints of the paced drawing in progress, or of the last one.
    int64_t Points() const { return m_count - m_base; }
    int64_t Frames() const { return m_frames; }
    // Seconds from the drawing's first point to the end of Finish.
    double Seconds() const { return m_seconds; }

    // Pacing on or off for every board (default: off on the offscreen platform).
    static void SetEnabled(bool on);
    static bool Enabled();

    // Replaces the clock (seconds since the drawing started), the wait, and
    // the seconds spent waiting for OK in message boxes; tests drive the pen
    // with clocks of their own.
    void SetClock(std::function<double()> now, std::function<void(double)> wait,
                  std::function<double()> boxes = {});

private:
    void frame();
    void waitForClock();
    double now() const;
    double boxes() const;
    std::function<void()> m_repaint;
    std::function<double()> m_now;
    std::function<void(double)> m_wait;
    std::function<double()> m_boxes;
    QElapsedTimer m_clock;
    double m_start = 0;
    double m_boxesAtStart = 0; // message-box waiting when the drawing started
    bool m_active = false;
    int64_t m_count = 0;
    int64_t m_base = 0;
    int64_t m_next = 0;
    int64_t m_frames = 0;
    double m_seconds = 0;
};

} // namespace zib
