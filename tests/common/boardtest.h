#pragma once
// What the letter boards' tests share: a fixture with every window
// registered and one board at hand, clip files on the test drive, the table
// check of a board's clip paths, the home screen's banner that opens a
// board, and the guide lines among recorded points.

#include "app/registry.h"
#include "board/letterboard.h"
#include "board/surface.h"
#include "platform/forms.h"
#include "shell/home_screen.h"
#include "tests/common/testenv.h"

#include <array>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace zibtest {

// A clean start with every window registered; board() loads board B.
template <class B>
struct BoardTest : Clean {
    void SetUp() override
    {
        Clean::SetUp();
        zib::RegisterWindows();
    }
    B& board() { return zib::Forms::Get<B>(); }
    // Colour of the drawing at a pixel of the board (0 = nothing drawn).
    QRgb at(int x, int y) { return board().Canvas()->Surface().Image().pixel(x, y); }
    // The points the board plots while the action runs.
    std::vector<zib::RecordingSurface::Point> record(const std::function<void()>& action)
    {
        zib::RecordingSurface rec;
        board().SetRecorder(&rec);
        action();
        board().SetRecorder(nullptr);
        return rec.points;
    }
};

// Records the points and runs an action once, at a given point: what a
// user does while a letter is drawn.
struct DotHook : zib::RecordingSurface {
    size_t at = 1;
    std::function<void()> action;
    void Dot(float x, float y, uint32_t bgr, int width) override
    {
        zib::RecordingSurface::Dot(x, y, bgr, width);
        if (points.size() == at && action)
            action();
    }
};

// A user's click at a point of a widget, queued as the window system
// queues it: it waits for whatever runs now (a drawing) to end.
void PostClick(QWidget* w, QPoint at);
inline void PostClick(QWidget* w) { PostClick(w, w->rect().center()); }

// The (x, y) of each recorded point.
std::vector<std::pair<float, float>> Plotted(const std::vector<zib::RecordingSurface::Point>& points);

// A clip file at a program path; only its presence matters.
void PutClip(const QString& programPath);

// A board's drive and checked Format items, a tile, and the path its
// builder must give.
struct ClipCase {
    QString drive;
    std::set<int> checked;
    int16_t index;
    QString path;
};
using ClipPathBuilder = int16_t (*)(int16_t& Index, QString& Path);

// For each case: sets the board's txtdrv and mnufor(1..4), builds the path
// of the case's tile from `start` and compares it.
void ExpectClipPaths(zib::LetterBoard& board, ClipPathBuilder build, const QString& start,
                     const std::vector<ClipCase>& cases);

// Clicks the home screen's banner; it must open board B (returned in `b`),
// shown and maximised.
template <class B>
void OpenFromBanner(int16_t banner, B*& b)
{
    zib::Forms::Get<zib::fzibhom1>().pic_Click(banner);
    b = zib::Forms::IfLoaded<B>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->WantsMaximized());
}

// A guide line as (x1, y1, x2, y2): its first and last points.
using Line = std::array<float, 4>;
// The whole lines among points that come n to a line.
std::vector<Line> LinesOf(const std::vector<zib::RecordingSurface::Point>& points, size_t n);

} // namespace zibtest
