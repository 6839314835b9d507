/*
 * Paints plotted points as round dots into a transparent backing image and shows that image behind
 * a widget's children. ImageSurface::Dot rounds each point to a pixel and stamps the pen's rows
 * from the spans cached by setPen. It then widens m_dirty to the pixels it touched.
 * SurfaceWidget::RepaintNow drains that rect with TakeDirty and repaints only it, at once, while
 * paintEvent copies the exposed part of the image. Clear wipes the image and marks all of it
 * dirty; EnsureSize, called on each resize, only ever grows it.
 */
#include "board/surface.h"

#include "platform/messagebox.h"
#include "platform/screen.h"

#include <QPainter>
#include <QPaintEvent>
#include <cmath>

namespace zib {

ImageSurface::ImageSurface(QSize size)
{
    if (!size.isEmpty()) {
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
    }
}

void ImageSurface::setPen(int width)
{
    // Rows of the disc of diameter width around a pixel corner: offsets
    // -width/2 .. width/2 - 1, pixel centres at offset + 0.5.
    m_penWidth = width;
    m_spans.clear();
    // Example, width 4: r2 = 4 and rows and columns run -2..1. Row -2 (centre -1.5) keeps columns
    // -1..0, rows -1 and 0 keep -2..1, and row 1 keeps -1..0, giving a 4-by-4 disc with cut
    // corners.
    const double r2 = (width / 2.0) * (width / 2.0);
    const int lo = -(width / 2), hi = lo + width - 1;
    for (int dy = lo; dy <= hi; ++dy) {
        // first > last marks a row with no pixel yet. A row that stays empty is stored as {1, 0},
        // which Dot skips because from > to.
        int first = 1, last = 0;
        for (int dx = lo; dx <= hi; ++dx) {
            const double cx = dx + 0.5, cy = dy + 0.5;
            if (cx * cx + cy * cy <= r2) {
                if (first > last)
                    first = dx;
                last = dx;
            }
        }
        m_spans.push_back({first, last});
    }
}

void ImageSurface::Dot(float x, float y, uint32_t bgr, int width)
{
    // Rejects NaN, infinities and coordinates beyond a million, so the casts to int below cannot
    // overflow.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6f || std::fabs(y) > 1e6f)
        return;
    // Rounds half up: 2.5 goes to 3 and -0.5 goes to 0.
    const int cx = static_cast<int>(std::floor(x + 0.5f));
    const int cy = static_cast<int>(std::floor(y + 0.5f));
    // The repeat check uses the width as passed, before it is clamped. The last-dot state is
    // updated even when there is no image.
    if (cx == m_lastX && cy == m_lastY && bgr == m_lastColor && width == m_lastWidth)
        return;
    m_lastX = cx;
    m_lastY = cy;
    m_lastColor = bgr;
    m_lastWidth = width;
    if (m_image.isNull())
        return;
    if (width < 1)
        width = 1;
    if (width != m_penWidth)
        setPen(width);
    // The low byte is red, so 0x0000FF gives qRgb(255, 0, 0). qRgb is opaque, so storing it raw in
    // the premultiplied image needs no conversion.
    const QRgb rgb = qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    const int w = m_image.width(), h = m_image.height();
    // The first span row sits width/2 above the centre, matching the -(width/2) offset that setPen
    // starts from.
    const int top = cy - width / 2;
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (size_t row = 0; row < m_spans.size(); ++row) {
        const int py = top + static_cast<int>(row);
        if (py < 0 || py >= h)
            continue;
        const int from = std::max(0, cx + m_spans[row].first);
        const int to = std::min(w - 1, cx + m_spans[row].second);
        if (from > to)
            continue;
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(py));
        for (int px = from; px <= to; ++px)
            line[px] = rgb;
        x0 = std::min(x0, from);
        x1 = std::max(x1, to);
        y0 = std::min(y0, py);
        y1 = std::max(y1, py);
    }
    // Only pixels actually written, clipped to the image, enter the dirty rect. A dot wholly
    // outside the image leaves the rect unchanged.
    if (x1 >= x0)
        m_dirty |= QRect(QPoint(x0, y0), QPoint(x1, y1));
}

void ImageSurface::Clear()
{
    if (!m_image.isNull())
        m_image.fill(Qt::transparent);
    // Forgets the last width, so a dot at the same place as before the wipe is painted again.
    m_lastWidth = -1;
    m_dirty = m_image.rect();
}

void ImageSurface::EnsureSize(QSize size)
{
    const QSize want = size.expandedTo(m_image.size());
    if (want == m_image.size() || want.isEmpty())
        return;
    QImage bigger(want, QImage::Format_ARGB32_Premultiplied);
    bigger.fill(Qt::transparent);
    if (!m_image.isNull()) {
        QPainter p(&bigger);
        // Source mode copies the old pixels exactly, transparent ones included, instead of
        // blending them over the new fill.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_image);
    }
    m_image = bigger;
}

QRect ImageSurface::TakeDirty()
{
    const QRect r = m_dirty;
    m_dirty = QRect();
    return r;
}

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent), m_surface(Screen::SizePixels())
{
    setAutoFillBackground(true);
    // Each point is on the screen the moment it is plotted, also when a
    // box comes up between two repaints of a drawing.
    MessageBoxes::AddBeforeShow(this, [this] { RepaintNow(); });
}

void SurfaceWidget::ClearDrawing()
{
    // The wiped surface is dirty as a whole: a paced drawing that goes on
    // after the wipe shows it at its next repaint, not only at its end.
    m_surface.Clear();
    update();
}

void SurfaceWidget::RepaintNow()
{
    const QRect dirty = m_surface.TakeDirty();
    // repaint paints at once, where update would queue. While the widget is hidden nothing is
    // painted, and the taken rect is dropped.
    if (!dirty.isEmpty() && isVisible())
        repaint(dirty);
}

void SurfaceWidget::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect r = e->rect();
    // Source and target rects are equal, so widget pixel (x, y) shows image pixel (x, y).
    p.drawImage(r, m_surface.Image(), r);
}

void SurfaceWidget::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_surface.EnsureSize(size());
}

} // namespace zib
