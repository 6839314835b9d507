#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace zib {

namespace {
QSize& fixedSize()
{
    static QSize size;
    return size;
}
} // namespace

QSize Screen::SizePixels()
{
    if (fixedSize().isValid())
        return fixedSize();
    if (auto* s = QGuiApplication::primaryScreen())
        return s->geometry().size();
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

} // namespace zib
