// What reaches the screen while a letter is drawn, frame by frame. A thread
// of the test reads the X server's own screen memory every millisecond
// while the board draws, and each look is set against the times at which
// the pen plotted its points: the child must see the pen's path as it goes,
// not a still board and then half a letter at once.

#include "board/capitals_board.h"
#include "hindi/vowels_board.h"
#include "shell/frame_window.h"
#include "shell/home_screen.h"
#include "tests/x11/onscreen.h"
#include "tests/x11/screenmemory.h"
#include "tests/x11/xinput.h"

#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

using namespace zib;
using Clock = std::chrono::steady_clock;

namespace {

// How late a point may reach the screen: the pen pushes what it drew once a
// frame, so a point plotted just after a push is seen a frame later; one
// frame more for the repaint and a busy machine.
constexpr double LagSeconds = 2 / Pacer::FrameRate + 1 / Pacer::FrameRate;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
Clock::duration Seconds(double s)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

// The pen's points, each with its width and the time it was plotted; and,
// when given, what a user does once the pen has plotted a number of them.
struct TimedPen : Surface {
    struct Point {
        float x, y;
        uint32_t bgr;
        int width;
        Clock::time_point at;
    };
    std::vector<Point> points;
    size_t actAt = 0;
    std::function<void()> action;
    void Dot(float x, float y, uint32_t bgr, int width) override
    {
        points.push_back({x, y, bgr, width, Clock::now()});
        if (points.size() == actAt && action)
            action();
    }
};

// Where a run of points shows on the screen: each pixel of the board that
// shows (on the screen, no control over it) and that the points colour, with its colour and the
// first point that gives it. A pixel a later point gives another colour is
// left out: its colour depends on when the screen is looked at.
struct Footprint {
    struct Pixel {
        QPoint at; // on the screen
        uint32_t rgb;
        size_t first;
    };
    std::vector<Pixel> pixels;
    size_t points = 0;
};

Footprint FootprintOf(const LetterBoard& b, const std::vector<TimedPen::Point>& points)
{
    const QWidget* canvas = b.Canvas();
    ImageSurface drawn(canvas->size());
    drawn.TakeDirty();
    const int w = canvas->width(), h = canvas->height();
    struct Seen {
        int64_t first = -1;
        QRgb colour = 0;
        bool changed = false;
    };
    std::vector<Seen> seen(static_cast<size_t>(w) * h);
    for (size_t k = 0; k < points.size(); ++k) {
        const auto& p = points[k];
        drawn.Dot(p.x, p.y, p.bgr, p.width);
        const QRect r = drawn.TakeDirty() & QRect(0, 0, w, h);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = drawn.Image().pixel(x, y);
                Seen& s = seen[static_cast<size_t>(y) * w + x];
                if (qAlpha(c) == 0)
                    continue;
                if (s.first < 0) {
                    s.first = static_cast<int64_t>(k);
                    s.colour = c;
                } else if (c != s.colour) {
                    s.changed = true;
                }
            }
    }
    Footprint f;
    f.points = points.size();
    const QPoint origin = canvas->mapToGlobal(QPoint(0, 0));
    const QRegion shows = canvas->visibleRegion() & QRect(-origin, canvas->screen()->geometry().size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Seen& s = seen[static_cast<size_t>(y) * w + x];
            if (s.first < 0 || s.changed || !shows.contains(QPoint(x, y)) || canvas->childAt(x, y))
                continue;
            const QPoint global = origin + QPoint(x, y);
            f.pixels.push_back({global, s.colour & 0xFFFFFF, static_cast<size_t>(s.first)});
        }
    std::sort(f.pixels.begin(), f.pixels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return f;
}

// Looks at the screen every millisecond on a thread of its own, from its
// making until Stop, and keeps what each look saw with its time.
template <class Seen>
class Looks {
public:
    explicit Looks(std::function<Seen()> look)
        : m_thread([this, look = std::move(look)] {
              while (!m_stop) {
                  Seen s = look();
                  {
                      const std::lock_guard<std::mutex> lock(m_mutex);
                      m_seen.push_back({Clock::now(), std::move(s)});
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    ~Looks() { Stop(); }
    std::vector<std::pair<Clock::time_point, Seen>> Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<std::pair<Clock::time_point, Seen>> m_seen;
    std::thread m_thread; // last: it starts once the rest is made
};

// What one look saw of a footprint: how many of its first points the
// screen shows whole, and how many of its pixels it shows.
struct Shown {
    size_t upTo = 0;
    size_t pixels = 0;
};

Shown Look(const zibtest::ScreenMemory& screen, const Footprint& f)
{
    Shown s;
    s.upTo = f.points;
    for (const auto& p : f.pixels) {
        if (screen.Pixel(p.at.x(), p.at.y()) == p.rgb)
            ++s.pixels;
        else if (s.upTo == f.points)
            s.upTo = p.first;
    }
    return s;
}

using Seen = std::vector<std::pair<Clock::time_point, std::vector<Shown>>>;

// Drawing `i`, whose footprint is `f`, plotted at the times of `pen`, seen
// in the looks taken until `until`: from its first moments the screen
// shows a small part of it, and every look shows every point the pen
// plotted a lag before it.
::testing::AssertionResult OnItsSchedule(const std::vector<TimedPen::Point>& pen, const Footprint& f, size_t i,
                                         const Seen& looks, Clock::time_point until)
{
    if (pen.empty() || f.pixels.empty())
        return ::testing::AssertionFailure() << "nothing was drawn where the screen can show it";
    const Clock::time_point start = pen.front().at;
    const Clock::duration lag = Seconds(LagSeconds);
    size_t used = 0;
    bool seenAny = false;
    for (const auto& [t, all] : looks) {
        if (t < start || t >= until)
            continue;
        const Shown& s = all[i];
        ++used;
        if (!seenAny && s.pixels > 0) {
            seenAny = true;
            if (t - start > lag)
                return ::testing::AssertionFailure()
                       << "the first of the letter reached the screen " << Ms(t - start) << " ms after its first point";
            if (s.pixels * 4 > f.pixels.size())
                return ::testing::AssertionFailure() << "the letter's first look on the screen showed " << s.pixels
                                                     << " of its " << f.pixels.size() << " pixels at once";
        }
        const auto plotted = static_cast<size_t>(
            std::upper_bound(pen.begin(), pen.end(), t - lag, [](Clock::time_point at, const auto& p) { return at < p.at; })
            - pen.begin());
        if (s.upTo < plotted)
            return ::testing::AssertionFailure()
                   << Ms(t - start) << " ms into the letter the screen showed its first " << s.upTo << " points whole; "
                   << Ms(lag) << " ms earlier the pen had plotted " << plotted << " of " << pen.size();
    }
    if (!seenAny)
        return ::testing::AssertionFailure() << "the letter never reached the screen";
    // A look about every millisecond or two: fewer would prove little.
    const double expected = Ms(until - start) / 4;
    if (static_cast<double>(used) < expected)
        return ::testing::AssertionFailure() << "only " << used << " looks at the screen while the letter was drawn";
    return ::testing::AssertionSuccess();
}

// Something that draws on a board: a tile's click, a menu's handler.
using Drawing = std::function<void(LetterBoard&)>;

Drawing Tile(int16_t i)
{
    return [i](LetterBoard& b) { b.pic_Click(i); };
}

struct ScreenFrames : zibtest::BoardsOnScreen {
    void SetUp() override
    {
        zibtest::BoardsOnScreen::SetUp();
        ASSERT_TRUE(screen.IsOpen()) << screen.Why().toStdString();
    }

    // Opens a board as the program does: in the frame, over the home screen.
    template <class B>
    B& OpenBoard()
    {
        Forms::Get<MDIzib>().ShowForm();
        Forms::Show<fzibhom1>();
        return Open<B>();
    }

    // Runs the drawings unpaced on a wiped board, one after another, and
    // gives the footprint of each; the board is wiped again on the screen
    // afterwards, ready for the same drawings paced.
    std::vector<Footprint> Unpaced(LetterBoard& b, const std::vector<Drawing>& drawings)
    {
        std::vector<Footprint> out;
        Pacer::SetEnabled(false);
        Wipe(b);
        for (const auto& draw : drawings) {
            TimedPen pen;
            b.SetRecorder(&pen);
            draw(b);
            b.SetRecorder(nullptr);
            out.push_back(FootprintOf(b, pen.points));
        }
        Wipe(b);
        Pacer::SetEnabled(true);
        QTest::qWait(100);
        return out;
    }

    // Clear, with the grid off first so that Clear does not draw it again.
    static void Wipe(LetterBoard& b)
    {
        if (b.mnugrid->isChecked())
            b.mnugrid_Click();
        b.mnuclear1_Click();
    }

    // Splits the paced points into the drawings of the footprints, and
    // checks each against the screen looks in its own time.
    static void ExpectEachOnItsSchedule(const TimedPen& paced, const std::vector<Footprint>& prints,
                                        const Seen& looks)
    {
        size_t total = 0;
        for (const Footprint& f : prints)
            total += f.points;
        ASSERT_EQ(paced.points.size(), total) << "the paced drawing plotted other points";
        size_t from = 0;
        for (size_t i = 0; i < prints.size(); ++i) {
            const std::vector<TimedPen::Point> pen(paced.points.begin() + from,
                                                   paced.points.begin() + from + prints[i].points);
            from += prints[i].points;
            const Clock::time_point until =
                from < paced.points.size() ? paced.points[from].at : pen.back().at + Seconds(LagSeconds);
            EXPECT_TRUE(OnItsSchedule(pen, prints[i], i, looks, until)) << "drawing " << i + 1;
        }
    }

    // Looks at the footprints on the screen until Stop.
    std::unique_ptr<Looks<std::vector<Shown>>> Watch(const std::vector<Footprint>& prints)
    {
        return std::make_unique<Looks<std::vector<Shown>>>([this, &prints] {
            std::vector<Shown> seen;
            for (const Footprint& f : prints)
                seen.push_back(Look(screen, f));
            return seen;
        });
    }

    zibtest::ScreenMemory screen;
};

struct FramesCase {
    const char* what;
    std::function<LetterBoard&(ScreenFrames&)> open;
    int16_t speed;
    // Drawings, one after another.
    std::vector<Drawing> draws;
};

template <class B>
std::function<LetterBoard&(ScreenFrames&)> Board()
{
    return [](ScreenFrames& t) -> LetterBoard& { return t.OpenBoard<B>(); };
}

} // namespace

TEST_F(ScreenFrames, EveryFrameShowsWhatThePenHasDrawnFromTheLettersFirstPoint)
{
    const FramesCase cases[] = {
        {"capitals A (a page start) at speed 3", Board<fzibengc02>(), 3, {Tile(1)}},
        {"capitals E (a page start) at speed 2", Board<fzibengc02>(), 2, {Tile(5)}},
        {"capitals B and then C at speed 3", Board<fzibengc02>(), 3, {Tile(2), Tile(3)}},
        {"the grid at speed 4", Board<fzibengc02>(), 4, {[](LetterBoard& b) { b.mnugrid_Click(); }}},
        {"Hindi vowels' first letter at speed 3", Board<fzibhinv01>(), 3, {Tile(1)}},
    };
    for (const FramesCase& c : cases) {
        SCOPED_TRACE(c.what);
        LetterBoard& b = c.open(*this);
        b.mnuspd_Click(c.speed);
        const auto prints = Unpaced(b, c.draws);

        TimedPen paced;
        auto looks = Watch(prints);
        b.SetRecorder(&paced);
        for (const Drawing& draw : c.draws)
            draw(b);
        b.SetRecorder(nullptr);
        QTest::qWait(100);
        ExpectEachOnItsSchedule(paced, prints, looks->Stop());
        Forms::Unload(&b);
    }
}

TEST_F(ScreenFrames, ALetterWhoseClickWaitedIsSeenFrameByFrameAndSoIsTheOneBeforeIt)
{
    // Y, and A clicked with the real mouse while Y is drawn: Y is seen as
    // it is drawn before A's page wipes it, and A as it is drawn after.
    auto& b = OpenBoard<fzibengc02>();
    const auto prints = Unpaced(b, {Tile(25), Tile(1)});

    // The click is made from a thread of its own, so that the pen is not
    // held up while it is made.
    TimedPen paced;
    std::thread clicking;
    const QPoint a = b.pic[1]->mapToGlobal(b.pic[1]->rect().center());
    paced.actAt = 100;
    paced.action = [&] { clicking = std::thread([a] { zibtest::XClickAt(a); }); };
    auto looks = Watch(prints);
    b.SetRecorder(&paced);
    b.pic_Click(25);
    clicking.join();
    zibtest::WaitForKeptInput();
    b.SetRecorder(nullptr);
    ExpectEachOnItsSchedule(paced, prints, looks->Stop());
}

namespace {

// A menu whose item starts a drawing: the speed, the menu and the item,
// and what is clicked at once after it (nothing, or a tile).
struct MenuCase {
    const char* what;
    int16_t speed;
    std::function<QMenu*(LetterBoard&)> menu;
    std::function<QAction*(LetterBoard&)> item;
    int16_t tileAfter;
};

// How many pixels of a screen rectangle still show an image of it.
size_t StillShowing(const zibtest::ScreenMemory& screen, const QRect& r, const QImage& image)
{
    size_t same = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            same += screen.Pixel(r.x() + x, r.y() + y) == (image.pixel(x, y) & 0xFFFFFF);
    return same;
}

} // namespace

TEST_F(ScreenFrames, AMenuClosedAsItsItemStartsADrawingIsGoneFromTheBoardHalfASecondLater)
{
    const auto draw = [](LetterBoard& b) { return b.mnudraw; };
    const MenuCase cases[] = {
        {"Draw > DrawGrid", 4, draw, [](LetterBoard& b) { return b.mnugrid; }, 0},
        {"Draw > DrawAll", 5, draw, [](LetterBoard& b) { return b.mnudall; }, 0},
        {"Speed > 2, then A", 3, [](LetterBoard& b) { return b.mnuspeed; }, [](LetterBoard& b) { return b.mnuspd[2]; }, 1},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto& b = OpenBoard<fzibengc02>();
        b.mnuspd_Click(c.speed);
        // A letter drawn before, as a child has: the drawing that the menu
        // starts then has only its own points to put on the screen.
        b.pic_Click(2);
        QMenu* menu = c.menu(b);
        zibtest::XClick(b.menuBar(), b.menuBar()->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 3000)) << "the menu did not open";
        QTest::qWait(300);
        const QRect place = menu->geometry();
        const QImage open = screen.Grab(place);

        TimedPen pen;
        b.SetRecorder(&pen);
        Looks<size_t> looks([&] { return StillShowing(screen, place, open); });
        const Clock::time_point clicked = Clock::now();
        zibtest::XClick(menu, menu->actionGeometry(c.item(b)).center());
        if (c.tileAfter) {
            // The tile's click as soon as the menu has closed: a click while
            // it is open only closes it.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 3000));
            zibtest::XClick(b.pic[c.tileAfter], b.pic[c.tileAfter]->rect().center());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pen.points.empty(); }, 10000)) << "nothing was drawn";
        const auto seen = looks.Stop();
        b.SetRecorder(nullptr);

        // The drawing was still going on half a second after the click,
        // and from then on the menu's image was gone from the board.
        const Clock::time_point from = clicked + std::chrono::milliseconds(500);
        ASSERT_GT(pen.points.back().at, from + std::chrono::milliseconds(100)) << "the drawing was too short to tell";
        const auto all = static_cast<size_t>(place.width() * place.height());
        size_t looked = 0;
        for (const auto& [t, same] : seen) {
            if (t < from || t > pen.points.back().at)
                continue;
            ++looked;
            if (same * 50 >= all) { // a board pixel may match the menu's by chance; 2% may not
                ADD_FAILURE() << same << " of the menu's " << all << " pixels still showed " << Ms(t - clicked)
                              << " ms after its item was clicked";
                break;
            }
        }
        EXPECT_GT(looked, 50u);
        Forms::Unload(&b);
    }
}
