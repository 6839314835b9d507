/*
 * Shared helpers for the letter-board tests: clicks queued on the top-level window, recorded
 * points cut down to coordinates or guide lines, clip files written at native paths, and a
 * table-driven check of clip paths.
 */
#include "tests/common/boardtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace zibtest {

void PostClick(QWidget* w, QPoint at)
{
    QWidget* top = w->window();
    // The event goes to the top-level window handle, so the point must be in that window's
    // coordinates, not the widget's.
    const QPointF local = w->mapTo(top, at);
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(top->windowHandle(), new QMouseEvent(QEvent::MouseButtonPress, local, local, global,
                                                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // The release carries no held buttons; both events wait in the queue until the event loop next
    // runs.
    QCoreApplication::postEvent(top->windowHandle(), new QMouseEvent(QEvent::MouseButtonRelease, local, local, global,
                                                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}


std::vector<std::pair<float, float>> Plotted(const std::vector<zib::RecordingSurface::Point>& points)
{
    std::vector<std::pair<float, float>> out;
    for (const auto& p : points)
        out.push_back({p.x, p.y});
    return out;
}

void PutClip(const QString& programPath)
{
    const QString native = Native(programPath);
    QDir().mkpath(QFileInfo(native).absolutePath());
    QFile f(native);
    // ASSERT here only leaves this helper, so the calling test goes on after a failed open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
}

void ExpectClipPaths(zib::LetterBoard& board, ClipPathBuilder build, const QString& start,
                     const std::vector<ClipCase>& cases)
{
    for (const ClipCase& c : cases) {
        board.txtdrv->setText(c.drive);
        // All four Format items are set each time, so checks from an earlier case do not carry
        // over.
        for (int k = 1; k <= 4; ++k)
            board.mnufor[k]->setChecked(c.checked.count(k) > 0);
        // The builder takes the index and path by reference, so each case works on fresh copies of
        // its index and of `start`.
        int16_t index = c.index;
        QString path = start;
        EXPECT_EQ(build(index, path), 0) << c.index;
        EXPECT_EQ(path, c.path);
    }
}

std::vector<Line> LinesOf(const std::vector<zib::RecordingSurface::Point>& points, size_t n)
{
    std::vector<Line> out;
    // Points come in runs of n, and a trailing partial run is dropped: with 10 points and n = 4,
    // the lines are points 0..3 and 4..7, and points 8 and 9 are left out.
    for (size_t k = 0; k + n <= points.size(); k += n)
        out.push_back({points[k].x, points[k].y, points[k + n - 1].x, points[k + n - 1].y});
    return out;
}

} // namespace zibtest
