#pragma once
// Surfaces take the plotted points. A board draws on a backing image of its
// client area, painted behind the tiles; each point is a round dot of the
// pen width in the foreground colour. A recording surface keeps the points
// themselves, for tests and the trace tool.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace zib {

class Surface {
public:
    virtual ~Surface() = default;
    // One point at (x, y) in pixels, colour 0xBBGGRR, pen width in pixels.
    virtual void Dot(float x, float y, uint32_t bgr, int width) = 0;
};

// Keeps every point, in plotting order, also those outside any window.
class RecordingSurface : public Surface {
public:
    struct Point {
        float x, y;
        uint32_t color;
    };
    void Dot(float x, float y, uint32_t bgr, int) override { points.push_back({x, y, bgr}); }
    std::vector<Point> points;
};

// A transparent image the dots are painted into. A dot covers the pixels
// whose centres lie within half the pen width of its rounded centre, so a
// dot whose rounded centre, colour and width equal the previous one's
// changes nothing and is not painted again.
class ImageSurface : public Surface {
public:
    explicit ImageSurface(QSize size = {});
    void Dot(float x, float y, uint32_t bgr, int width) override;
    // Wipes every dot.
    void Clear();
    // Grows the image to at least this size, keeping what is drawn.
    void EnsureSize(QSize size);
    const QImage& Image() const { return m_image; }
    // The area painted since the last call (empty when nothing changed).
    QRect TakeDirty();

private:
    void setPen(int width);
    QImage m_image;
    QRect m_dirty;
    int m_lastX = 0, m_lastY = 0;
    uint32_t m_lastColor = 0;
    int m_lastWidth = -1;
    int m_penWidth = -1;
    std::vector<std::pair<int, int>> m_spans; // per row of the pen: first and last column offset
};

// The widget a board's controls stand on: its background colour, the
// backing image over it, the controls over both.
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);
    ImageSurface& Surface() { return m_surface; }
    // Wipes the drawing; the next paint or RepaintNow shows the wiped surface.
    void ClearDrawing();
    // Pushes what was drawn since the last push to the screen, now.
    void RepaintNow();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    ImageSurface m_surface;
};

} // namespace zib
