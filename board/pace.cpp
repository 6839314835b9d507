#include "board/pace.h"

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
        m_held = 0;
        m_clock.start();
        m_start = now();
        m_next = m_count + FramePoints;
        if (m_repaintAll)
            m_repaintAll();
        return;
    }
    waitForClock();
    if (m_repaint)
        m_repaint();
    ++m_frames;
    m_next = m_count + FramePoints;
}

void Pacer::SetClock(std::function<double()> clock, std::function<void(double)> wait)
{
    m_now = std::move(clock);
    m_wait = std::move(wait);
}

double Pacer::now() const
{
    return m_now ? m_now() : static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
}

void Pacer::waitForClock()
{
    const double due = static_cast<double>(m_count - m_base) / PenRate + m_held;
    const double ahead = due - (now() - m_start);
    if (ahead > 0) {
        if (m_wait)
            m_wait(ahead);
        else
            std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    } else if (-ahead > 2 / FrameRate) {
        // The pen was held up (a message box waited for OK): it goes on at its
        // own pace from here rather than rushing the rest of the letter.
        m_held += -ahead;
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
