/*
 * Reports the screen's size and a window's frame margins, letting values fixed through
 * SetSizePixels and SetFrameMargins override what the primary screen or window reports.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zib {

namespace {
QSize& fixedSize()
{
    static QSize size;
    return size;
}
std::optional<QMargins>& fixedMargins()
{
    static std::optional<QMargins> margins;
    return margins;
}

QMargins& lastFrameSeen()
{
    static QMargins margins;
    return margins;
}
} // namespace

QSize Screen::SizePixels()
{
    // A size set by SetSizePixels stands for both the whole and the available area. An invalid
    // QSize, the default, means none is set.
    if (fixedSize().isValid())
        return fixedSize();
    if (auto* s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    // With no primary screen the size falls back to 1024 by 768.
    return QSize(1024, 768);
}

QSize Screen::AvailablePixels()
{
    if (fixedSize().isValid())
        return fixedSize();
    if (auto* s = QGuiApplication::primaryScreen())
        return s->availableGeometry().size();
    return QSize(1024, 768);
}

float Screen::WidthTwips() { return static_cast<float>(double(SizePixels().width()) * TwipsPerPixel); }
float Screen::HeightTwips() { return static_cast<float>(double(SizePixels().height()) * TwipsPerPixel); }

void Screen::SetSizePixels(const QSize& pixels) { fixedSize() = pixels; }

QMargins Screen::FrameMargins(const QWidget* window)
{
    if (!window || !window->isWindow() || (window->windowFlags() & Qt::FramelessWindowHint))
        return {};
    if (fixedMargins())
        return *fixedMargins();
    if (const QWindow* handle = window->windowHandle(); handle && handle->isVisible()) {
        const QMargins own = handle->frameMargins();
        // A null frame from a visible window is ignored. The last nonzero margins any window
        // reported are used instead, and these are zero until one has been seen.
        if (!own.isNull()) {
            lastFrameSeen() = own;
            return own;
        }
    }
    return lastFrameSeen();
}

void Screen::SetFrameMargins(std::optional<QMargins> margins) { fixedMargins() = margins; }

} // namespace zib
