#pragma once
// What the X server shows, read from its screen memory. The virtual X
// server the tests run on keeps its screen in a file (Xvfb -fbdir); this
// reads that file while the program draws, so a test sees what reached the
// screen when it reached it, not what a widget painted.

#include <QImage>
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace zibtest {

class ScreenMemory {
public:
    // The screen file named by ZIBORA_XVFB_SCREEN, or nothing.
    ScreenMemory();
    ~ScreenMemory();
    ScreenMemory(const ScreenMemory&) = delete;
    ScreenMemory& operator=(const ScreenMemory&) = delete;

    bool IsOpen() const { return m_pixels != nullptr; }
    QString Why() const { return m_why; }
    QSize Size() const { return {m_width, m_height}; }
    // The pixel at a screen point, as 0xRRGGBB.
    uint32_t Pixel(int x, int y) const;
    // A copy of a part of the screen.
    QImage Grab(const QRect& r) const;

private:
    void* m_map = nullptr;
    size_t m_length = 0;
    const uint8_t* m_pixels = nullptr;
    int m_width = 0, m_height = 0, m_stride = 0;
    QString m_why;
};

} // namespace zibtest
