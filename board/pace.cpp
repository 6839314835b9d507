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
        m_clock.start();
        m_next = m_count + FramePoints;
        return;
    }
    waitForClock();
    if (m_repaint)
        m_repaint();
    ++m_frames;
    m_next = m_count + FramePoints;
}

void Pacer::waitForClock()
{
    const double due = static_cast<double>(m_count - m_base) / PenRate;
    const double ahead = due - static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
    if (ahead > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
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
    m_seconds = static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
    m_active = false;
    m_next = m_count + 1;
}

} // namespace zib
