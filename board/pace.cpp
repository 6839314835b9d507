#include "board/pace.h"

#include "platform/messagebox.h"

#include <QGuiApplication>
#include <chrono>
#include <optional>
#include <thread>

namespace zib {

namespace {
std::optional<bool>& enabledSetting()
{
    static std::optional<bool> on;
    return on;
}

constexpr int64_t FramePoints = static_cast<int64_t>(Pacer::PenRate / Pacer::FrameRate);
// While unpaced, the pen looks at the setting again after this many points.
constexpr int64_t UnpacedBatch = int64_t(1) << 22;
} // namespace

void Pacer::SetEnabled(bool on) { enabledSetting() = on; }

bool Pacer::Enabled()
{
    if (enabledSetting())
        return *enabledSetting();
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

void Pacer::frame()
{
    if (!m_active) {
        if (!Enabled()) {
            m_next = m_count + UnpacedBatch;
            return;
        }
        // The first point of a drawing starts the clock.
        m_active = true;
        m_base = m_count - 1;
        m_frames = 0;
        m_boxesAtStart = boxes();
        m_clock.start();
        m_start = now();
    } else {
        waitForClock();
    }
    // The first point is pushed at once: a page wiped for the letter is seen
    // wiped as the pen sets off, not a frame later.
    if (m_repaint)
        m_repaint();
    ++m_frames;
    m_next = m_count + FramePoints;
}

void Pacer::SetClock(std::function<double()> clock, std::function<void(double)> wait,
                     std::function<double()> boxesWaited)
{
    m_now = std::move(clock);
    m_wait = std::move(wait);
    m_boxes = std::move(boxesWaited);
}

double Pacer::boxes() const { return m_boxes ? m_boxes() : MessageBoxes::SecondsWaited(); }

double Pacer::now() const
{
    return m_now ? m_now() : static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
}

void Pacer::waitForClock()
{
    // The pen keeps its schedule: time lost to a slow repaint or a busy
    // window system is made up. Only the time a message box waited for OK
    // moves the schedule on, so the rest of the letter is not rushed out.
    const double held = boxes() - m_boxesAtStart;
    const double due = static_cast<double>(m_count - m_base) / PenRate + held;
    const double ahead = due - (now() - m_start);
    if (ahead > 0) {
        if (m_wait)
            m_wait(ahead);
        else
            std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    }
}

void Pacer::Finish()
{
    if (!m_active) {
        m_next = m_count + 1;
        return;
    }
    waitForClock();
    if (m_repaint)
        m_repaint();
    ++m_frames;
    m_seconds = now() - m_start;
    m_active = false;
    m_next = m_count + 1;
}

} // namespace zib
